// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CribOptionsPanel.h"

#include "shell/BoardPictureName.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/OptionsServices.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "windows/Form1.h"

#include <array>
#include <string>

namespace corvandel::shell {

namespace {

using namespace forms::literals;
using forms::Length;
using forms::Pixels;

// Runs the panel where the next game is set up. Its opening and its setting handlers first ask the
// services whether a game is running; when none is, a setting handler updates the shared shell
// state and the labels that show it, so the two stay in step. Opening the panel rearranges the
// table around it and enables the choices, and closing it with its button puts the table back.
// Starting a game can lock the choices through lockGameOptions, and they stay locked until the
// next opening.
constexpr const char* kRefusalEnglish =
    "Game Still Being Played, Cribbage Options Presently Unavailable";
constexpr const char* kRefusalFrench = "Match En Cours - Options de Rideror Non-Disponible";

// Half of a length, to the nearest whole pixel.
Pixels half(Length length)
{
    // With 15 twips to a pixel, 8400 twips are 560 pixels, so the result is 280.
    return Pixels::fromDouble(length.twips().value / (2.0 * forms::kTwipsPerPixel));
}

} // namespace

CribOptionsPanel::CribOptionsPanel(ShellState& state,
    windows::Form1& form1,
    OptionsServices& services,
    UtilitiesState& utilities,
    SoundEffects& sounds)
    : m_state(state)
    , m_form1(form1)
    , m_services(services)
    , m_utilities(utilities)
    , m_sounds(sounds)
{
    windows::Form1Options& options = m_form1.options;
    options.LblShowCribOptions.onClick = [this] { LblShowCribOptions_Click(); };
    options.ImgHideCribOptions.onClick = [this] { ImgHideCribOptions_Click(); };
    options.LblSpeedGameYN.onClick = [this](int index) { LblSpeedGameYN_Click(index); };
    options.LblSkunkYN.onClick = [this](int index) { LblSkunkYN_Click(index); };
    options.LblColorNumero.onClick = [this](int length) { LblColorNumero_Click(length); };
}

CribOptionsPanel::~CribOptionsPanel()
{
    // These handlers hold a pointer to this panel and must not stay on the form once it is gone.
    windows::Form1Options& options = m_form1.options;
    options.LblShowCribOptions.onClick = nullptr;
    options.ImgHideCribOptions.onClick = nullptr;
    options.LblSpeedGameYN.onClick = nullptr;
    options.LblSkunkYN.onClick = nullptr;
    options.LblColorNumero.onClick = nullptr;
}

void CribOptionsPanel::lockGameOptions()
{
    setCribOptionsEnabled(false);
}

void CribOptionsPanel::hideCribOptions()
{
    // Hides the frame and nothing else; unlike ImgHideCribOptions_Click it neither brings back
    // FrameGameHilites nor moves the deck.
    m_form1.options.FrameCribOptions.setVisible(false);
}

void CribOptionsPanel::setCribOptionsEnabled(bool enabled)
{
    windows::Form1Options& options = m_form1.options;
    // Clicks on the packs are answered by another class, yet the labels are switched here too, so
    // that the game options lock and unlock together.
    for (int pack = 1; pack <= 4; ++pack) {
        options.LblPaquets[pack].setEnabled(enabled);
    }
    for (int choice = 0; choice <= 1; ++choice) {
        options.LblSpeedGameYN[choice].setEnabled(enabled);
        options.LblSkunkYN[choice].setEnabled(enabled);
    }
    for (int back = 1; back <= 8; ++back) {
        options.imgCardBack[back].setEnabled(enabled);
    }
    for (int length = 1; length <= 10; ++length) {
        options.LblColorNumero[length].setEnabled(enabled);
    }
}

void CribOptionsPanel::showSettings()
{
    boldGameLength(m_state.SpeedGame);
    showGameLength();
    windows::Form1Options& options = m_form1.options;
    options.LblSkunkYN[0].setFontBold(m_state.SkunkOn);
    options.LblSkunkYN[1].setFontBold(!m_state.SkunkOn);
    ringMarathonLength(m_state.MarathonLength);
    // Must keep the order of the pack labels, 1 to 4; a stored name that is none of these leaves
    // all four labels plain.
    constexpr std::array<const char*, 4> kPacks {"DECKONE", "DECKTWO", "DECKTHREE", "DECKFOUR"};
    for (int pack = 1; pack <= 4; ++pack) {
        options.LblPaquets[pack].setFontBold(
            m_state.CardPackName == kPacks[static_cast<std::size_t>(pack - 1)]);
    }
}

void CribOptionsPanel::LblShowCribOptions_Click()
{
    windows::Form1Options& options = m_form1.options;
    windows::Form1Table& table = m_form1.table;
    if (!m_services.NoGameRunning()) {
        m_services.startRefusalPulse(m_state.LanguageIsFrench ? kRefusalFrench : kRefusalEnglish);
        playSound("KXBWA");
        options.FrameOptions.setVisible(false);
        options.LblShowCribOptions.setFontBold(false);
        return;
    }
    options.FrameOptions.setVisible(false);
    options.LblShowCribOptions.setFontBold(false);
    options.LblWebOpponent.setFontBold(false);

    forms::Frame& panel = options.FrameCribOptions;
    // The size is set before the move, which reads it. The panel's right edge meets the board's
    // left edge, and in the large layout a 560-pixel panel in a 700-pixel PicturePobbin starts 70
    // pixels down.
    panel.setWidth(183_px);
    panel.setHeight(560_px);
    options.ImgOptionsBack.setWidth(2745_tw);
    options.ImgOptionsBack.setHeight(8400_tw);
    const bool large = m_services.LargeLayout();
    panel.move(table.FrameCribBoard.left() - panel.width(),
        large ? Length(half(table.PicturePobbin.height() - panel.height())) : Length(20_px));
    // Hidden in the small layout only; ImgHideCribOptions_Click shows it again under the same
    // test, so the two must agree.
    if (!large) {
        table.FrameGameHilites.setVisible(false);
    }
    panel.setEnabled(true);
    panel.setVisible(true);
    table.FrameDeck.setLeft(table.FramePlayerCards.left());
    setCribOptionsEnabled(true);
}

void CribOptionsPanel::ImgHideCribOptions_Click()
{
    windows::Form1Table& table = m_form1.table;
    m_form1.options.FrameCribOptions.setVisible(false);
    if (!m_services.LargeLayout()) {
        table.FrameGameHilites.setVisible(true);
    }
    // Centres deck and board taken as one block: widths of 300 and 400 pixels in a 1000-pixel
    // PicturePobbin leave 300 over, so the deck starts at 150.
    const Length besideTheBoard = table.FrameDeck.width() + table.FrameCribBoard.width();
    table.FrameDeck.setLeft(half(table.PicturePobbin.width() - besideTheBoard));
    playSound("KXBHP");
}

void CribOptionsPanel::LblSpeedGameYN_Click(int index)
{
    if (!m_services.NoGameRunning()) {
        return;
    }
    playSound("KXBOPSNEXT");
    const bool speedGame = index == 1;
    boldGameLength(speedGame);
    m_state.SpeedGame = speedGame;
    // The skunk rule follows the game length: a speed game turns it off, and leaving the speed
    // game turns it on, even if the player had turned it off before.
    m_state.SkunkOn = !speedGame;
    windows::Form1Options& options = m_form1.options;
    options.LblSkunkYN[0].setFontBold(!speedGame);
    options.LblSkunkYN[1].setFontBold(speedGame);
    showGameLength();
    if (m_state.BoardStyle < 1 || m_state.BoardStyle > 6) {
        return;
    }
    // Asked for only after SpeedGame is stored, as the picture's name depends on it.
    m_services.LoadResourcePicture("Boardpix",
        BoardPictureName(m_state.BoardStyle,
            m_state.SpeedGame,
            m_services.CurrentColourSet(),
            m_services.CardBackIndex()));
}

void CribOptionsPanel::LblSkunkYN_Click(int index)
{
    // During a speed game the skunk rule cannot be chosen, so it stays off as LblSpeedGameYN_Click
    // left it.
    if (!m_services.NoGameRunning() || m_state.SpeedGame) {
        return;
    }
    playSound("KXBOPSNEXT");
    m_state.SkunkOn = index == 0;
    m_form1.options.LblSkunkYN[0].setFontBold(m_state.SkunkOn);
    m_form1.options.LblSkunkYN[1].setFontBold(!m_state.SkunkOn);
}

void CribOptionsPanel::LblColorNumero_Click(int length)
{
    if (!m_services.NoGameRunning()) {
        return;
    }
    ringMarathonLength(length);
    playSound("KXBOPSNEXT");
    m_state.MarathonLength = length;
    m_state.MarathonOn = length > 1;
    // A length of 1 only switches the marathon off; a longer one also restarts it and hides the
    // two table pictures.
    if (length > 1) {
        m_services.restartMarathon();
        m_form1.table.ImgGWP.setVisible(false);
        m_form1.table.ImgGWC.setVisible(false);
    }
}

void CribOptionsPanel::showGameLength()
{
    m_form1.layout.LblinfoPts.setCaption(
        captions::gameLength(m_state.LanguageIsFrench, m_state.SpeedGame));
}

void CribOptionsPanel::ringMarathonLength(int length)
{
    windows::Form1Options& options = m_form1.options;
    // A stored length with no label of its own leaves the ring where it was instead of indexing
    // outside the array.
    if (!options.LblColorNumero.contains(length)) {
        return;
    }
    const forms::Label& number = options.LblColorNumero[length];
    options.ShapeMarathon.move(number.left() - 60_tw, number.top() - 60_tw);
}

void CribOptionsPanel::boldGameLength(bool speedGame)
{
    m_form1.options.LblSpeedGameYN[0].setFontBold(!speedGame);
    m_form1.options.LblSpeedGameYN[1].setFontBold(speedGame);
}

void CribOptionsPanel::playSound(const char* name)
{
    m_utilities.SoundName = name;
    m_sounds.SonsHear();
}

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CardPackChoice.h"

#include "platform/Random.h"
#include "shell/OptionsServices.h"
#include "shell/ShellState.h"
#include "windows/Form1.h"
#include "windows/FrmPeriod.h"

#include <array>
#include <string>
#include <vector>

namespace corvandel::shell {

namespace {

using namespace forms::literals;

// Carries a change of card pack from a click to the table. A valid click stores the pack's name in
// the shell state, shows one card of that pack until a timer hides it, and then redraws the face
// slots. Preview and redraw both ask the services for one picture by pack name and card number and
// then take it from entry 0 of the picture bank, so each load must be followed by its copy before
// the next load. Entries 1 to 52 are only compared with, not written here.
constexpr std::array<const char*, 4> kCardPacks {"DECKONE", "DECKTWO", "DECKTHREE", "DECKFOUR"};
constexpr int kCards = 52;

// The table's face slots, in the order they are redrawn; each one's Tag keeps the card number
// (`ShownCardNumber`) that a pack change found on it until the next match.
std::vector<forms::Image*> faceSlots(windows::Form1Table& table)
{
    std::vector<forms::Image*> faces;
    const auto add = [&faces](forms::ControlArray<forms::Image>& images) {
        for (int i = images.firstIndex(); i <= images.lastIndex(); ++i) {
            faces.push_back(&images[i]);
        }
    };
    add(table.ImgPlyrCard);
    add(table.ImgCompCard);
    add(table.ImgCribCard);
    add(table.ImgHandCardPC);
    add(table.ImgCompCardPlayed);
    add(table.ImgHandCardPlyr);
    add(table.ImgPlyrCardPlayed);
    faces.push_back(&table.imgDeckBackCrib);
    faces.push_back(&table.imgDeckBackPC);
    faces.push_back(&table.imgDeckBackPlayer);
    return faces;
}

} // namespace

CardPackChoice::CardPackChoice(ShellState& state,
    windows::Form1& form1,
    windows::FrmPeriod& frmPeriod,
    OptionsServices& services,
    ChoiceTools tools)
    : m_state(state)
    , m_form1(form1)
    , m_frmPeriod(frmPeriod)
    , m_services(services)
    , m_tools(tools)
{
    m_form1.options.LblPaquets.onClick = [this](int pack) { LblPaquets_Click(pack); };
    m_form1.options.TimerDeckChoice.onTimer = [this] { TimerDeckChoice_Timer(); };
}

CardPackChoice::~CardPackChoice()
{
    // Both handlers capture this object, while the form is only referenced and can outlive it, so
    // they are taken off before the object goes.
    m_form1.options.LblPaquets.onClick = nullptr;
    m_form1.options.TimerDeckChoice.onTimer = nullptr;
}

void CardPackChoice::LblPaquets_Click(int pack)
{
    if (!m_services.NoGameRunning() || m_services.LoadedPackName().empty() || pack < 1
        || pack > 4) {
        return;
    }
    m_tools.playSound("KXBOPSNEXT");
    windows::Form1Options& options = m_form1.options;
    for (int other = 1; other <= 4; ++other) {
        options.LblPaquets[other].setEnabled(false);
        options.LblPaquets[other].setFontBold(false);
    }
    options.LblPaquets[pack].setFontBold(true);
    // Stored before any drawing, since showPreview and redrawFace build their resource names from
    // it: pack 2 reads entry 1, DECKTWO, and card 17 is then DECKTWO17.
    m_state.CardPackName = kCardPacks[static_cast<std::size_t>(pack - 1)];

    showPreview();
    for (forms::Image* slot : faceSlots(m_form1.table)) {
        redrawFace(*slot);
    }
    for (int other = 1; other <= 4; ++other) {
        options.LblPaquets[other].setEnabled(true);
    }
}

void CardPackChoice::showPreview()
{
    windows::Form1Options& options = m_form1.options;
    const int card = m_tools.random.roll(kCards);
    m_services.LoadResourcePicture("cardspix", m_state.CardPackName + std::to_string(card));
    if (m_frmPeriod.loaded()) {
        options.ImageTest.setPicture(m_frmPeriod.bank.img_Card[0].picture());
    }
    options.ImageTest.setLeft(700_tw);
    options.ImageTest.setVisible(true);
    // Enabling restarts the countdown, so a second pack shows for its own 2.5 seconds.
    options.TimerDeckChoice.setEnabled(true);
}

void CardPackChoice::redrawFace(forms::Image& slot)
{
    const forms::PicturePtr& shown = slot.picture();
    int matched = 0;
    if (shown) {
        // Starts at 1 because entry 0 is where single pictures are loaded. A slot already redrawn
        // took its picture from there, so when nothing matches, its Tag still tells the card.
        for (int card = 1; card <= kCards; ++card) {
            if (m_frmPeriod.bank.img_Card[card].picture() == shown) {
                matched = card;
            }
        }
    }
    if (matched != 0) {
        slot.setTag(std::to_string(matched));
    }
    // No match now and none before: the slot is empty or shows something other than a known face,
    // so it keeps its picture.
    if (slot.tag().empty()) {
        return;
    }
    m_services.LoadResourcePicture("cardspix", m_state.CardPackName + slot.tag());
    if (m_frmPeriod.loaded()) {
        slot.setPicture(m_frmPeriod.bank.img_Card[0].picture());
    }
}

void CardPackChoice::TimerDeckChoice_Timer()
{
    m_form1.options.ImageTest.setVisible(false);
    m_form1.options.TimerDeckChoice.setEnabled(false);
}

} // namespace corvandel::shell

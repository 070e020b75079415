// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SkinBridges.h"

#include "engine/MatchEngine.h"
#include "forms/Desktop.h"
#include "layout/Layout.h"
#include "pictures/DesignPictures.h"
#include "pictures/OwnPictureChooser.h"
#include "pictures/Skin.h"
#include "platform/Random.h"
#include "shell/BoardPictureName.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/StartupChain.h"
#include "shell/UtilitiesState.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"

#include <array>
#include <utility>

namespace corvandel::app {

namespace {

// The kinds of a run's first backdrop pattern, by a draw 1..8, with their tiles.
constexpr std::array<std::pair<std::string_view, forms::Image windows::Form3Backdrop::*>, 8>
    kFirstBackdrops {{
        {"4-Suits", &windows::Form3Backdrop::Imgis4Suits},
        {"Thatch", &windows::Form3Backdrop::ImgisThatch},
        {"Tessel", &windows::Form3Backdrop::ImgisTessel},
        {"NewThatch", &windows::Form3Backdrop::ImgisNewThatch},
        {"Marble", &windows::Form3Backdrop::ImgisMarble},
        {"Shell-Fan", &windows::Form3Backdrop::ImgisShellFan},
        {"Star-Neon", &windows::Form3Backdrop::ImgisStarNeon},
        {"Casino", &windows::Form3Backdrop::ImgisCasino},
    }};

// Joins the skin to the shell, layout, engine, music and windows. StartupSkinBridge drives the
// skin at start-up, SkinLookServices lets other code read and change the skin's look, and
// SkinServicesBridge answers for the shell, engine and layout and passes on actions such as the
// end of start-up. Values are read from their owners at each call, so nothing here goes stale.
// Both sound methods share this helper, which must store the name first because SonsHear takes no
// argument.
void playSound(
    shell::UtilitiesState& utilities, shell::SoundEffects& sounds, std::string_view SoundName)
{
    utilities.SoundName = std::string(SoundName);
    sounds.SonsHear();
}

} // namespace

StartupSkinBridge::StartupSkinBridge(
    pictures::Skin& skin, const platform::Resources& resources, Windows windows)
    : m_skin(skin)
    , m_resources(resources)
    , m_windows(windows)
{ }

void StartupSkinBridge::PickStartupSkin()
{
    // The design pictures are loaded on the first call only, and before the skin picks, so that
    // they are in the windows by then. The flag is set after the load, so a load that throws would
    // be tried again.
    if (!m_designPicturesLoaded) {
        pictures::loadSkinDesignPictures(m_resources,
            m_windows.form2,
            m_windows.form3,
            m_windows.frmPeriod,
            m_windows.formServer);
        m_designPicturesLoaded = true;
    }
    m_skin.PickStartupSkin();
}

void StartupSkinBridge::ApplyColourSet()
{
    m_skin.ApplyColourSet();
}

SkinLookServices::SkinLookServices(pictures::Skin& skin,
    const shell::ShellState& shell,
    shell::UtilitiesState& utilities,
    shell::SoundEffects& sounds,
    windows::Form1& form1,
    windows::Form2& form2)
    : m_skin(skin)
    , m_shell(shell)
    , m_utilities(utilities)
    , m_sounds(sounds)
    , m_form1(form1)
    , m_form2(form2)
{ }

bool SkinLookServices::LanguageIsFrench() const
{
    return m_shell.LanguageIsFrench;
}

int SkinLookServices::CardBackIndex() const
{
    return m_skin.state().CardBackIndex;
}

void SkinLookServices::setCardBackIndex(int CardBackIndex)
{
    // Goes through the skin's own setter instead of writing to its state, which this class only
    // reads.
    m_skin.setCardBackIndex(CardBackIndex);
}

void SkinLookServices::stopPlayButtonGlow()
{
    // The glow is stopped with the start window's ImgLtsPlay as the still image.
    m_skin.glow().stopGlow(m_form1.start.ImgLtsPlay);
}

void SkinLookServices::DrawDesktopBackdrop()
{
    m_skin.DrawDesktopBackdrop();
}

forms::PicturePtr SkinLookServices::thermometerBulb(int pegColour) const
{
    const auto& bulbs = m_form2.pictures.ImgThermoBulb;
    // The check comes before the indexing, so a peg colour without a bulb gives nullptr and
    // callers must allow for that.
    return bulbs.contains(pegColour) ? bulbs[pegColour].picture() : nullptr;
}

forms::PicturePtr SkinLookServices::thermometerBar(int pegColour) const
{
    const auto& bars = m_form2.pictures.ImgThermoBar;
    // Same rule as for the bulb: an unknown peg colour gives nullptr.
    return bars.contains(pegColour) ? bars[pegColour].picture() : nullptr;
}

void SkinLookServices::SonsHear(std::string_view SoundName)
{
    playSound(m_utilities, m_sounds, SoundName);
}

std::string SkinLookServices::CurrentColourSet() const
{
    return m_skin.CurrentColourSet();
}

std::string SkinLookServices::CardAreaKind() const
{
    return m_skin.state().CardAreaKind;
}

std::string SkinLookServices::cardAreaPatternName(std::string_view CardAreaKind) const
{
    // Looks up the kind passed in, which need not be the one CardAreaKind() reports as current.
    return m_skin.cardAreaPatternName(CardAreaKind);
}

SkinServicesBridge::SkinServicesBridge(Parts parts)
    : m_parts(parts)
{ }

void SkinServicesBridge::SonsHear(std::string_view SoundName)
{
    playSound(m_parts.utilities, m_parts.sounds, SoundName);
}

void SkinServicesBridge::xMidiJoue()
{
    m_parts.music.xMidiJoue();
}

std::string SkinServicesBridge::StartupState() const
{
    return m_parts.shell.StartupState;
}

void SkinServicesBridge::onStartupSkinFinished()
{
    // Hands control back to the start-up chain once the skin reports that its part is over.
    m_parts.startup.onStartupSkinFinished();
}

bool SkinServicesBridge::LanguageIsFrench() const
{
    return m_parts.shell.LanguageIsFrench;
}

int SkinServicesBridge::BoardStyle() const
{
    return m_parts.shell.BoardStyle;
}

bool SkinServicesBridge::SpeedGame() const
{
    return m_parts.shell.SpeedGame;
}

std::string SkinServicesBridge::BoardPictureName(
    int BoardStyle, bool SpeedGame, std::string_view CurrentColourSet, int CardBackIndex) const
{
    // Uses the arguments alone, not the shell's or the skin's current values, so a caller can ask
    // for the name of a board that is not the one in use.
    return shell::BoardPictureName(BoardStyle, SpeedGame, CurrentColourSet, CardBackIndex);
}

bool SkinServicesBridge::NoGameRunning() const
{
    return m_parts.engine.state().NoGameRunning;
}

bool SkinServicesBridge::LargeLayout() const
{
    return m_parts.layout.state().LargeLayout;
}

bool SkinServicesBridge::ScreenHasMargin() const
{
    return m_parts.layout.state().ScreenHasMargin;
}

std::string SkinServicesBridge::MainWindowMode() const
{
    return m_parts.layout.state().MainWindowMode;
}

std::string SkinServicesBridge::BackdropOn() const
{
    return m_parts.layout.state().BackdropOn;
}

std::string SkinServicesBridge::BackdropKind() const
{
    return m_parts.layout.state().BackdropKind;
}

void SkinServicesBridge::setBackdropKind(std::string_view BackdropKind)
{
    // Changed through the layout's setter, while the getters here read its state directly.
    m_parts.layout.setBackdropKind(std::string(BackdropKind));
}

std::string SkinServicesBridge::SplashBackdropFlag() const
{
    return m_parts.layout.state().SplashBackdropFlag;
}

void SkinServicesBridge::startRefusalPulse(std::string text)
{
    m_parts.layout.pulse().startRefusalPulse(std::move(text));
}

// Stretches the backdrop window over the screen, draws one of the eight first patterns, and puts
// its tile into PixSoorce. The window is neither painted nor shown here; that is left to the
// caller.
void SkinServicesBridge::Montretoi()
{
    windows::Form3& backdrop = m_parts.form3;
    const forms::Desktop& screen = backdrop.desktop();
    backdrop.move(
        forms::Pixels {0}, forms::Pixels {0}, screen.screenWidth(), screen.screenHeight());
    // The draw runs from 1 to 8 and the table from 0 to 7, hence the minus 1: a roll of 3 takes
    // entry 2, Tessel with ImgisTessel. A roll outside that range would read past the table.
    const auto& [kind, tile] =
        kFirstBackdrops[static_cast<std::size_t>(m_parts.random.roll(8) - 1)];
    // The table holds pointers to members, applied here to this window's backdrop. The tile's
    // picture is read at this moment, so it must have been loaded before the call.
    backdrop.backdrop.PixSoorce.setPicture((backdrop.backdrop.*tile).picture());
    // The kind comes from the same table entry as the tile, which keeps the layout's record in
    // step with the picture in PixSoorce.
    m_parts.layout.setBackdropKind(std::string(kind));
}

void SkinServicesBridge::openOwnPictureChooser()
{
    m_parts.chooser.openChooser();
}

bool SkinServicesBridge::ownPictureChooserShown() const
{
    // The frame's own visibility is the answer; no separate flag has to be kept in step with the
    // chooser.
    return m_parts.form2.chooser.FramePuzzleOps.visible();
}

} // namespace corvandel::app

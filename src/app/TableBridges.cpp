// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TableBridges.h"

#include "app/StartupBridges.h"
#include "engine/MatchEngine.h"
#include "layout/Layout.h"
#include "layout/PegColourRule.h"
#include "online/LobbyState.h"
#include "pictures/CardPackLoader.h"
#include "pictures/OwnPictureChooser.h"
#include "pictures/PicturesState.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/Skin.h"
#include "platform/Log.h"
#include "shell/CribOptionsPanel.h"
#include "shell/OptionsMenu.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/UtilitiesState.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/FormServer.h"
#include "windows/FrmPeriod.h"

#include <array>
#include <utility>

namespace corvandel::app {

namespace {

// The listening window's digit bank of a count digit set ("NUMBSBLU", ...).
const forms::ControlArray<forms::Image>* digitBank(
    const windows::FormServerDigits& digits, std::string_view setName)
{
    // Each set name is paired with a pointer into the caller's digits, so the returned bank is
    // valid just as long as that object lives. The names are string literals, which makes it fine
    // to hold them as views.
    const std::array<std::pair<std::string_view, const forms::ControlArray<forms::Image>*>, 8>
        banks {{
            {"NUMBSBLU", &digits.ImgNumBlue},
            {"NUMBSGRN", &digits.ImgNumGreen},
            {"NUMBSRNG", &digits.ImgNumOrng},
            {"NUMBSPNK", &digits.ImgNumPink},
            {"NUMBSPPL", &digits.ImgNumPurple},
            {"NUMBSRED", &digits.ImgNumRed},
            {"NUMBSWHT", &digits.ImgNumWhite},
            {"NUMBSGLD", &digits.ImgNumGold},
        }};
    // The match is exact and case-sensitive: "NUMBSRED" finds ImgNumRed, while "numbsred" runs
    // through all eight pairs and ends at the null below.
    for (const auto& [name, bank] : banks) {
        if (name == setName) {
            return bank;
        }
    }
    return nullptr;
}

// The picture at `index` of a store, null outside it.
forms::PicturePtr storedPicture(const forms::ControlArray<forms::Image>& store, int index)
{
    // The index is tested before the store is read, so a peg colour without a picture yields null
    // and the caller must be ready for that.
    return store.contains(index) ? store[index].picture() : nullptr;
}

} // namespace

TableSoundBridge::TableSoundBridge(shell::UtilitiesState& utilities, shell::SoundEffects& sounds)
    : m_utilities(utilities)
    , m_sounds(sounds)
{ }

void TableSoundBridge::SonsHear(std::string_view SoundName)
{
    // SonsHear takes no argument, so the name travels through the shared UtilitiesState and has to
    // be written before the call. A later request overwrites it.
    m_utilities.SoundName = std::string(SoundName);
    m_sounds.SonsHear();
}

TablePicturesBridge::TablePicturesBridge(Parts parts)
    : m_parts(parts)
{ }

void TablePicturesBridge::LoadResourcePicture(
    std::string_view PictureRequestKey, std::string_view resourceName)
{
    m_parts.loader.requestPicture(std::string(PictureRequestKey), resourceName);
}

void TablePicturesBridge::LoadCardPack()
{
    // The pack name is read from the shell state at the moment of the call, so a change of pack
    // must be stored there first.
    if (const auto loaded = m_parts.packs.LoadCardPack(m_parts.shell.CardPackName); !loaded) {
        platform::logWarning(
            "card pack " + m_parts.shell.CardPackName + " kept: " + loaded.error());
        // Leaving here skips the release of the pulse below, so after a failed load the prompt's
        // keep stays as it was.
        return;
    }
    // The kept "Loading New Deck" prompt may end now.
    m_parts.layout.pulse().setPulseKeep(layout::PulseKeep::None);
}

void TablePicturesBridge::PickHighlightShade()
{
    m_parts.skin.PickHighlightShade();
}

forms::Colour TablePicturesBridge::HighlightShade() const
{
    // Hands back the shade the skin holds at this moment; picking one is a separate call,
    // PickHighlightShade.
    return m_parts.skin.state().HighlightShade;
}

forms::Colour TablePicturesBridge::SkinPanelColour() const
{
    return m_parts.skin.state().SkinPanelColour;
}

std::string TablePicturesBridge::CurrentColourSet() const
{
    return m_parts.skin.CurrentColourSet();
}

int TablePicturesBridge::CardBackIndex() const
{
    return m_parts.skin.state().CardBackIndex;
}

bool TablePicturesBridge::OwnCardBacksInUse() const
{
    // The state holds a value that is compared with one constant, so anything other than
    // kUsersCardBacks counts as not in use.
    return m_parts.state.OwnCardBacksInUse == pictures::chooser::kUsersCardBacks;
}

std::string TablePicturesBridge::CardPackName() const
{
    // This is the pack asked for, the same value LoadCardPack passes to the loader. LoadedPackName
    // reads the pictures state instead, so the two can be compared to see whether a load is due.
    return m_parts.shell.CardPackName;
}

std::string TablePicturesBridge::LoadedPackName() const
{
    return m_parts.state.LoadedPackName;
}

forms::PicturePtr TablePicturesBridge::cardFace(common::CardNumber card) const
{
    // The card number indexes the bank directly, with no test as in cardBack, so the caller must
    // pass a card whose number the bank holds.
    return m_parts.frmPeriod.bank.img_Card[card.number()].picture();
}

forms::PicturePtr TablePicturesBridge::cardBack(int index) const
{
    // Card backs come from the image controls of the options on Form1, not from the picture bank
    // that supplies the faces.
    const auto& backs = m_parts.form1.options.imgCardBack;
    return backs.contains(index) ? backs[index].picture() : nullptr;
}

forms::PicturePtr TablePicturesBridge::cribPile(int cardBackIndex, bool allFourThrows) const
{
    // The flag chooses between two banks that are both indexed by card back: cribPile(3, true)
    // reads ImgCribPix[3], and cribPile(3, false) reads ImgCribPix2[3]. A back the chosen bank
    // lacks gives null.
    const auto& piles =
        allFourThrows ? m_parts.frmPeriod.bank.ImgCribPix : m_parts.frmPeriod.bank.ImgCribPix2;
    return piles.contains(cardBackIndex) ? piles[cardBackIndex].picture() : nullptr;
}

forms::PicturePtr TablePicturesBridge::pegPicture(int colour) const
{
    const auto& pegs = m_parts.form1.options.ImgPegChoix;
    return pegs.contains(colour) ? pegs[colour].picture() : nullptr;
}

forms::PicturePtr TablePicturesBridge::thermometerBulb(int colour) const
{
    return storedPicture(m_parts.form2.pictures.ImgThermoBulb, colour);
}

forms::PicturePtr TablePicturesBridge::thermometerBar(int colour) const
{
    return storedPicture(m_parts.form2.pictures.ImgThermoBar, colour);
}

void TablePicturesBridge::useCountDigitSet(std::string_view setName)
{
    const forms::ControlArray<forms::Image>* bank = digitBank(m_parts.formServer.digits, setName);
    // An unknown name is logged and leaves the digits already in Form2 untouched, so counts can
    // still be drawn with the former set.
    if (bank == nullptr) {
        platform::logWarning("no count digits named " + std::string(setName));
        return;
    }
    // Copies the ten pictures into the Form2 store that countDigit reads, so choosing a set takes
    // effect there at once. After "NUMBSRED", countDigit(7) returns the picture of ImgNumRed[7].
    // Both stores must hold indexes 0 to 9.
    for (int digit = 0; digit <= 9; ++digit) {
        m_parts.form2.pictures.ImgPtsPix[digit].setPicture((*bank)[digit].picture());
    }
}

forms::PicturePtr TablePicturesBridge::countDigit(int digit) const
{
    const auto& digits = m_parts.form2.pictures.ImgPtsPix;
    return digits.contains(digit) ? digits[digit].picture() : nullptr;
}

void TablePicturesBridge::stopButtonGlow(std::string_view GlowTarget)
{
    // Two words are understood, each tied to its own button image on Form1; any other word does
    // nothing.
    if (GlowTarget == "CribNow") {
        m_parts.skin.glow().stopGlow(m_parts.form1.options.ImgBegin);
    } else if (GlowTarget == "NewGame") {
        m_parts.skin.glow().stopGlow(m_parts.form1.table.ImgNewGame);
    }
}

TableLayoutBridge::TableLayoutBridge(layout::Layout& layout)
    : m_layout(layout)
{ }

void TableLayoutBridge::setPulseKeep(std::string_view PulseKeep)
{
    // The engine speaks in words and the layout in an enum. A word that pulseKeepFromWord does not
    // know becomes None, so it ends a keep instead of leaving the old one standing.
    m_layout.pulse().setPulseKeep(
        layout::pulseKeepFromWord(PulseKeep).value_or(layout::PulseKeep::None));
}

void TableLayoutBridge::PulseStatusMessage()
{
    // PulseStatusMessage takes no target, so the one to pulse is set just before it; otherwise the
    // pulse would go by whatever target was set last.
    m_layout.pulse().setPulseTarget(layout::PulseTarget::LblDiscardNfoLblinfo2);
    m_layout.pulse().PulseStatusMessage();
}

bool TableLayoutBridge::LargeLayout() const
{
    return m_layout.state().LargeLayout;
}

int TableLayoutBridge::ComputerPegColour() const
{
    return m_layout.state().ComputerPegColour;
}

forms::Colour TableLayoutBridge::pegColour(int colour) const
{
    // Looks the colour up by number in the layout's rule, whereas the two store getters below
    // return colours kept in the layout state.
    return layout::PegColourTable(colour);
}

forms::Colour TableLayoutBridge::playerPegColourStore() const
{
    return m_layout.state().PegColourStorePlayer;
}

forms::Colour TableLayoutBridge::computerPegColourStore() const
{
    return m_layout.state().PegColourStoreComputer;
}

void TableLayoutBridge::setComputerPegColourStore(forms::Colour colour)
{
    // Written through the layout's own setter, while computerPegColourStore reads the same kind of
    // value from its state.
    m_layout.setPegColourStoreComputer(colour);
}

TableOptionsBridge::TableOptionsBridge(shell::OptionsMenu& menu, shell::CribOptionsPanel& panel)
    : m_menu(menu)
    , m_panel(panel)
{ }

void TableOptionsBridge::lockGameOptions()
{
    m_panel.lockGameOptions();
}

void TableOptionsBridge::hideCribOptions()
{
    m_panel.hideCribOptions();
}

void TableOptionsBridge::setCribOptionsEnabled(bool enabled)
{
    m_panel.setCribOptionsEnabled(enabled);
}

void TableOptionsBridge::closeOptionsMenu()
{
    m_menu.closeOptionsMenu();
}

TableSettingsBridge::TableSettingsBridge(const shell::ShellState& shell)
    : m_shell(shell)
{ }

bool TableSettingsBridge::LanguageIsFrench() const
{
    // The settings are read through a reference on every call, so a change in the shell state
    // shows at the next question without telling this bridge.
    return m_shell.LanguageIsFrench;
}

bool TableSettingsBridge::SpeedGame() const
{
    return m_shell.SpeedGame;
}

bool TableSettingsBridge::SkunkOn() const
{
    return m_shell.SkunkOn;
}

bool TableSettingsBridge::MarathonOn() const
{
    return m_shell.MarathonOn;
}

int TableSettingsBridge::MarathonLength() const
{
    return m_shell.MarathonLength;
}

int TableSettingsBridge::BoardStyle() const
{
    return m_shell.BoardStyle;
}

std::string TableSettingsBridge::PlayerName() const
{
    // Until setLobbyState has handed over the lobby, the name is empty.
    return m_lobby != nullptr ? m_lobby->PlayerName : std::string();
}

OptionsBridge::OptionsBridge(Parts parts)
    : m_parts(parts)
{ }

bool OptionsBridge::NoGameRunning() const
{
    // Without an engine no game can be running, so the answer is true; the null test comes first
    // and guards the read of the state.
    return m_engine == nullptr || m_engine->state().NoGameRunning;
}

void OptionsBridge::restartMarathon()
{
    // Sets both win counts to zero in the engine's state but moves no markers;
    // PlaceMarathonMarkers is a separate call. Before setEngine there are no counts to reset and
    // nothing happens.
    if (m_engine != nullptr) {
        m_engine->mutableState().PlayerMarathonWins = 0;
        m_engine->mutableState().ComputerMarathonWins = 0;
    }
}

void OptionsBridge::PlaceMarathonMarkers()
{
    // The options can ask for this before the engine is handed over, in which case the request is
    // dropped.
    if (m_engine != nullptr) {
        m_engine->PlaceMarathonMarkers();
    }
}

bool OptionsBridge::LargeLayout() const
{
    return m_parts.layout.state().LargeLayout;
}

void OptionsBridge::startRefusalPulse(std::string text)
{
    // The text was taken by value, so it can be moved on without another copy.
    m_parts.layout.pulse().startRefusalPulse(std::move(text));
}

void OptionsBridge::setPegColours(int PlayerPegColour, int ComputerPegColour)
{
    m_parts.layout.setPegColours(PlayerPegColour, ComputerPegColour);
}

void OptionsBridge::LoadResourcePicture(
    std::string_view PictureRequestKey, std::string_view resourceName)
{
    m_parts.loader.requestPicture(std::string(PictureRequestKey), resourceName);
}

std::string OptionsBridge::LoadedPackName() const
{
    return m_parts.pictures.LoadedPackName;
}

std::string OptionsBridge::CurrentColourSet() const
{
    return m_parts.skin.CurrentColourSet();
}

int OptionsBridge::CardBackIndex() const
{
    return m_parts.skin.state().CardBackIndex;
}

void OptionsBridge::setCardBackIndex(int CardBackIndex)
{
    // The index is read from the skin's state but changed through the skin's setter, so the skin
    // takes part in the change.
    m_parts.skin.setCardBackIndex(CardBackIndex);
}

bool OptionsBridge::OwnCardBacksInUse() const
{
    return m_parts.pictures.OwnCardBacksInUse == pictures::chooser::kUsersCardBacks;
}

void OptionsBridge::clearOwnCardBacks()
{
    m_parts.chooser.clearOwnCardBacks();
}

forms::Colour OptionsBridge::SkinPanelColour() const
{
    return m_parts.skin.state().SkinPanelColour;
}

forms::PicturePtr OptionsBridge::thermometerBulb(int pegColour) const
{
    // Shares storedPicture with the table's bridge, so the options and the table get the same
    // picture, or null, for the same peg colour.
    return storedPicture(m_parts.form2.pictures.ImgThermoBulb, pegColour);
}

forms::PicturePtr OptionsBridge::thermometerBar(int pegColour) const
{
    return storedPicture(m_parts.form2.pictures.ImgThermoBar, pegColour);
}

void OptionsBridge::deriveBoardColours()
{
    m_parts.skin.DeriveSkinColours(true);
}

EngineStartBridge::EngineStartBridge(StartStatistics& kept, engine::MatchEngine& engine)
    : m_kept(kept)
    , m_engine(engine)
{ }

void EngineStartBridge::restoreStatistics(
    const engine::Statistics& statistics, int PlayerMarathonWins, int ComputerMarathonWins)
{
    // The figures are stored twice: in the start-up store, whose getters hand them out later, and
    // in the engine's live state.
    m_kept.restoreStatistics(statistics, PlayerMarathonWins, ComputerMarathonWins);
    // This is a reference to the engine's own state, so the assignments below change the engine; a
    // copy here would lose them.
    engine::EngineState& state = m_engine.mutableState();
    state.statistics = statistics;
    state.PlayerMarathonWins = PlayerMarathonWins;
    state.ComputerMarathonWins = ComputerMarathonWins;
}

void EngineStartBridge::PlaceMarathonMarkers()
{
    // Passed on to the engine here, whereas StartStatistics has an empty body for the same call.
    m_engine.PlaceMarathonMarkers();
}

} // namespace corvandel::app

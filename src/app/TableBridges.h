// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the match engine and the options what other rooms own: the sound request, the
// picture requests, the card pack and the table's pictures, the pulsing prompt and the peg
// colours, the options panel, the settings, and whether a game runs.

#include "engine/OnlineMailbox.h"
#include "engine/TableServices.h"
#include "shell/OptionsServices.h"
#include "shell/StartupServices.h"

namespace corvandel::engine {
class MatchEngine;
} // namespace corvandel::engine

namespace corvandel::online {
struct LobbyState;
} // namespace corvandel::online

namespace corvandel::layout {
class Layout;
} // namespace corvandel::layout

namespace corvandel::pictures {
class CardPackLoader;
class OwnPictureChooser;
class ResourcePictureLoader;
class Skin;
struct PicturesState;
} // namespace corvandel::pictures

namespace corvandel::shell {
class CribOptionsPanel;
class OptionsMenu;
class SoundEffects;
struct ShellState;
struct UtilitiesState;
} // namespace corvandel::shell

namespace corvandel::windows {
class Form1;
class Form2;
class FormServer;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::app {

class TableSoundBridge final : public engine::TableSound
{
public:
    TableSoundBridge(shell::UtilitiesState& utilities, shell::SoundEffects& sounds);
    void SonsHear(std::string_view SoundName) override;

private:
    shell::UtilitiesState& m_utilities;
    shell::SoundEffects& m_sounds;
};

// The table's pictures: the requests, the pack and the picture bank, the skin's values and
// glow, and the design pictures of the thermometers and the count digits.
class TablePicturesBridge final : public engine::TablePictures
{
public:
    struct Parts
    {
        pictures::ResourcePictureLoader& loader;
        pictures::CardPackLoader& packs;
        const pictures::PicturesState& state;
        const shell::ShellState& shell;
        pictures::Skin& skin;
        layout::Layout& layout;
        windows::Form1& form1;
        windows::Form2& form2;
        windows::FormServer& formServer;
        windows::FrmPeriod& frmPeriod;
    };

    explicit TablePicturesBridge(Parts parts);

    void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) override;
    void LoadCardPack() override;
    void PickHighlightShade() override;
    [[nodiscard]] forms::Colour HighlightShade() const override;
    [[nodiscard]] forms::Colour SkinPanelColour() const override;
    [[nodiscard]] std::string CurrentColourSet() const override;
    [[nodiscard]] int CardBackIndex() const override;
    [[nodiscard]] bool OwnCardBacksInUse() const override;
    [[nodiscard]] std::string CardPackName() const override;
    [[nodiscard]] std::string LoadedPackName() const override;
    [[nodiscard]] forms::PicturePtr cardFace(common::CardNumber card) const override;
    [[nodiscard]] forms::PicturePtr cardBack(int index) const override;
    [[nodiscard]] forms::PicturePtr cribPile(int cardBackIndex, bool allFourThrows) const override;
    [[nodiscard]] forms::PicturePtr pegPicture(int colour) const override;
    [[nodiscard]] forms::PicturePtr thermometerBulb(int colour) const override;
    [[nodiscard]] forms::PicturePtr thermometerBar(int colour) const override;
    void useCountDigitSet(std::string_view setName) override;
    [[nodiscard]] forms::PicturePtr countDigit(int digit) const override;
    void stopButtonGlow(std::string_view GlowTarget) override;

private:
    Parts m_parts;
};

class TableLayoutBridge final : public engine::TableLayout
{
public:
    TableLayoutBridge(layout::Layout& layout);

    void setPulseKeep(std::string_view PulseKeep) override;
    void PulseStatusMessage() override;
    [[nodiscard]] bool LargeLayout() const override;
    [[nodiscard]] int ComputerPegColour() const override;
    [[nodiscard]] forms::Colour pegColour(int colour) const override;
    [[nodiscard]] forms::Colour playerPegColourStore() const override;
    [[nodiscard]] forms::Colour computerPegColourStore() const override;
    void setComputerPegColourStore(forms::Colour colour) override;

private:
    layout::Layout& m_layout;
};

class TableOptionsBridge final : public engine::TableOptions
{
public:
    TableOptionsBridge(shell::OptionsMenu& menu, shell::CribOptionsPanel& panel);

    void lockGameOptions() override;
    void hideCribOptions() override;
    void setCribOptionsEnabled(bool enabled) override;
    void closeOptionsMenu() override;

private:
    shell::OptionsMenu& m_menu;
    shell::CribOptionsPanel& m_panel;
};

class TableSettingsBridge final : public engine::TableSettings
{
public:
    explicit TableSettingsBridge(const shell::ShellState& shell);

    [[nodiscard]] bool LanguageIsFrench() const override;
    [[nodiscard]] bool SpeedGame() const override;
    [[nodiscard]] bool SkunkOn() const override;
    [[nodiscard]] bool MarathonOn() const override;
    [[nodiscard]] int MarathonLength() const override;
    [[nodiscard]] int BoardStyle() const override;
    [[nodiscard]] std::string PlayerName() const override;
    // The lobby's values, which stand after the table; nullptr before they do.
    void setLobbyState(const online::LobbyState* lobby) { m_lobby = lobby; }

private:
    const shell::ShellState& m_shell;
    const online::LobbyState* m_lobby = nullptr;
};

// What the options menu and panel ask: the engine's game and marathon, the layout, the pictures.
class OptionsBridge final : public shell::OptionsServices
{
public:
    struct Parts
    {
        layout::Layout& layout;
        pictures::ResourcePictureLoader& loader;
        const pictures::PicturesState& pictures;
        pictures::OwnPictureChooser& chooser;
        pictures::Skin& skin;
        const windows::Form2& form2;
    };

    explicit OptionsBridge(Parts parts);
    // The engine is built after the options it calls back; the App hands it over once it stands.
    void setEngine(engine::MatchEngine* engine) { m_engine = engine; }

    [[nodiscard]] bool NoGameRunning() const override;
    void restartMarathon() override;
    void PlaceMarathonMarkers() override;
    [[nodiscard]] bool LargeLayout() const override;
    void startRefusalPulse(std::string text) override;
    void setPegColours(int PlayerPegColour, int ComputerPegColour) override;
    void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) override;
    [[nodiscard]] std::string LoadedPackName() const override;
    [[nodiscard]] std::string CurrentColourSet() const override;
    [[nodiscard]] int CardBackIndex() const override;
    void setCardBackIndex(int CardBackIndex) override;
    [[nodiscard]] bool OwnCardBacksInUse() const override;
    void clearOwnCardBacks() override;
    [[nodiscard]] forms::Colour SkinPanelColour() const override;
    [[nodiscard]] forms::PicturePtr thermometerBulb(int pegColour) const override;
    [[nodiscard]] forms::PicturePtr thermometerBar(int pegColour) const override;
    void deriveBoardColours() override;

private:
    Parts m_parts;
    engine::MatchEngine* m_engine = nullptr;
};

class StartStatistics;

// The statistics and marathon counts read at start reach the match engine as well.
class EngineStartBridge final : public shell::StartupEngine
{
public:
    EngineStartBridge(StartStatistics& kept, engine::MatchEngine& engine);

    void restoreStatistics(const engine::Statistics& statistics,
        int PlayerMarathonWins,
        int ComputerMarathonWins) override;
    void PlaceMarathonMarkers() override;

private:
    StartStatistics& m_kept;
    engine::MatchEngine& m_engine;
};

} // namespace corvandel::app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the skin what other rooms own, and the skin to the rooms that read it: the
// start-up's skin steps, the layout's view of the skin (card back, glow, desktop backdrop,
// thermometers, the pulse's colour set and card area), and the skin's view of the shell, the
// engine and the layout.

#include "layout/GameWindowServices.h"
#include "layout/StatusPulse.h"
#include "pictures/SkinServices.h"
#include "shell/StartupServices.h"

namespace corvandel::engine {
class MatchEngine;
} // namespace corvandel::engine

namespace corvandel::layout {
class Layout;
} // namespace corvandel::layout

namespace corvandel::pictures {
class OwnPictureChooser;
class Skin;
} // namespace corvandel::pictures

namespace corvandel::platform {
class Random;
class Resources;
} // namespace corvandel::platform

namespace corvandel::shell {
class SoundEffects;
class StartupChain;
struct ShellState;
struct UtilitiesState;
} // namespace corvandel::shell

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
class FormServer;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::app {

// The start-up's two skin steps. The skin's design pictures are decoded just before the first
// skin is drawn, so that the splash does not wait for them.
class StartupSkinBridge final : public shell::StartupSkin
{
public:
    struct Windows
    {
        windows::Form2& form2;
        windows::Form3& form3;
        windows::FrmPeriod& frmPeriod;
        windows::FormServer& formServer;
    };

    StartupSkinBridge(pictures::Skin& skin, const platform::Resources& resources, Windows windows);

    void PickStartupSkin() override;
    void ApplyColourSet() override;

private:
    pictures::Skin& m_skin;
    const platform::Resources& m_resources;
    Windows m_windows;
    bool m_designPicturesLoaded = false;
};

// What the layout reads of the skin and asks of it.
class SkinLookServices final : public layout::GameWindowServices, public layout::StatusPulseServices
{
public:
    SkinLookServices(pictures::Skin& skin,
        const shell::ShellState& shell,
        shell::UtilitiesState& utilities,
        shell::SoundEffects& sounds,
        windows::Form1& form1,
        windows::Form2& form2);

    [[nodiscard]] bool LanguageIsFrench() const override;
    [[nodiscard]] int CardBackIndex() const override;
    void setCardBackIndex(int CardBackIndex) override;
    void stopPlayButtonGlow() override;
    void DrawDesktopBackdrop() override;
    [[nodiscard]] forms::PicturePtr thermometerBulb(int pegColour) const override;
    [[nodiscard]] forms::PicturePtr thermometerBar(int pegColour) const override;

    void SonsHear(std::string_view SoundName) override;
    [[nodiscard]] std::string CurrentColourSet() const override;
    [[nodiscard]] std::string CardAreaKind() const override;
    [[nodiscard]] std::string cardAreaPatternName(std::string_view CardAreaKind) const override;

private:
    pictures::Skin& m_skin;
    const shell::ShellState& m_shell;
    shell::UtilitiesState& m_utilities;
    shell::SoundEffects& m_sounds;
    windows::Form1& m_form1;
    windows::Form2& m_form2;
};

// What the skin asks of the shell, the engine, the layout and the own-picture chooser. The
// backdrop window's decoration cycle is not built yet: there are no decorations to switch, and
// the backdrop's pattern is drawn among the kinds of a run's first backdrop.
class SkinServicesBridge final : public pictures::SkinServices
{
public:
    struct Parts
    {
        const shell::ShellState& shell;
        shell::UtilitiesState& utilities;
        shell::SoundEffects& sounds;
        shell::StartupMusic& music;
        shell::StartupChain& startup;
        layout::Layout& layout;
        const engine::MatchEngine& engine;
        pictures::OwnPictureChooser& chooser;
        const windows::Form2& form2;
        windows::Form3& form3;
        platform::Random& random;
    };

    explicit SkinServicesBridge(Parts parts);

    void SonsHear(std::string_view SoundName) override;
    void xMidiJoue() override;
    [[nodiscard]] std::string StartupState() const override;
    void onStartupSkinFinished() override;
    [[nodiscard]] bool LanguageIsFrench() const override;
    [[nodiscard]] int BoardStyle() const override;
    [[nodiscard]] bool SpeedGame() const override;
    [[nodiscard]] std::string BoardPictureName(int BoardStyle,
        bool SpeedGame,
        std::string_view CurrentColourSet,
        int CardBackIndex) const override;
    [[nodiscard]] bool NoGameRunning() const override;
    [[nodiscard]] bool LargeLayout() const override;
    [[nodiscard]] bool ScreenHasMargin() const override;
    [[nodiscard]] std::string MainWindowMode() const override;
    [[nodiscard]] std::string BackdropOn() const override;
    [[nodiscard]] std::string BackdropKind() const override;
    void setBackdropKind(std::string_view BackdropKind) override;
    [[nodiscard]] std::string SplashBackdropFlag() const override;
    void startRefusalPulse(std::string text) override;
    void switchDecorationTimerOn() override { }
    void switchDecorationsByBackgroundsChoice() override { }
    void switchDecorationsByDesktopBackdrop() override { }
    void Montretoi() override;
    void openOwnPictureChooser() override;
    [[nodiscard]] bool ownPictureChooserShown() const override;

private:
    Parts m_parts;
};

} // namespace corvandel::app

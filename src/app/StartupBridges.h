// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the shell's start-up what other rooms own: the picture loaders, the table
// layout's screen values and window mode, the music while none plays, and the statistics read at
// start.

#include "engine/Statistics.h"
#include "layout/Layout.h"
#include "shell/StartupServices.h"

namespace corvandel::pictures {
class CardPackLoader;
class ResourcePictureLoader;
} // namespace corvandel::pictures

namespace corvandel::shell {
struct ShellState;
struct UtilitiesState;
} // namespace corvandel::shell

namespace corvandel::windows {
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::app {

class PictureBridge final : public shell::StartupPictures
{
public:
    PictureBridge(pictures::ResourcePictureLoader& loader,
        pictures::CardPackLoader& packs,
        const shell::ShellState& shell,
        windows::FrmPeriod& frmPeriod);

    void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) override;
    void LoadCardPack() override;
    [[nodiscard]] forms::PicturePtr cardFace(common::CardNumber card) const override;

private:
    pictures::ResourcePictureLoader& m_loader;
    pictures::CardPackLoader& m_packs;
    const shell::ShellState& m_shell;
    windows::FrmPeriod& m_frmPeriod;
};

class LayoutBridge final : public shell::StartupLayout
{
public:
    LayoutBridge(layout::Layout& layout, shell::UtilitiesState& utilities);
    void measureScreenAtStart() override;
    [[nodiscard]] platform::ScreenSize lastScreenMeasure() const override;
    [[nodiscard]] bool LargeLayout() const override;
    [[nodiscard]] std::string MainWindowMode() const override;
    void setMainWindowMode(std::string_view mode) override;
    // Lays the windows out for the screen measured now; the screen check's word is answered.
    void EcranResize() override;

private:
    layout::Layout& m_layout;
    shell::UtilitiesState& m_utilities;
};

// The music stays silent until the game has its music.
class SilentMusic final : public shell::StartupMusic
{
public:
    void xMidiJoue() override { }
    void closeMusicDevice() override { }
};

// The statistics and marathon counts read at start, kept for the match engine.
class StartStatistics final : public shell::StartupEngine
{
public:
    void restoreStatistics(const engine::Statistics& statistics,
        int PlayerMarathonWins,
        int ComputerMarathonWins) override;
    void PlaceMarathonMarkers() override { }

    [[nodiscard]] const engine::Statistics& statistics() const { return m_statistics; }
    [[nodiscard]] int playerMarathonWins() const { return m_playerMarathonWins; }
    [[nodiscard]] int computerMarathonWins() const { return m_computerMarathonWins; }

private:
    engine::Statistics m_statistics;
    int m_playerMarathonWins = 0;
    int m_computerMarathonWins = 0;
};

} // namespace corvandel::app

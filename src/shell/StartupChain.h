// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of the program, chained from window loads and timers: the panel window shows the
// splash, measures the screen and loads the utility window, whose one-second timer loads the
// backdrop, server and lobby windows; the lobby's load loads the main window, which lays out the
// small start window and reads the settings; the main window's set-up timer then draws the skin,
// swaps the splash for the start window and grows it until the start panel shows. The panel
// window's timer checks the screen size every 30 seconds for as long as the program runs.

#include "shell/ShellWindows.h"

namespace corvandel::platform {
class Machine;
class Random;
} // namespace corvandel::platform

namespace corvandel::shell {

class Shutdown;
class SoundEffects;
class StartupLayout;
class StartupMusic;
class StartupPictures;
class StartupSettings;
class StartupSkin;
class SystemUtilities;
struct ShellState;
struct UtilitiesState;

class StartupChain
{
public:
    struct Services
    {
        platform::Machine& machine;
        platform::Random& random;
        UtilitiesState& utilities;
        SoundEffects& sounds;
        SystemUtilities& system;
        StartupPictures& pictures;
        StartupSkin& skin;
        StartupLayout& layout;
        StartupMusic& music;
        StartupSettings& settings;
        Shutdown& shutdown;
    };

    static constexpr const char* kProgramVersion = "4.78";

    StartupChain(ShellState& state, ShellWindows windows, Services services);
    StartupChain(const StartupChain&) = delete;
    StartupChain& operator=(const StartupChain&) = delete;
    ~StartupChain();

    // The end of the start-up skin's staged tiling: while the start-up builds its skin, the main
    // window takes input from here on and the start-up is over.
    void onStartupSkinFinished();

private:
    void loadPanelWindow();
    void showSplash();
    void measureScreen();
    void stagedLoadingTick();
    void loadMainWindow();
    void setupTick();
    void hideSplash();
    void growStartWindow();
    void screenCheckTick();
    void tellWhenNothingIsKept();

    ShellState& m_state;
    ShellWindows m_windows;
    Services m_services;
};

} // namespace corvandel::shell

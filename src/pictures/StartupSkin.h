// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `PickStartupSkin`: while the program is still loading it starts the music, draws the skin the
// game will wear (its colour set and four of its picks), gives the start window its top bar,
// button and colours, and has the start window's velour tiled.

#include "pictures/SkinState.h"

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form3;
} // namespace corvandel::windows

namespace corvandel::pictures {

class BackgroundTiler;
class SkinColours;
class SkinServices;

class StartupSkin
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form3& form3;
    };

    StartupSkin(SkinState& state,
        Windows windows,
        BackgroundTiler& tiler,
        SkinColours& colours,
        platform::Random& random,
        SkinServices& services);
    StartupSkin(const StartupSkin&) = delete;
    StartupSkin& operator=(const StartupSkin&) = delete;

    void PickStartupSkin();

private:
    void paintStartWindow();

    SkinState& m_state;
    Windows m_windows;
    BackgroundTiler& m_tiler;
    SkinColours& m_colours;
    platform::Random& m_random;
    SkinServices& m_services;
};

} // namespace corvandel::pictures

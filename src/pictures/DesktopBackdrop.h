// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop backdrop's pattern: a kind drawn at random, never the table's or the card areas',
// tiled over the whole backdrop window and given to the main window as its background; then the
// backdrop switches its decorations.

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
class SkinServices;

class DesktopBackdrop
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form3& form3;
    };

    DesktopBackdrop(SkinState& state,
        Windows windows,
        BackgroundTiler& tiler,
        platform::Random& random,
        SkinServices& services);
    DesktopBackdrop(const DesktopBackdrop&) = delete;
    DesktopBackdrop& operator=(const DesktopBackdrop&) = delete;

    void DrawDesktopBackdrop();

private:
    SkinState& m_state;
    Windows m_windows;
    BackgroundTiler& m_tiler;
    platform::Random& m_random;
    SkinServices& m_services;
};

} // namespace corvandel::pictures

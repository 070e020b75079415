// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places the play area in the main window and every frame and bar of the game window inside it,
// for a play area of 800 x 600 or 1024 x 768 pixels.

#include "layout/LayoutState.h"

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::layout {

// PLAY and the screen change lay the window out alike but for a few controls.
enum class LayoutOccasion
{
    Play,
    ScreenChange,
};

class GameWindowLayout
{
public:
    GameWindowLayout(const LayoutState& state, windows::Form1& form1);
    GameWindowLayout(const GameWindowLayout&) = delete;
    GameWindowLayout& operator=(const GameWindowLayout&) = delete;

    // Sizes the play area by `LargeLayout`.
    void sizePlayArea();
    // Centres the play area in the main window, at 0 where it does not fit.
    void placePlayArea();
    // Lays the controls out in the play area by its size.
    void layOut(LayoutOccasion occasion);

private:
    const LayoutState& m_state;
    windows::Form1& m_form1;
};

} // namespace corvandel::layout

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for what a virtual screen shows, as a player waits before the next click: each state
// with a deadline far above the time it takes on a quiet machine, so that a machine busy with
// other work only makes the walk slower.

#include "VirtualScreen.h"

#include <QImage>
#include <QRect>

#include <chrono>
#include <functional>
#include <string>

namespace corvandel::testing {

// How long a state may take to come on a busy machine, ten times and more what it takes on a
// quiet one: a window or panel shown or closed, the focus given.
inline constexpr std::chrono::milliseconds kStateDeadline {30000};
// Less than this share of a place alike in two screenshots: what shows there changed.
inline constexpr double kMostOfAPlace = 0.5;

// Looks at the screen now and then until `holds` (each look runs X tools, which the program
// under test needs the processor for); false when the deadline passed first.
[[nodiscard]] bool eventually(
    const std::function<bool()>& holds, std::chrono::milliseconds deadline = kStateDeadline);

// True when `holds` at every look during `period`.
[[nodiscard]] bool throughout(const std::function<bool()>& holds, std::chrono::milliseconds period);

// The active window once any focus blink is over: as windows map and unmap, a window manager
// may leave none active for a moment, which the player never sees. 0 when none comes.
[[nodiscard]] XWindow settledActiveWindow(const VirtualScreen& screen);

// Whether the window of that title stands on top of the stacking with the focus.
[[nodiscard]] bool titledOnTopAndActive(const VirtualScreen& screen, const std::string& title);

// Whether most of `place` shows something else now than in `before`.
[[nodiscard]] bool changedAt(const VirtualScreen& screen, const QImage& before, const QRect& place);

// Agrees to the terms on the start window, waits for PLAY to take the agreement's place (the
// start window shrinks by the row it no longer needs) and presses it; true once the game window,
// whose place `game` tells, covers the screen.
[[nodiscard]] bool pressPlay(const VirtualScreen& screen,
    const std::function<QRect()>& game,
    int screenWidth,
    int screenHeight);

} // namespace corvandel::testing

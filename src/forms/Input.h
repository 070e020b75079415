// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input as a player gives it, through the same routing as the pointer: tests drive the windows
// with these. A helper aimed at a control finds a point of it that no other control covers and
// acts there; it returns false, doing nothing, when the control cannot take input now (hidden,
// disabled, covered, or shut out by a modal window).

#include "forms/Mouse.h"
#include "forms/Units.h"

#include <optional>
#include <string_view>

namespace corvandel::forms {

class Control;
class TextBox;
class Window;

// A point of the window where a mouse event would reach the control, if any.
std::optional<Point> reachablePoint(const Control& control);

// Press and release: MouseDown, MouseUp, then Click.
bool click(Control& control, MouseButton button = MouseButton::Left);
// MouseDown, MouseUp, Click, DblClick, MouseUp.
bool doubleClick(Control& control, MouseButton button = MouseButton::Left);
// A right-button press and release (MouseDown and MouseUp with the right button; Click on the
// controls that click on any button).
bool rightClick(Control& control);
bool moveMouse(Control& control);

// The same at a point of a window (window coordinates); false when nothing there takes input.
bool clickAt(Window& window, Point point, MouseButton button = MouseButton::Left);
bool doubleClickAt(Window& window, Point point, MouseButton button = MouseButton::Left);
bool moveMouseAt(Window& window, Point point);

// Gives the box the focus and types characters at its caret, replacing the selection, one
// Change each; false for a box that takes no input, is locked, or could not get the focus.
bool typeText(TextBox& box, std::string_view text);

} // namespace corvandel::forms

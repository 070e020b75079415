// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Input.h"

#include "forms/Control.h"
#include "forms/Desktop.h"
#include "forms/TextBox.h"
#include "forms/Window.h"

namespace corvandel::forms {

namespace {

// Points tried inside a control, the middle first: enough to find an uncovered part.
constexpr int kProbeSteps = 8;

} // namespace

// Turns an action aimed at a control or at a window point into pointer calls on the desktop, once
// the desktop has agreed that the point takes input. The helpers for controls first search for a
// point where the desktop's hit test returns that very control, then pass it to the helpers for
// points. Typing does not use the pointer: it focuses the box and replaces its selection one
// character at a time.
std::optional<Point> reachablePoint(const Control& control)
{
    if (!control.receivesInput() || !control.takesMouse()) {
        return std::nullopt;
    }
    const Window& window = control.window();
    const Point origin = control.positionInWindow();
    const int widthTwips = control.width().twips().value;
    const int heightTwips = control.height().twips().value;
    const auto reaches = [&](int x, int y) {
        const Point point {origin.x + Twips {x}, origin.y + Twips {y}};
        // Compared by address: a hit on anything else lying over this point, or on nothing, rules
        // the point out.
        return window.desktop().controlAt(window, point) == &control ? std::optional(point)
                                                                     : std::nullopt;
    };
    if (auto middle = reaches(widthTwips / 2, heightTwips / 2)) {
        return middle;
    }
    for (int i = 0; i < kProbeSteps; ++i) {
        for (int j = 0; j < kProbeSteps; ++j) {
            // Points lie in the middle of the cells of an 8 by 8 grid, off the edges: a width of
            // 1600 twips gives x = 100, 300 and so on up to 1500. Multiplying before dividing
            // keeps small controls from rounding to zero too early.
            const int x = widthTwips * (2 * i + 1) / (2 * kProbeSteps);
            const int y = heightTwips * (2 * j + 1) / (2 * kProbeSteps);
            if (auto point = reaches(x, y)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool click(Control& control, MouseButton button)
{
    const std::optional<Point> point = reachablePoint(control);
    return point && clickAt(control.window(), *point, button);
}

bool doubleClick(Control& control, MouseButton button)
{
    const std::optional<Point> point = reachablePoint(control);
    return point && doubleClickAt(control.window(), *point, button);
}

bool rightClick(Control& control)
{
    return click(control, MouseButton::Right);
}

bool moveMouse(Control& control)
{
    const std::optional<Point> point = reachablePoint(control);
    return point && moveMouseAt(control.window(), *point);
}

bool clickAt(Window& window, Point point, MouseButton button)
{
    if (!window.desktop().takesPointerAt(window, point)) {
        return false;
    }
    Desktop& desktop = window.desktop();
    desktop.pointerPress(window, point, button);
    desktop.pointerRelease(window, point, button);
    return true;
}

bool doubleClickAt(Window& window, Point point, MouseButton button)
{
    // Asked before the first press, so a refusal leaves no half-finished click behind.
    if (!window.desktop().takesPointerAt(window, point)) {
        return false;
    }
    Desktop& desktop = window.desktop();
    desktop.pointerPress(window, point, button);
    desktop.pointerRelease(window, point, button);
    // The second press goes in as a double press, not as another plain one, and needs its own
    // release to end the gesture.
    desktop.pointerDoublePress(window, point, button);
    desktop.pointerRelease(window, point, button);
    return true;
}

bool moveMouseAt(Window& window, Point point)
{
    if (!window.desktop().takesPointerAt(window, point)) {
        return false;
    }
    window.desktop().pointerMove(window, point);
    return true;
}

bool typeText(TextBox& box, std::string_view text)
{
    // setFocus comes last in the chain, so a box that is locked or takes no input is refused
    // without the focus moving.
    if (!box.receivesInput() || box.locked() || !box.setFocus()) {
        return false;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        // One UTF-8 character at a time.
        std::size_t end = start + 1;
        // Bytes of the form 10xxxxxx continue a character. For C3 A9, A9 & C0 is 80, so end moves
        // from 1 to 2 and both bytes go in together.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
        box.replaceSelection(text.substr(start, end - start));
        start = end;
    }
    // An empty text also ends here: the box has the focus and its selection is untouched.
    return true;
}

} // namespace corvandel::forms

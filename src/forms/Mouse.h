// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a mouse event carries, and the shapes of event handlers.

#include "forms/Units.h"

#include <functional>

namespace corvandel::forms {

enum class MouseButton
{
    // A move with no button pressed.
    None,
    Left,
    Right,
    Middle,
};

struct MouseEvent
{
    MouseButton button = MouseButton::Left;
    // Where the pointer is, relative to the control's (or window's) top-left corner.
    Point position;
    bool operator==(const MouseEvent&) const = default;
};

using Handler = std::function<void()>;
using MouseHandler = std::function<void(const MouseEvent&)>;

} // namespace corvandel::forms

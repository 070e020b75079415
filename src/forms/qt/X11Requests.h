// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few requests to an X11 window manager that Qt makes otherwise than the program needs, or
// not at all. Elsewhere (Wayland) there is no such request, or Qt's own serves.

class QWindow;

namespace corvandel::forms::qt {

// Keeps the window out of the desktop's taskbars and pagers, by the window manager's skip hints:
// Qt has no flag for it that leaves the window's stacking alone (a tool window that names no
// owner stands over every window of the program in some window managers). Call while the window
// is not shown: the window manager reads the hints as it maps the window, and forgets them once
// it is hidden again.
void keepOutOfTaskbars(QWindow& window);

// Asks the window manager to minimise the window and nothing else; false where there is no X11
// window manager to ask. Qt asks a full-screen window to leave and take the full-screen state
// again as it minimises it, and icewm shows a window that asks for it.
[[nodiscard]] bool minimiseAsItStands(QWindow& window);

// Asks the window manager to keep a full-screen window above the desktop's panels, or to let it
// go back beneath them. icewm and xfwm4 put their panel over a full-screen window as soon as
// another window is active, even one that stands over it: icewm honours the layer request of the
// older GNOME hints, xfwm4 the state above others, each time it is asked anew (it takes the
// window back beneath the panel whenever the focus leaves it). Ask again after every change of
// the focus, and then raise the window: xfwm4 leaves it among the windows of its old layer.
void keepAboveDocks(QWindow& window, bool above);

// Gives the window the keyboard focus directly. icewm answers a program's request to activate
// its window by flashing its taskbar button only, but follows the focus where it goes.
void takeInputFocus(QWindow& window);

} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window out of the desktop's taskbars and pagers. Qt has no flag for it that leaves the
// window's stacking alone (a tool window that names no owner stands over every window of the
// program in some window managers), so on X11 the window carries the window manager's skip
// hints itself. Wayland has no such request: there the window is left as it is.

class QWindow;

namespace corvandel::forms::qt {

// Call while the window is not shown: the window manager reads the hints as it maps the window,
// and forgets them once it is hidden again.
void keepOutOfTaskbars(QWindow& window);

} // namespace corvandel::forms::qt

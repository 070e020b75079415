// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tells that a window covers the screen as the window manager's full-screen window, with
// no desktop panel over any of it, and how much of a place of the screen still shows what it
// showed before.

#include "VirtualScreen.h"

#include <QImage>
#include <QRect>

#include <initializer_list>
#include <string>

namespace corvandel::testing {

inline constexpr const char* kFullScreen = "_NET_WM_STATE_FULLSCREEN";
inline constexpr const char* kSkipTaskbar = "_NET_WM_STATE_SKIP_TASKBAR";
inline constexpr const char* kSkipPager = "_NET_WM_STATE_SKIP_PAGER";

// Whether the window manager gives the window every one of these states.
[[nodiscard]] bool hasStates(
    const VirtualScreen& screen, XWindow window, std::initializer_list<const char*> wanted);

// In the full-screen state over the whole monitor, every panel that is shown over the monitor
// standing beneath it.
[[nodiscard]] bool coversTheScreenAbovePanels(
    const VirtualScreen& screen, XWindow window, const QRect& monitor);

// The window's place and states and the panels' places and stacking, for a failure's message.
[[nodiscard]] std::string coverSeen(const VirtualScreen& screen, XWindow window);

// The count of the area's pixels whose colour differs clearly in the two pictures.
[[nodiscard]] int pixelsChanged(const QImage& now, const QImage& before, const QRect& area);

// The share of the area's pixels that are the same in both pictures.
[[nodiscard]] double shareAlike(const QImage& now, const QImage& before, const QRect& area);

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenCover.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace corvandel::testing {

// Judges from a VirtualScreen's answers whether a window covers a monitor, and compares two
// screenshots pixel by pixel over one area. The window checks keep nothing between calls: each
// asks the screen afresh, so two calls may see different moments. The pixel comparisons read both
// images at the same coordinates, so the area must lie inside both.
bool hasStates(
    const VirtualScreen& screen, XWindow window, std::initializer_list<const char*> wanted)
{
    const std::vector<std::string> states = screen.states(window);
    return std::all_of(wanted.begin(), wanted.end(), [&](const char* state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    });
}

bool coversTheScreenAbovePanels(const VirtualScreen& screen, XWindow window, const QRect& monitor)
{
    // Settled first, so that panels are looked up only for a window that could pass.
    if (!hasStates(screen, window, {kFullScreen}) || screen.geometry(window) != monitor) {
        return false;
    }
    const std::vector<XWindow> panels = screen.panels();
    return std::all_of(panels.begin(), panels.end(), [&](XWindow panel) {
        // Only a shown panel that overlaps the monitor has to be beneath; with no panels at all,
        // all_of holds.
        return !screen.viewable(panel) || !screen.geometry(panel).intersects(monitor)
            || screen.standsAbove(window, panel);
    });
}

std::string coverSeen(const VirtualScreen& screen, XWindow window)
{
    std::ostringstream seen;
    const QRect place = screen.geometry(window);
    seen << "window at " << place.x() << "," << place.y() << " " << place.width() << "x"
         << place.height() << ", states:";
    for (const std::string& state : screen.states(window)) {
        seen << " " << state;
    }
    seen << "; panels:";
    for (const XWindow panel : screen.panels()) {
        const QRect at = screen.geometry(panel);
        // The base is sticky in a stream: without std::dec the sizes would come out in hexadecimal
        // too.
        seen << " [0x" << std::hex << panel << std::dec << " " << at.width() << "x" << at.height()
             << "+" << at.x() << "+" << at.y() << (screen.viewable(panel) ? " shown" : " hidden")
             << (screen.standsAbove(window, panel) ? ", beneath" : ", not beneath") << "]";
    }
    return seen.str();
}

int pixelsChanged(const QImage& now, const QImage& before, const QRect& area)
{
    // Clearly: more than what smoothing and dithering move a colour channel by.
    constexpr int kClearChange = 48;
    // One channel is enough, and the limit itself does not count: red going from 100 to 148 is no
    // change, to 149 is one.
    const auto differ = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) > kClearChange
            || std::abs(qGreen(a) - qGreen(b)) > kClearChange
            || std::abs(qBlue(a) - qBlue(b)) > kClearChange;
    };
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            changed += differ(now.pixel(x, y), before.pixel(x, y)) ? 1 : 0;
        }
    }
    return changed;
}

double shareAlike(const QImage& now, const QImage& before, const QRect& area)
{
    int same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Exact equality, alpha included, unlike the tolerance in pixelsChanged.
            same += now.pixel(x, y) == before.pixel(x, y) ? 1 : 0;
        }
    }
    // The cast keeps the fraction: 45 equal pixels of a 10x10 area give 0.45. The area must not be
    // empty.
    return static_cast<double>(same) / (area.width() * area.height());
}

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenLooks.h"

#include "GamePlaces.h"
#include "ScreenCover.h"
#include "support/Deadline.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <vector>

namespace corvandel::testing {

namespace {

// Turns single looks at a virtual screen into waits. The polling is all in eventually; throughout
// and settledActiveWindow build on it, and pressPlay chains such waits around two clicks, telling
// each step by a change in the game window's size.
constexpr qint64 kLookStepMs = 200;
// Ten times and more the longest blink seen on a busy machine.
constexpr std::chrono::milliseconds kFocusBlink {5000};
// The game window grows from the start window as the table is built: slower than a window
// shown.
constexpr std::chrono::milliseconds kGameBuiltDeadline {120000};

} // namespace

bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds deadline)
{
    QElapsedTimer sinceLastLook;
    return waitUntil(
        [&] {
            // The first look comes at once, as the timer is not yet valid; calls in between answer
            // false without running `holds`.
            if (sinceLastLook.isValid() && sinceLastLook.elapsed() < kLookStepMs) {
                return false;
            }
            // Restarted before the look, so its own time counts: a look of 150 ms leaves 50 ms
            // until the next.
            sinceLastLook.restart();
            return holds();
        },
        deadline);
}

bool throughout(const std::function<bool()>& holds, std::chrono::milliseconds period)
{
    bool held = true;
    (void)eventually(
        [&] {
            // The condition is turned round: a failed look ends the wait early, and running out
            // the period is the good outcome.
            held = held && holds();
            return !held;
        },
        period);
    return held;
}

XWindow settledActiveWindow(const VirtualScreen& screen)
{
    XWindow active = 0;
    (void)eventually(
        [&] {
            active = screen.activeWindow();
            return active != 0;
        },
        kFocusBlink);
    return active;
}

bool titledOnTopAndActive(const VirtualScreen& screen, const std::string& title)
{
    const XWindow active = settledActiveWindow(screen);
    const std::vector<XWindow> stacking = screen.clientStacking();
    // The list runs bottom to top, so the last entry is the topmost window.
    return active != 0 && !stacking.empty() && stacking.back() == active
        && screen.title(active) == title;
}

bool changedAt(const VirtualScreen& screen, const QImage& before, const QRect& place)
{
    const QImage now = screen.screenshot();
    // A screenshot that failed is not taken for a change, nor is a share of exactly one half.
    return !now.isNull() && !before.isNull() && shareAlike(now, before, place) < kMostOfAPlace;
}

bool pressPlay(const VirtualScreen& screen,
    const std::function<QRect()>& game,
    int screenWidth,
    int screenHeight)
{
    // Read before the click, or the shrinking could already be over and never be noticed.
    const int startHeight = game().height();
    screen.give(onTheStartWindow(kAgreeToTheTerms, screenWidth, screenHeight));
    const bool playShown = eventually([&] { return game().height() != startHeight; });
    EXPECT_TRUE(playShown) << "PLAY never took the agreement's place";
    if (!playShown) {
        return false;
    }
    screen.give(onTheStartWindow(kPlay, screenWidth, screenHeight));
    return eventually([&] { return game().width() == screenWidth; }, kGameBuiltDeadline);
}

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Scheduler.h"

#include "forms/Desktop.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvandel::forms {
namespace {

using namespace std::chrono_literals;

// Drives timers on a virtual clock, so that seconds of ticking pass at once and at exact times. A
// test sets up timers, moves time on with the scheduler's advance, and compares the recorded
// ticks, name and time, with a list. The tests fix when a countdown starts anew, what stops it,
// and how a timer depends on its window or screen being there.
struct Tick
{
    std::string timer;
    long long atMs;
    bool operator==(const Tick&) const = default;
};

class SchedulerTest : public ::testing::Test
{
protected:
    // A window's timers do not tick until it is loaded, so without this the tests on the shared
    // window would record nothing.
    SchedulerTest() { window.load(); }

    // Records each tick of the timer with the virtual time it came at.
    void record(Timer& timer)
    {
        // The clock is read during the tick, so the record shows the moment the timer was due and
        // not the end of the advance.
        timer.onTimer = [this, &timer] { ticks.push_back({timer.name(), clock.now().count()}); };
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "Window", ScaleMode::Twips};
    std::vector<Tick> ticks;
};

TEST_F(SchedulerTest, AdvanceFiresDueTimersInTimeOrder)
{
    Timer slow(window, "slow");
    Timer fast(window, "fast");
    record(slow);
    record(fast);
    slow.setInterval(1500ms);
    fast.setInterval(1000ms);

    scheduler.advance(3100ms);

    // At 3000 both timers are due. The slow one comes first; it was made first, and its countdown
    // also began earlier, at 1500 against 2000.
    const std::vector<Tick> expected {
        {"fast", 1000}, {"slow", 1500}, {"fast", 2000}, {"slow", 3000}, {"fast", 3000}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(clock.now(), 3100ms);
}

TEST_F(SchedulerTest, SettingIntervalRestartsTheCountdown)
{
    Timer timer(window, "t");
    record(timer);
    timer.setInterval(1000ms);
    scheduler.advance(700ms);
    // Setting the same interval again still starts a new countdown. The first would have ended at
    // 1000; the new one runs from 700 to 1700, so nothing has come by 1600.
    timer.setInterval(1000ms);
    scheduler.advance(900ms);
    EXPECT_TRUE(ticks.empty());
    scheduler.advance(100ms);
    EXPECT_EQ(ticks, (std::vector<Tick> {{"t", 1700}}));
}

TEST_F(SchedulerTest, EnablingAnEnabledTimerRestartsIt)
{
    Timer timer(window, "t");
    record(timer);
    timer.setInterval(500ms);
    scheduler.advance(400ms);
    // The timer is already enabled, yet this starts its 500 ms again at 400, which moves the tick
    // from 500 to 900.
    timer.setEnabled(true);
    scheduler.advance(400ms);
    EXPECT_TRUE(ticks.empty());
    scheduler.advance(100ms);
    EXPECT_EQ(ticks, (std::vector<Tick> {{"t", 900}}));
}

TEST_F(SchedulerTest, TimerStoppedInItsOwnTickFiresNoMore)
{
    Timer timer(window, "t");
    int count = 0;
    timer.onTimer = [&] {
        ++count;
        timer.setEnabled(false);
    };
    timer.setInterval(100ms);
    scheduler.advance(1000ms);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(timer.running());
}

TEST_F(SchedulerTest, IntervalChangedInATickTakesEffectFromThatTick)
{
    Timer timer(window, "t");
    timer.onTimer = [&] {
        ticks.push_back({timer.name(), clock.now().count()});
        // The new interval counts from the tick that sets it: 100, then 400 and 700. The next
        // would be at 1000, past the end of the advance.
        timer.setInterval(300ms);
    };
    timer.setInterval(100ms);
    scheduler.advance(800ms);
    EXPECT_EQ(ticks, (std::vector<Tick> {{"t", 100}, {"t", 400}, {"t", 700}}));
}

TEST_F(SchedulerTest, ZeroIntervalStopsWhileStayingEnabled)
{
    Timer timer(window, "t");
    record(timer);
    timer.setInterval(100ms);
    // Zero stops the countdown without touching the enabled flag, so enabled and running have to
    // be told apart.
    timer.setInterval(0ms);
    scheduler.advance(1000ms);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(timer.enabled());
    EXPECT_FALSE(timer.running());
}

TEST_F(SchedulerTest, TimersTickOnlyWhileTheirWindowIsLoaded)
{
    Window other(desktop, "Other", ScaleMode::Twips);
    Timer timer(other, "t");
    record(timer);
    timer.setInterval(1000ms);
    scheduler.advance(2500ms);
    EXPECT_TRUE(ticks.empty());

    // The time before loading does not count. The countdown starts here at 2500, so the first tick
    // comes at 3500.
    other.load();
    scheduler.advance(1000ms);
    EXPECT_EQ(ticks, (std::vector<Tick> {{"t", 3500}}));

    ASSERT_TRUE(other.unload());
    scheduler.advance(5000ms);
    EXPECT_EQ(ticks.size(), 1U);
}

TEST_F(SchedulerTest, TimerOfAScreenStopsAtItsFirstTickOnceTheScreenHasGivenWay)
{
    window.show();
    Label screen(window, "screen");
    Timer timer(window, "t");
    timer.belongTo(screen);
    record(timer);
    timer.setInterval(1000ms);
    scheduler.advance(1000ms);
    EXPECT_EQ(ticks, (std::vector<Tick> {{"t", 1000}}));

    // The screen is not consulted until the tick falls due at 2000. That tick then disables the
    // timer without calling its handler, and showing the screen again does not start it.
    screen.setVisible(false);
    scheduler.advance(1000ms);
    EXPECT_FALSE(timer.enabled()) << "a tick with its screen gone stops the timer";
    screen.setVisible(true);
    scheduler.advance(5000ms);
    EXPECT_EQ(ticks.size(), 1U);

    timer.setEnabled(true);
    window.hide();
    scheduler.advance(1000ms);
    EXPECT_EQ(ticks.size(), 1U) << "a hidden window shows none of its screens";
    EXPECT_FALSE(timer.enabled());
}

TEST_F(SchedulerTest, DesktopTimerTicksWithNoWindowLoaded)
{
    ASSERT_TRUE(window.unload());
    Timer timer(desktop, "desktop");
    record(timer);
    timer.setInterval(1000ms);
    scheduler.advance(2500ms);
    EXPECT_EQ(ticks, (std::vector<Tick> {{"desktop", 1000}, {"desktop", 2000}}));

    timer.setEnabled(false);
    scheduler.advance(5000ms);
    EXPECT_EQ(ticks.size(), 2U);
}

TEST_F(SchedulerTest, TimerStartedInAnotherTickCountsFromThatTick)
{
    Timer starter(window, "starter");
    Timer started(window, "started");
    record(started);
    // Disabled first, so that setting the interval does not start the countdown yet.
    started.setEnabled(false);
    started.setInterval(250ms);
    starter.onTimer = [&] {
        starter.setEnabled(false);
        started.setEnabled(true);
    };
    starter.setInterval(1000ms);
    // A timer started during an advance is served by that same advance: from 1000 it is due at
    // 1250 and 1500, while 1750 lies beyond the end.
    scheduler.advance(1600ms);
    EXPECT_EQ(ticks, (std::vector<Tick> {{"started", 1250}, {"started", 1500}}));
}

} // namespace
} // namespace corvandel::forms

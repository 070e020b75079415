// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/SchedulerDriver.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Timer.h"
#include "forms/Window.h"
#include "support/Deadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace corvandel::forms::qt {
namespace {

using namespace std::chrono_literals;

// Real time as the scheduler sees it, but set by the test.
class SetClock final : public Clock
{
public:
    Milliseconds now() const override { return m_now; }
    void set(Milliseconds now) { m_now = now; }

private:
    Milliseconds m_now {0};
};

// The members are built from top to bottom, each on the ones above it, so the driver comes last
// and is destroyed first, while its scheduler still stands. The window is loaded in the
// constructor's body, after the driver exists.
class SchedulerDriverTest : public ::testing::Test
{
protected:
    SchedulerDriverTest() { window.load(); }

    SetClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "Window", ScaleMode::Twips};
    Timer slow {window, "slow"};
    Timer fast {window, "fast"};
    SchedulerDriver driver {scheduler};
};

TEST_F(SchedulerDriverTest, AimsOneWakeUpAtTheEarliestDueTimeAndNoneWhileNothingIsArmed)
{
    ASSERT_FALSE(scheduler.runsOnVirtualTime());
    EXPECT_EQ(driver.aimedInMs(), std::nullopt);

    slow.setInterval(1500ms);
    EXPECT_EQ(driver.aimedInMs(), 1500);

    // At 1000 ms the slow timer, due at 1500, has 500 ms left, while the fast one is due at 1200
    // and so takes the wake-up at 200. Once fast is off, the aim falls back to 500.
    clock.set(1000ms);
    fast.setInterval(200ms);
    EXPECT_EQ(driver.aimedInMs(), 200);

    fast.setEnabled(false);
    EXPECT_EQ(driver.aimedInMs(), 500);

    // An interval of zero disarms a timer, so nothing is left to aim at.
    slow.setInterval(0ms);
    EXPECT_EQ(driver.aimedInMs(), std::nullopt);
}

TEST_F(SchedulerDriverTest, WakeUpRunsTheTimersDueAndAimsAtTheNextDueTime)
{
    int ticks = 0;
    fast.onTimer = [&] { ++ticks; };
    fast.setInterval(20ms);
    slow.setInterval(1500ms);
    // The scheduler's clock jumps to the fast timer's due time and then stands still. The next
    // tick is due at 40, which gives one tick and an aim of 20 ms.
    clock.set(20ms);

    ASSERT_TRUE(testing::waitUntil([&] { return ticks > 0; }, 2s));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(driver.aimedInMs(), 20);
    // The handler holds a reference to the local ticks, and the timer outlives this body.
    fast.onTimer = nullptr;
}

} // namespace
} // namespace corvandel::forms::qt

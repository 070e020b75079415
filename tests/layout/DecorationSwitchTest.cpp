// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationSwitch.h"

#include "layout/testing/BackdropFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

namespace corvandel::layout {
namespace {

// The game window on a screen with margins, its decoration cycle planned and running.
class DecorationSwitchTest : public fixtures::BackdropFixture, public ::testing::Test
{
protected:
    // The screen is a parameter so that a derived fixture can choose another size:
    // NoMarginSwitchTest passes 1024 x 768, which leaves no margin around the play area.
    explicit DecorationSwitchTest(platform::ScreenSize screen = {1920, 1080})
        : BackdropFixture(screen)
    {
        // Both steps belong to the starting point of the tests below: they count on a cycle that
        // is already planned and on a window that has left its start mode.
        layout.decorations().switchTimerOn();
        pressPlay();
    }

    // As a cycle that has run out after the decorations went off.
    void decorationsRanOut()
    {
        // Switching off does not stop a running cycle, as the row OnGoesOffForFour expects, so the
        // timer is stopped by hand to stand for a cycle that has finished.
        layout.decorations().switchDecorationsOff();
        timerSuits().setEnabled(false);
    }

    // A failed ASSERT leaves this helper but not the test that called it, so the caller still goes
    // on to its own checks.
    void holdOffDecorations()
    {
        // A 4 on five faces is one of the two results that switch off and set the hold.
        random.pushRoll(4, 5);
        layout.decorationSwitch().byBackgroundsChoice();
        ASSERT_EQ(layout.state().DecorationsHeldOff, "DoNotDo");
    }
};

// Both tables share this shape. The desktop test does not read heldOff, so its rows leave that
// text empty.
struct SwitchRow
{
    std::string_view name;
    // Whether the decorations were off (and their cycle run out) before the draw.
    bool wereOff;
    // The face that the scripted die shows; the number of faces is given by the test, 5 or 4, not
    // by the row.
    int draw;
    bool on;
    std::string_view heldOff;
};

// The backgrounds choice draws 1..5: 4 and 5 switch off and hold the next backdrop off.
constexpr SwitchRow kBackgroundsRows[] {
    {"OnStaysOnForOne", false, 1, true, ""},
    {"OnStaysOnForThree", false, 3, true, ""},
    {"OnGoesOffForFour", false, 4, false, "DoNotDo"},
    {"OnGoesOffForFive", false, 5, false, "DoNotDo"},
    {"OffComesOnForOne", true, 1, true, ""},
    {"OffComesOnForThree", true, 3, true, ""},
    {"OffStaysOffForFive", true, 5, false, "DoNotDo"},
};

// A new desktop backdrop draws 1..4: 1 and 2 switch off.
constexpr SwitchRow kDesktopRows[] {
    {"OnGoesOffForOne", false, 1, false, ""},
    {"OnGoesOffForTwo", false, 2, false, ""},
    {"OnStaysOnForThree", false, 3, true, ""},
    {"OffComesOnForThree", true, 3, true, ""},
    {"OffComesOnForFour", true, 4, true, ""},
    {"OffStaysOffForTwo", true, 2, false, ""},
};

// The two fixtures add nothing of their own. They are separate types because a suite's rows are
// bound to its fixture, and the same draw means different things in the two tables.
class BackgroundsSwitchTest : public DecorationSwitchTest,
                              public ::testing::WithParamInterface<SwitchRow>
{ };

class DesktopSwitchTest : public DecorationSwitchTest,
                          public ::testing::WithParamInterface<SwitchRow>
{ };

// One scripted draw goes through byBackgroundsChoice, then the switch, the hold, the cycle timer
// and the cycle state are checked together.
TEST_P(BackgroundsSwitchTest, DrawSwitchesTheDecorations)
{
    const SwitchRow& row = GetParam();
    if (row.wereOff) {
        decorationsRanOut();
    }
    // Taken after the optional run-out and before the draw, so the later comparison shows what the
    // draw alone changed.
    const std::string stateBefore = layout.state().DecorationCycleState;
    random.pushRoll(row.draw, 5);
    layout.decorationSwitch().byBackgroundsChoice();
    EXPECT_EQ(layout.state().BackdropOn, row.on ? "ON" : "OFF");
    EXPECT_EQ(layout.state().DecorationsHeldOff, row.heldOff);
    // Coming back on plans a new cycle at the next tick; a cycle that runs is left to run.
    const bool cameOn = row.wereOff && row.on;
    // With the decorations on before, the timer stays enabled even when a 4 switches them off.
    // After a run-out it is enabled again by a 1, while a 5 leaves it stopped.
    EXPECT_EQ(timerSuits().enabled(), !row.wereOff || cameOn);
    // An empty state is what marks a cycle as still to be planned; in the other cases the text
    // must be untouched.
    EXPECT_EQ(layout.state().DecorationCycleState, cameOn ? "" : stateBefore);
    // Nothing left in the script proves that the roll was really used, which matters for rows
    // where the visible state does not change.
    EXPECT_EQ(random.left(), 0U);
}

// The same checks for byDesktopBackdrop, with four faces and the low draws switching off: a 2
// switches off here but on in the other table.
TEST_P(DesktopSwitchTest, DrawSwitchesTheDecorations)
{
    const SwitchRow& row = GetParam();
    if (row.wereOff) {
        decorationsRanOut();
    }
    const std::string stateBefore = layout.state().DecorationCycleState;
    random.pushRoll(row.draw, 4);
    layout.decorationSwitch().byDesktopBackdrop();
    EXPECT_EQ(layout.state().BackdropOn, row.on ? "ON" : "OFF");
    const bool cameOn = row.wereOff && row.on;
    EXPECT_EQ(timerSuits().enabled(), !row.wereOff || cameOn);
    EXPECT_EQ(layout.state().DecorationCycleState, cameOn ? "" : stateBefore);
    EXPECT_EQ(random.left(), 0U);
}

// The row's name becomes part of the test name, so it must be unique in its table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, BackgroundsSwitchTest, ::testing::ValuesIn(kBackgroundsRows), [](const auto& info) {
        return std::string(info.param.name);
    });
INSTANTIATE_TEST_SUITE_P(
    Rows, DesktopSwitchTest, ::testing::ValuesIn(kDesktopRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// The hold counts for one backdrop: the first call uses it up without a draw, and the second draws
// as usual.
TEST_F(DecorationSwitchTest, BackdropAfterTheChoiceSwitchedOffLeavesThemOffOnce)
{
    holdOffDecorations();
    // No roll is scripted for this call, because the hold decides in place of the die.
    layout.decorationSwitch().byDesktopBackdrop();
    EXPECT_EQ(layout.state().BackdropOn, "OFF");
    EXPECT_EQ(layout.state().DecorationsHeldOff, "");
    EXPECT_EQ(random.left(), 0U);

    // The next backdrop draws again.
    timerSuits().setEnabled(false);
    // With the timer stopped first, finding it enabled after a 4 shows that coming back on started
    // it.
    random.pushRoll(4, 4);
    layout.decorationSwitch().byDesktopBackdrop();
    EXPECT_EQ(layout.state().BackdropOn, "ON");
    EXPECT_TRUE(timerSuits().enabled());
}

TEST_F(DecorationSwitchTest, OffLetsTheRunningCycleFinishItsReveals)
{
    fixtures::PlanScript plan;
    scriptPlan(plan);
    // After these 500 ms, five steps of 80 ms bring the count of revealed decorations to 5.
    scheduler.advance(std::chrono::milliseconds(500));
    scheduler.advance(std::chrono::milliseconds(5 * 80));
    ASSERT_EQ(shownDecorations(form1.decorations.newstar), 5);

    random.pushRoll(5, 5);
    layout.decorationSwitch().byBackgroundsChoice();
    // The decorations are already switched off here, yet one more step of 80 ms still takes the
    // count from 5 to 6.
    scheduler.advance(std::chrono::milliseconds(80));
    EXPECT_EQ(shownDecorations(form1.decorations.newstar), 6);
}

// Built on BackdropFixture directly, since the constructor of DecorationSwitchTest would already
// press PLAY.
class StartWindowSwitchTest : public fixtures::BackdropFixture, public ::testing::Test
{
protected:
    StartWindowSwitchTest()
        : BackdropFixture({1920, 1080})
    { }
};

TEST_F(StartWindowSwitchTest, NothingIsDrawnBeforePlay)
{
    // A draw would run past the empty script and fail.
    layout.decorationSwitch().byBackgroundsChoice();
    layout.decorationSwitch().byDesktopBackdrop();
    EXPECT_EQ(layout.state().BackdropOn, "ON");
    EXPECT_EQ(layout.state().DecorationsHeldOff, "");
}

class NoMarginSwitchTest : public DecorationSwitchTest
{
protected:
    NoMarginSwitchTest()
        : DecorationSwitchTest({1024, 768})
    { }
};

TEST_F(NoMarginSwitchTest, GameWindowWithoutMarginDrawsNothing)
{
    // The decorations are off before either call, so the checks below show that the calls leave
    // things as they were.
    ASSERT_EQ(layout.state().BackdropOn, "OFF");
    const std::string stateBefore = layout.state().DecorationCycleState;
    // A draw would run past the empty script and fail.
    layout.decorationSwitch().byBackgroundsChoice();
    layout.decorationSwitch().byDesktopBackdrop();
    EXPECT_EQ(layout.state().BackdropOn, "OFF");
    EXPECT_EQ(layout.state().DecorationCycleState, stateBefore);
}

} // namespace
} // namespace corvandel::layout

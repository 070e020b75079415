// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationCycle.h"

#include "forms/WindowPainter.h"
#include "layout/testing/BackdropFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace corvandel::layout {
namespace {

using forms::Length;
using forms::Pixels;
using namespace std::chrono_literals;

// Drives the decoration cycle on simulated time and checks what is visible after each tick. A
// cycle starts with a planning tick that draws size, order, interval and arrangement and hides the
// slots; 24 steps then reveal one slot each, and the last one draws a pause, after which the next
// tick plans anew. Rolls must be queued before the tick that draws them: a plan's before the
// planning tick, the pause's before the 24th step. The second fixture repeats this in play mode,
// where the start window mirrors the backdrop's slots.
class DecorationCycleTest : public fixtures::BackdropFixture, public ::testing::Test
{
protected:
    DecorationCycleTest()
        : BackdropFixture({1024, 768})
    { }

    // The end of start-up switches the timer on; its first tick, at the designed 500 ms, plans.
    void startCycles(const fixtures::PlanScript& plan)
    {
        // The plan's rolls have to be waiting when the timer first ticks, for that tick draws
        // them.
        scriptPlan(plan);
        layout.decorations().switchTimerOn();
        scheduler.advance(500ms);
        ASSERT_EQ(layout.state().DecorationCycleState, "OK");
    }

    forms::ControlArray<forms::Image>& decorationSlots() { return form3.backdrop.newstar; }
};

TEST_F(DecorationCycleTest, RevealsOneDecorationEachStepInterval)
{
    startCycles({});
    EXPECT_EQ(shownDecorations(decorationSlots()), 0);
    // Ends at 23 because the 24th reveal also draws the pause, for which no roll is queued here.
    for (int step = 1; step <= 23; ++step) {
        // Stops one millisecond short of the step, so that a reveal that comes too early is caught
        // as well as one that comes too late.
        scheduler.advance(79ms);
        EXPECT_EQ(shownDecorations(decorationSlots()), step - 1);
        scheduler.advance(1ms);
        EXPECT_EQ(shownDecorations(decorationSlots()), step);
        EXPECT_TRUE(decorationSlots()[step].visible()) << "step " << step;
    }
    // Arrangement Two at 40 pixels on 1024 x 768: slot 1 down the left edge, slot 20 on the
    // bottom edge.
    EXPECT_EQ(decorationSlots()[1].left(), Length(Pixels {0}));
    // The left column divides the height by eight: 768 / 8 = 96, less half a decoration, 20, gives
    // 76. On the bottom edge the top is 768 - 40 = 728.
    EXPECT_EQ(decorationSlots()[1].top(), Length(Pixels {76}));
    EXPECT_EQ(decorationSlots()[20].left(), Length(Pixels {151}));
    EXPECT_EQ(decorationSlots()[20].top(), Length(Pixels {728}));
    EXPECT_EQ(decorationSlots()[20].width(), Length(Pixels {40}));
    EXPECT_EQ(decorationSlots()[20].picture(), form3.backdrop.ImgsmSuits[20].picture());
}

// Follows the whole turn from one cycle to the next: the last reveal, a pause in which all 24 stay
// shown, then a plan that hides them and starts at step 0.
TEST_F(DecorationCycleTest, LastRevealPausesThenTheNextTickPlansAnew)
{
    startCycles({});
    scheduler.advance(23 * 80ms);
    // The start window's pause: a draw of 4 of 5 gives 2000 ms.
    random.pushRoll(4, 5);
    scheduler.advance(80ms);
    EXPECT_EQ(shownDecorations(decorationSlots()), 24);
    EXPECT_EQ(layout.state().DecorationInterval, 2000ms);

    scheduler.advance(1999ms);
    EXPECT_EQ(shownDecorations(decorationSlots()), 24);
    // Queued only now, after the pause's roll was drawn, and before the one millisecond that ends
    // the pause and plans.
    fixtures::PlanScript next;
    // A different reveal order from the first cycle's, so the check below shows that the plan was
    // drawn again and not kept.
    next.revealDraw = 4;
    scriptPlan(next);
    scheduler.advance(1ms);
    EXPECT_EQ(layout.state().DecorationStep, 0);
    EXPECT_EQ(shownDecorations(decorationSlots()), 0);
    EXPECT_EQ(layout.state().RevealOrder, RevealOrder::CounterClock);
    EXPECT_TRUE(timerSuits().running());
    EXPECT_EQ(random.left(), 0U);
}

TEST_F(DecorationCycleTest, CounterClockRevealsSlotTwentyFourFirstAndSlotOneLast)
{
    fixtures::PlanScript plan;
    plan.revealDraw = 4;
    startCycles(plan);
    scheduler.advance(80ms);
    EXPECT_TRUE(decorationSlots()[24].visible());
    EXPECT_FALSE(decorationSlots()[1].visible());
    // Step 1 shows the first picture, in slot 24.
    EXPECT_EQ(decorationSlots()[24].picture(), form3.backdrop.ImgsmSuits[1].picture());
    // Together with the step above this makes 23, which leaves only slot 1 to come.
    scheduler.advance(22 * 80ms);
    EXPECT_FALSE(decorationSlots()[1].visible());
    // The 24th step draws the pause, so its roll is needed although this test does not look at the
    // pause.
    random.pushRoll(1, 5);
    scheduler.advance(80ms);
    EXPECT_TRUE(decorationSlots()[1].visible());
}

// A draw on the size die, the side it gives and which window's pictures serve it.
struct SizeRow
{
    const char* name;
    int sizeDraw;
    int side;
    // The 60-pixel pictures of the panel window serve sides over 40.
    bool largePictures;
};

constexpr SizeRow kSizeRows[] = {
    {"Thirty", 1, 30, false},
    {"Forty", 4, 40, false},
    {"Fifty", 5, 50, true},
    {"Sixty", 8, 60, true},
};

class DecorationSizeTest : public DecorationCycleTest, public ::testing::WithParamInterface<SizeRow>
{ };

// One step after the plan is enough, since size and picture are set when a slot is revealed;
// clockwise order makes that slot 1.
TEST_P(DecorationSizeTest, SizeDrawPicksTheSideAndThePictures)
{
    const SizeRow& row = GetParam();
    fixtures::PlanScript plan;
    plan.sizeDraw = row.sizeDraw;
    startCycles(plan);
    scheduler.advance(80ms);
    EXPECT_EQ(decorationSlots()[1].width(), Length(Pixels {row.side}));
    EXPECT_EQ(decorationSlots()[1].height(), Length(Pixels {row.side}));
    // The picture has to be scaled to the box: a side of 50, for example, is served by a 60-pixel
    // picture.
    EXPECT_TRUE(decorationSlots()[1].stretch());
    EXPECT_EQ(decorationSlots()[1].picture(),
        row.largePictures ? form2.decorations.Imgsm1[1].picture()
                          : form3.backdrop.ImgsmSuits[1].picture());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DecorationSizeTest, ::testing::ValuesIn(kSizeRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// Switching off does not stop a cycle at once. The remaining steps and the pause run as usual, and
// the tick that would have planned hides both windows' decorations and disables the timer.
TEST_F(DecorationCycleTest, BackdropOffLetsTheCycleRunOutThenHidesEverything)
{
    startCycles({});
    scheduler.advance(10 * 80ms);
    layout.decorations().switchDecorationsOff();
    // Steps 11 to 23. The 24th stands apart because its pause roll must be queued first.
    scheduler.advance(13 * 80ms);
    random.pushRoll(4, 5);
    scheduler.advance(80ms);
    EXPECT_EQ(shownDecorations(decorationSlots()), 24);

    // Draw 4 of 5 gave a pause of 2000 ms. No plan is queued for its end, as the cycle stops there
    // instead.
    scheduler.advance(2000ms);
    EXPECT_EQ(shownDecorations(decorationSlots()), 0);
    EXPECT_EQ(shownDecorations(form1.decorations.newstar), 0);
    EXPECT_EQ(layout.state().DecorationCycleState, "");
    EXPECT_FALSE(timerSuits().enabled());
    // A minute without a single draw or reveal shows that the timer does not start again by
    // itself.
    scheduler.advance(60s);
    EXPECT_EQ(shownDecorations(decorationSlots()), 0);
    EXPECT_EQ(random.left(), 0U);
}

TEST_F(DecorationCycleTest, SwitchingBackOnPlansANewCycle)
{
    startCycles({});
    // Switched off before the first reveal, yet all 24 steps still have to pass before the timer
    // stops.
    layout.decorations().switchDecorationsOff();
    scheduler.advance(23 * 80ms);
    random.pushRoll(1, 5);
    scheduler.advance(80ms);
    // The pause that draw 1 of 5 gives; at its end the timer is disabled.
    scheduler.advance(2500ms);
    ASSERT_FALSE(timerSuits().enabled());

    layout.decorations().switchDecorationsOn();
    EXPECT_EQ(layout.state().BackdropOn, "ON");
    scriptPlan({});
    // Uses the timer's own interval, so the test does not depend on the value it has after a
    // restart. The first tick plans and the next, 80 ms later, reveals.
    scheduler.advance(timerSuits().interval());
    EXPECT_EQ(layout.state().DecorationCycleState, "OK");
    scheduler.advance(80ms);
    EXPECT_EQ(shownDecorations(decorationSlots()), 1);
}

// Planning includes an arrangement, and that is what clears FirstBackdrop, so the next backdrop
// draws among ten kinds.
TEST_F(DecorationCycleTest, FirstArrangementEndsTheFirstBackdrop)
{
    EXPECT_EQ(layout.state().FirstBackdrop, "Fresh");
    startCycles({});
    EXPECT_EQ(layout.state().FirstBackdrop, "");
    EXPECT_EQ(layout.state().RevealRestart, "");
}

// The cycle in play mode on a screen of 1920 x 1080, wide enough for decorations beside the play
// area.
class PlayModeDecorationTest : public fixtures::BackdropFixture, public ::testing::Test
{
protected:
    PlayModeDecorationTest()
        : BackdropFixture({1920, 1080})
    {
        // The timer is on before play is pressed, but no time passes here, so each test can still
        // queue its plan before the first tick at 500 ms.
        layout.decorations().switchTimerOn();
        pressPlay();
    }

    // Arrangement Six with its rows' ends one gap in, at 60 pixels: slot 24 stands at the foot of
    // the right column.
    void planSixRandomly()
    {
        fixtures::PlanScript plan;
        // 8 gives a side of 60 pixels; below, reveal draw 1 means Randomly and layout draw 6 means
        // Arrangement Six.
        plan.sizeDraw = 8;
        plan.revealDraw = 1;
        plan.layoutDraw = 6;
        scriptPlan(plan);
        // Arrangement Six draws once more, on a die of six, for its corner variant. This comes
        // after the plan's own rolls and so has to be queued after them.
        random.pushRoll(4, 6);
    }
};

// The mirror must copy place, size and picture of its slot. Slot 24 is the first in the scripted
// random order, and the first step shows the first picture.
TEST_F(PlayModeDecorationTest, MirrorShowsWhereItsSlotStandsOnTheBackdrop)
{
    planSixRandomly();
    scheduler.advance(500ms);
    scheduler.advance(80ms);
    const forms::Image& slot = form3.backdrop.newstar[24];
    const forms::Image& mirror = form1.decorations.newstar[24];
    ASSERT_TRUE(mirror.visible());
    EXPECT_EQ(slot.left(), Length(Pixels {1860}));
    // The right column starts with slot 20 at 224 and steps by 142: 224 + 4 * 142 = 792. Its left
    // is 1920 - 60 = 1860.
    EXPECT_EQ(slot.top(), Length(Pixels {792}));
    EXPECT_EQ(mirror.left(), slot.left());
    EXPECT_EQ(mirror.top(), slot.top());
    EXPECT_EQ(mirror.width(), Length(Pixels {60}));
    EXPECT_EQ(mirror.picture(), form2.decorations.Imgsm1[1].picture());
    EXPECT_EQ(shownDecorations(form1.decorations.newstar), 1);
}

TEST_F(PlayModeDecorationTest, PauseDuringAGameCanLastAMinute)
{
    // A running game selects the pause table with ten faces, in which draw 5 stands for 60000 ms.
    services.noGameRunning = false;
    planSixRandomly();
    scheduler.advance(500ms);
    scheduler.advance(23 * 80ms);
    random.pushRoll(5, 10);
    scheduler.advance(80ms);
    scheduler.advance(59999ms);
    EXPECT_EQ(shownDecorations(form1.decorations.newstar), 24);
    // The next plan is queued before the last millisecond of the pause, whose end hides the old
    // decorations.
    planSixRandomly();
    scheduler.advance(1ms);
    EXPECT_EQ(shownDecorations(form1.decorations.newstar), 0);
    EXPECT_EQ(random.left(), 0U);
}

// Shrinks the screen in the middle of a cycle. The steps run out first; at the end of the pause no
// new cycle is planned, and the backdrop goes to "OFF" with the timer disabled.
TEST_F(PlayModeDecorationTest, NoDecorationsWhenThePlayAreaDoesNotFitTheScreen)
{
    planSixRandomly();
    scheduler.advance(500ms);
    scheduler.advance(3 * 80ms);
    // A screen smaller than the play area counts as one with a margin, yet has none.
    machine.setScreenSize({640, 480});
    layout.screen().EcranResize();
    ASSERT_TRUE(layout.state().ScreenHasMargin);
    // Steps 4 to 23 of the cycle; the 24th follows once its pause roll is queued.
    scheduler.advance(20 * 80ms);
    // No game is running here, so the pause is drawn among seven faces instead of ten.
    random.pushRoll(1, 7);
    scheduler.advance(80ms);
    scheduler.advance(8400ms);
    EXPECT_EQ(shownDecorations(form1.decorations.newstar), 0);
    EXPECT_EQ(layout.state().BackdropOn, "OFF");
    EXPECT_FALSE(timerSuits().enabled());
}

// Lays a red 60-pixel mirror across the play area's top left corner, 30 pixels out on each axis,
// and paints the window into an image. Ten pixels outside the corner red must show; ten pixels
// inside it must not.
TEST_F(PlayModeDecorationTest, MirrorsLieBeneathThePlayArea)
{
    forms::PictureBox& playArea = form1.table.PicturePobbin;
    playArea.setBackColor(forms::rgb(0, 128, 0));
    forms::Image& mirror = form1.decorations.newstar[1];
    mirror.setPicture(fixtures::colouredPicture(60, QColor(255, 0, 0)));
    mirror.setStretch(true);
    mirror.move(
        playArea.left() - Pixels {30}, playArea.top() - Pixels {30}, Pixels {60}, Pixels {60});
    mirror.setVisible(true);
    // Even the front place among its own kind must not lift the mirror above the play area.
    mirror.bringToFront();

    const QImage shown = forms::paintWindow(form1);
    const int left = playArea.left().pixels().value;
    const int top = playArea.top().pixels().value;
    EXPECT_EQ(shown.pixelColor(left - 10, top - 10), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(left + 10, top + 10), QColor(255, 0, 0));
}

} // namespace
} // namespace corvandel::layout

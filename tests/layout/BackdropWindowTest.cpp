// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/BackdropWindow.h"

#include "forms/Input.h"
#include "layout/testing/BackdropFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string_view>

namespace corvandel::layout {
namespace {

using forms::Length;
using forms::Pixels;

using PatternStore = forms::Image windows::Form3Backdrop::*;

// Runs the backdrop window on scripted dice and simulated time, and checks the pattern it shows,
// the area it covers and what becomes of the decorations. A test queues rolls with pushRoll, in
// the order the code will draw them, then calls Montretoi and reads form3 and the layout state.
// While FirstBackdrop is "Fresh", a call draws among eight kinds and leaves the decorations alone.
// Once an arrangement has cleared it, the call draws among ten, and a further die of six hides the
// decorations or arranges them anew. endFirstBackdrop takes a test from the first state to the
// second.
class BackdropWindowTest : public fixtures::BackdropFixture, public ::testing::Test
{
protected:
    BackdropWindowTest()
        : BackdropFixture({1024, 768})
    {
        // Each pattern tile told apart by its green.
        int green = 1;
        for (PatternStore tile : kPatternStores) {
            (form3.backdrop.*tile).setPicture(fixtures::colouredPicture(16, QColor(0, green, 0)));
            // The twelve tiles get greens 1 to 12, so two equal pictures can only come from the
            // same tile.
            ++green;
        }
    }

    // Arrangement Two, which draws nothing more, ends the run's first backdrop.
    void endFirstBackdrop()
    {
        // A 2 on the die of twenty picks Arrangement Two. The roll must be queued before
        // arrangePix, which draws it at once.
        random.pushRoll(2, 20);
        layout.arranger().arrangePix();
        ASSERT_EQ(layout.state().FirstBackdrop, "");
    }

    static constexpr PatternStore kPatternStores[] {&windows::Form3Backdrop::Imgis4Suits,
        &windows::Form3Backdrop::ImgisThatch,
        &windows::Form3Backdrop::ImgisTessel,
        &windows::Form3Backdrop::ImgisNewThatch,
        &windows::Form3Backdrop::ImgisMarble,
        &windows::Form3Backdrop::ImgisShellFan,
        &windows::Form3Backdrop::ImgisStarNeon,
        &windows::Form3Backdrop::ImgisCasino,
        &windows::Form3Backdrop::ImgisTubeVert,
        &windows::Form3Backdrop::ImgisTubeHor,
        &windows::Form3Backdrop::ImgisVelour,
        &windows::Form3Backdrop::ImgisPlaid};
};

struct PatternRow
{
    std::string_view name;
    bool firstBackdrop;
    // Read on a die of eight for the first backdrop and of ten for later ones, so one number can
    // mean different kinds.
    int draw;
    // The tubes' second draw of 1..4; 0 when the kind draws none.
    int tubeDraw;
    std::string_view kind;
    // Pointer to the image member whose picture the pattern box must end up with. It is applied to
    // the fixture's form3.backdrop, which lets the table stay constexpr.
    PatternStore tile;
};

constexpr PatternRow kPatternRows[] {
    {"FirstOneIsFourSuits", true, 1, 0, "4-Suits", &windows::Form3Backdrop::Imgis4Suits},
    {"FirstEightIsCasino", true, 8, 0, "Casino", &windows::Form3Backdrop::ImgisCasino},
    {"LaterFiveIsMarble", false, 5, 0, "Marble", &windows::Form3Backdrop::ImgisMarble},
    {"LaterNineTwoIsHorizontalTubes", false, 9, 2, "Tubes", &windows::Form3Backdrop::ImgisTubeHor},
    {"LaterNineThreeIsVerticalTubes", false, 9, 3, "Tubes", &windows::Form3Backdrop::ImgisTubeVert},
    {"LaterTenIsVelour", false, 10, 0, "Velour", &windows::Form3Backdrop::ImgisVelour},
};

class PatternKindTest : public BackdropWindowTest, public ::testing::WithParamInterface<PatternRow>
{ };

// Queues the rolls in the order of the draws: the kind, then the tube's direction if the kind has
// one, then the decorations' fate for a later backdrop. A roll out of place would meet a die with
// other faces.
TEST_P(PatternKindTest, DrawNamesTheKindAndPutsItsTileInThePatternBox)
{
    const PatternRow& row = GetParam();
    if (!row.firstBackdrop) {
        endFirstBackdrop();
    }
    // The first backdrop of a run draws among eight kinds, later ones among ten.
    random.pushRoll(row.draw, row.firstBackdrop ? 8 : 10);
    if (row.tubeDraw != 0) {
        random.pushRoll(row.tubeDraw, 4);
    }
    // A later backdrop also draws one of six for the decorations. A 1 hides them, so no
    // arrangement roll has to follow.
    if (!row.firstBackdrop) {
        random.pushRoll(1, 6);
    }
    layout.backdrop().Montretoi();
    EXPECT_EQ(layout.state().BackdropKind, row.kind);
    EXPECT_EQ(form3.backdrop.PixSoorce.picture(), (form3.backdrop.*row.tile).picture());
    // No roll may be left over, which proves that the code made as many draws as the row foresees.
    EXPECT_EQ(random.left(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PatternKindTest, ::testing::ValuesIn(kPatternRows), [](const auto& info) {
        // GoogleTest wants a std::string here, and names that are unique within the suite and made
        // of letters, digits and underscores.
        return std::string(info.param.name);
    });

TEST_F(BackdropWindowTest, CoversTheScreenAtEachPattern)
{
    // Starts the window small and off the corner, so that the 0, 0, 1024 and 768 below can only
    // come from the call.
    form3.move(Pixels {10}, Pixels {10}, Pixels {200}, Pixels {100});
    random.pushRoll(1, 8);
    layout.backdrop().Montretoi();
    EXPECT_EQ(form3.left(), Length(Pixels {0}));
    EXPECT_EQ(form3.top(), Length(Pixels {0}));
    EXPECT_EQ(form3.width(), Length(Pixels {1024}));
    EXPECT_EQ(form3.height(), Length(Pixels {768}));
}

TEST_F(BackdropWindowTest, FirstBackdropLeavesTheDecorationsAlone)
{
    form3.backdrop.newstar[5].setVisible(true);
    form3.backdrop.newstar[5].move(Pixels {40}, Pixels {80});
    // Only the pattern's roll is queued: the first backdrop draws nothing for the decorations, and
    // FirstBackdrop stays "Fresh" because no arrangement has run.
    random.pushRoll(3, 8);
    layout.backdrop().Montretoi();
    EXPECT_TRUE(form3.backdrop.newstar[5].visible());
    EXPECT_EQ(form3.backdrop.newstar[5].left(), Length(Pixels {40}));
    EXPECT_EQ(layout.state().FirstBackdrop, "Fresh");
    EXPECT_EQ(random.left(), 0U);
}

struct DecorationDrawRow
{
    std::string_view name;
    int draw;
    // True for draws 1 and 2, false for 3 to 6. The rows take both sides of that border and the
    // two ends.
    bool hidden;
};

constexpr DecorationDrawRow kDecorationDrawRows[] {
    {"OneHides", 1, true},
    {"TwoHides", 2, true},
    {"ThreeArranges", 3, false},
    {"SixArranges", 6, false},
};

class LaterBackdropTest : public BackdropWindowTest,
                          public ::testing::WithParamInterface<DecorationDrawRow>
{ };

TEST_P(LaterBackdropTest, DrawHidesTheDecorationsOrArrangesThemAnew)
{
    const DecorationDrawRow& row = GetParam();
    endFirstBackdrop();
    // Arranging moves slots without showing or hiding them, so the six shown here are still six
    // afterwards, while hiding brings the count to 0.
    for (int slot = 1; slot <= 6; ++slot) {
        form3.backdrop.newstar[slot].setVisible(true);
    }
    // A place that Arrangement Two does not give slot 1. It stays at 500 if the decorations are
    // merely hidden and becomes 0 if they are arranged.
    form3.backdrop.newstar[1].move(Pixels {500}, Pixels {500});
    random.pushRoll(2, 10);
    random.pushRoll(row.draw, 6);
    // Only an arrangement draws on the die of twenty, so a hiding row must not queue this roll.
    if (!row.hidden) {
        random.pushRoll(2, 20);
    }
    layout.backdrop().Montretoi();
    EXPECT_EQ(shownDecorations(form3.backdrop.newstar), row.hidden ? 0 : 6);
    // Arrangement Two puts slot 1 on the left edge.
    EXPECT_EQ(form3.backdrop.newstar[1].left(), Length(Pixels {row.hidden ? 500 : 0}));
    EXPECT_EQ(random.left(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LaterBackdropTest, ::testing::ValuesIn(kDecorationDrawRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// Hides ten revealed decorations in the middle of a cycle and checks that the cycle keeps its
// count: the next step shows slot 11, and slots 1 to 10 stay hidden.
TEST_F(BackdropWindowTest, HiddenDecorationsComeBackOnlyAsTheCycleRevealsThem)
{
    fixtures::PlanScript plan;
    // Draw 8 gives steps of 80 ms. The first 500 ms run up to the tick that plans, and ten steps
    // then take 800 ms.
    plan.intervalDraw = 8;
    scriptPlan(plan);
    layout.decorations().switchTimerOn();
    scheduler.advance(std::chrono::milliseconds(500));
    scheduler.advance(std::chrono::milliseconds(10 * 80));
    ASSERT_EQ(shownDecorations(form3.backdrop.newstar), 10);

    // Ten faces without a call to endFirstBackdrop, since the plan's own arrangement has already
    // ended the first backdrop. The 2 on the die of six hides the decorations.
    random.pushRoll(2, 10);
    random.pushRoll(2, 6);
    layout.backdrop().Montretoi();
    EXPECT_EQ(shownDecorations(form3.backdrop.newstar), 0);
    scheduler.advance(std::chrono::milliseconds(80));
    EXPECT_EQ(shownDecorations(form3.backdrop.newstar), 1);
    EXPECT_TRUE(form3.backdrop.newstar[11].visible());
}

TEST_F(BackdropWindowTest, StaysBeneathAndAClickBringsTheStartWindowToTheFront)
{
    form1.show();
    form3.show();
    form3.bringToFront();
    // The desktop lists its windows from the bottom up, so front() is the lowest and back() the
    // topmost.
    ASSERT_EQ(desktop.windows().front(), &form3) << "the backdrop stays beneath the start window";
    // The order alone could not show that the click did anything if the start window was already
    // topmost, so the requests are counted as well.
    const std::uint64_t requests = form1.frontRequests();
    ASSERT_TRUE(forms::clickAt(form3, forms::Point {Pixels {300}, Pixels {5}}));
    EXPECT_EQ(desktop.windows().back(), &form1);
    EXPECT_EQ(form1.frontRequests(), requests + 1)
        << "the window system raises and activates it, wherever it put it meanwhile";
}

} // namespace
} // namespace corvandel::layout

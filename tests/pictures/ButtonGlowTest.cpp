// SPDX-License-Identifier: GPL-3.0-or-later
// The glow of a picture button and `ChoisiBtn`'s end of the start window's look.

#include "pictures/ButtonGlow.h"

#include "pictures/ButtonGlowRules.h"
#include "pictures/testing/SkinRig.h"
#include "support/ColourChecks.h"

#include <gtest/gtest.h>

#include <chrono>

namespace corvandel::pictures {
namespace {

using namespace std::chrono_literals;
using testing::SkinRig;

// The `ImgBtnz` element whose picture a button shows, 0 for none.
int elementShown(const forms::ControlArray<forms::Image>& frames, const forms::Image& button)
{
    // Runs over the array's own bounds and returns the lowest element that shares the button's
    // picture.
    for (int element = frames.firstIndex(); element <= frames.lastIndex(); ++element) {
        // The null check comes first, because an empty button would otherwise match an element
        // without a picture.
        if (button.picture() != nullptr && frames[element].picture() == button.picture()) {
            return element;
        }
    }
    return 0;
}

// Starts every test from the finished Gold skin, with two buttons bound under the names that
// startGlow takes.
class ButtonGlowTest : public ::testing::Test
{
protected:
    ButtonGlowTest()
    {
        rig.startUp(ColourSet::Gold);
        rig.skin.glow().bindGlowTarget("CribNow", rig.form1.options.ImgBegin, rig.form1);
        rig.skin.glow().bindGlowTarget("NewGame", rig.form1.table.ImgNewGame, rig.form1);
    }

    // Declared before the two references, which are initialised from it in the order of
    // declaration.
    SkinRig rig;
    const forms::Timer& timer = rig.frmPeriod.glow.TimerButonAnim;
    const forms::ControlArray<forms::Image>& frames = rig.frmPeriod.glow.ImgBtnz;
};

// Follows one glow from start to stop while a second button asks for its own.
TEST_F(ButtonGlowTest, OneGlowAtATimeThenTheStillPictureComesBack)
{
    ButtonGlow& glow = rig.skin.glow();
    // Read from the state, so the test holds for whichever Gold style the start-up drew. The
    // dereference relies on the start-up having set a known style.
    const GlowFamily family = *glowFamilyOf(rig.skin.state().ButtonGlowStyle);
    // A copy of the pointer and not a reference, which would follow the button to a new picture
    // and make the later comparison meaningless.
    const forms::PicturePtr stillOnceMore = rig.form1.table.ImgNewGame.picture();

    glow.startGlow("CribNow");
    EXPECT_TRUE(timer.running());
    // A start during a running glow is dropped and not queued: the target remains the first button
    // and the second keeps its still picture.
    glow.startGlow("NewGame");
    EXPECT_EQ(rig.skin.state().GlowTarget, "CribNow");
    for (int tick = 0; tick < 6; ++tick) {
        // Time moves only by this call, so the timer's ticks run inside it and the test does not
        // wait.
        rig.scheduler.advance(140ms);
        const int shown = elementShown(frames, rig.form1.options.ImgBegin);
        EXPECT_GE(shown, family.lo);
        EXPECT_LE(shown, family.hi);
    }
    EXPECT_EQ(rig.form1.table.ImgNewGame.picture(), stillOnceMore);

    // Stopping puts the style's still picture back, stops the timer and sets mode and target to
    // NA.
    glow.stopGlow(rig.form1.options.ImgBegin);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(rig.skin.state().GlowMode, "NA");
    EXPECT_EQ(rig.skin.state().GlowTarget, "NA");
    EXPECT_EQ(elementShown(frames, rig.form1.options.ImgBegin), rig.skin.state().ButtonGlowBase);
}

// Gives the button a glow frame by hand. A stop that restored the still picture without a running
// glow would replace it.
TEST_F(ButtonGlowTest, AStopWithoutAGlowChangesNothing)
{
    forms::Image& onceMore = rig.form1.table.ImgNewGame;
    onceMore.setPicture(frames[40].picture());
    rig.skin.glow().stopGlow(onceMore);
    EXPECT_EQ(onceMore.picture(), frames[40].picture());
    EXPECT_FALSE(timer.running());
}

// The timer and the frames belong to frmPeriod. With that window unloaded the start is refused
// before a target is noted, so the target is still empty and not NA, as it would be after a stop.
TEST_F(ButtonGlowTest, AGlowNeedsTheUtilityWindow)
{
    rig.frmPeriod.unload();
    rig.skin.glow().startGlow("CribNow");
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(rig.skin.state().GlowTarget, "");
}

TEST_F(ButtonGlowTest, StartupEndsWithTheStartWindowInTheSkinsLook)
{
    const SkinState& state = rig.skin.state();
    const windows::Form1Start& start = rig.form1.start;
    // Every Gold style rests on 39, so the number holds whatever style was drawn.
    EXPECT_EQ(state.ButtonGlowBase, 39);
    EXPECT_EQ(elementShown(frames, rig.form1.options.ImgBegin), 39);
    EXPECT_EQ(start.ImgLtsPlay.picture(), rig.form1.options.ImgBegin.picture());
    EXPECT_EQ(rig.form1.table.ImgNewGame.picture(), rig.form1.options.ImgBegin.picture());
    EXPECT_EQ(start.ImgTop.picture(), start.ImgBottom.picture());
    EXPECT_EQ(start.ImgCloseWndw.picture(), rig.form1.layout.ImgXoutA.picture());
    EXPECT_EQ(start.ImgIcoTtl.picture(), state.SkinButtonPicture);
    // Label colours are checked through showsOrStandsIn, which also admits a colour standing in
    // for the wanted one. The border of Shape3 below must match exactly.
    EXPECT_PRED2(
        corvandel::testing::showsOrStandsIn, start.LblLtsPlay.foreColor(), state.SkinTextColour);
    EXPECT_PRED2(corvandel::testing::showsOrStandsIn,
        start.Lbl1Right.foreColor(),
        state.derived.StartTextColour);
    EXPECT_EQ(start.Shape3.borderColor(), state.derived.StartTextColour);
}

// Without a start-up there is no style. The ticks then find no family, leave the button empty and
// keep resetting the frame to 1.
TEST(ButtonGlowNoSkinTest, AGlowWithoutAStyleDrawsNothing)
{
    SkinRig rig;
    forms::Image& begin = rig.form1.options.ImgBegin;
    rig.skin.glow().bindGlowTarget("CribNow", begin, rig.form1);
    rig.skin.glow().startGlow("CribNow");
    rig.scheduler.advance(700ms);
    EXPECT_EQ(begin.picture(), nullptr);
    EXPECT_EQ(rig.skin.state().GlowFrame, 1);
}

} // namespace
} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartPanel.h"

#include "forms/Input.h"
#include "shell/StartupRig.h"

#include <gtest/gtest.h>

#include <chrono>

namespace corvandel::shell {
namespace {

using namespace std::chrono_literals;
using testing::StartupRig;

// Clicks and moves the mouse through the start window on a rig that builds the program's windows
// and a virtual clock afresh for each test. Agreeing must swap the terms for the play button if
// the screen is high enough, and every way out must unload the windows and end the program once.
// Further tests cover close requests from the window system, input before the start-up is over,
// and the marks that follow the pointer. A test calls startUp to get a usable window, or launch
// and advanceTo to stop while it is still starting.
bool playButtonShown(StartupRig& rig)
{
    // The button is a picture with a label over it, and it counts as shown only when both are
    // visible.
    return rig.form1.start.ImgLtsPlay.visible() && rig.form1.start.LblLtsPlay.visible();
}

TEST(StartPanelTest, AgreeingShowsThePlayButton)
{
    StartupRig rig;
    rig.startUp();
    ASSERT_TRUE(forms::click(rig.form1.start.Option1Agree));

    const windows::Form1Start& start = rig.form1.start;
    EXPECT_EQ(rig.services.mainWindowMode, "Agree");
    EXPECT_FALSE(start.Frame1.visible());
    EXPECT_TRUE(playButtonShown(rig));
    // The label has to stay within the picture: the picture runs from 188 to 188 + 31 = 219 pixels
    // down, the label from 195 to 195 + 18 = 213.
    EXPECT_EQ(start.ImgLtsPlay.left().pixels().value, 122);
    EXPECT_EQ(start.ImgLtsPlay.top().pixels().value, 188);
    EXPECT_EQ(start.ImgLtsPlay.height().pixels().value, 31);
    EXPECT_EQ(start.LblLtsPlay.left().pixels().value, 126);
    EXPECT_EQ(start.LblLtsPlay.top().pixels().value, 195);
    EXPECT_EQ(start.LblLtsPlay.height().pixels().value, 18);
    EXPECT_EQ(rig.form1.height().twips().value, 3460);
    // A visible label may still be covered or lie outside the window, so this asks for a point
    // where the mouse can really reach it.
    EXPECT_TRUE(forms::reachablePoint(start.LblLtsPlay).has_value());
}

TEST(StartPanelTest, AgreeingOnAScreenOfEnoughHeightNeverMeasuresAgain)
{
    StartupRig rig;
    rig.startUp();
    // The screen shrinks to 500 after the start, a height that would be refused if it were
    // measured now. The 768 taken at start-up was enough, so that figure stands.
    rig.setScreen({800, 500});
    ASSERT_TRUE(forms::click(rig.form1.start.Option1Agree));
    EXPECT_TRUE(playButtonShown(rig));
    EXPECT_EQ(rig.state.StartHeightPx, 768);
}

struct AgreeRefusalRow
{
    const char* name;
    bool french;
    const char* title;
};

// The titles write "8oo" with two letters o, and the comparison is exact, so a row must match the
// panel's text letter for letter.
constexpr AgreeRefusalRow kRefusals[] = {
    {"English", false, "Resize your Screen size 8oo x 600 minimum"},
    {"French", true, "Faire Redimension d'Écran 8oo x 600 minimum"},
};

class SmallScreenTest : public ::testing::TestWithParam<AgreeRefusalRow>
{ };

TEST_P(SmallScreenTest, AgreeingIsRefusedUntilTheScreenIsSixHundredHigh)
{
    const AgreeRefusalRow& row = GetParam();
    // 599 is one pixel under the limit and 600, set later, is just on it. The width stays the
    // same, so the height alone decides.
    StartupRig rig({800, 599});
    rig.startUp();
    if (row.french) {
        // Switches the language as a player would, through the link, so the title must follow the
        // language chosen on the panel.
        ASSERT_TRUE(forms::click(rig.form1.start.LblTranslate));
    }
    ASSERT_TRUE(forms::click(rig.form1.start.Option1Agree));
    EXPECT_EQ(rig.form1.start.LblPeriodTtl.caption(), row.title);
    // The mode becomes "Agree" even when the screen is refused. Code that needs to know whether
    // play can start cannot go by the mode alone.
    EXPECT_EQ(rig.services.mainWindowMode, "Agree");
    EXPECT_TRUE(rig.form1.start.Frame1.visible());
    EXPECT_FALSE(playButtonShown(rig));
    EXPECT_EQ(rig.form1.height().twips().value, 3760);

    rig.setScreen({800, 600});
    ASSERT_TRUE(forms::click(rig.form1.start.Option1Agree));
    // After a refusal the next click measures the screen again, so 599 gives way to 600. With a
    // height that was enough from the start, no second measurement is made.
    EXPECT_EQ(rig.state.StartHeightPx, 600);
    EXPECT_FALSE(rig.form1.start.Frame1.visible());
    EXPECT_TRUE(playButtonShown(rig));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SmallScreenTest, ::testing::ValuesIn(kRefusals), [](const auto& info) {
        return std::string(info.param.name);
    });

// The ways out of the start window: each quits at once. The window system's close of the main
// window or of the backdrop does what the start window's close box does.
struct QuitRow
{
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and get
    // the rig as their argument.
    void (*quit)(StartupRig&);
};

const QuitRow kQuits[] = {
    {"Disagree", [](StartupRig& r) { EXPECT_TRUE(forms::click(r.form1.start.Option2Disagree)); }},
    {"CloseBox", [](StartupRig& r) { EXPECT_TRUE(forms::click(r.form1.start.ImgCloseWndw)); }},
    {"WindowSystemCloseOfTheStartWindow", [](StartupRig& r) { r.form1.requestClose(); }},
    {"WindowSystemCloseAfterAgreeing",
        [](StartupRig& r) {
            // Once the player has agreed, the terms are hidden and the play button shows; a close
            // request must still quit from there.
            EXPECT_TRUE(forms::click(r.form1.start.Option1Agree));
            r.form1.requestClose();
        }},
    {"WindowSystemCloseOfTheBackdrop", [](StartupRig& r) { r.form3.requestClose(); }},
};

class QuitAtOnceTest : public ::testing::TestWithParam<QuitRow>
{ };

TEST_P(QuitAtOnceTest, UnloadsEveryWindowAndEndsTheProgram)
{
    StartupRig rig;
    rig.startUp();
    GetParam().quit(rig);
    EXPECT_EQ(rig.state.QuitAllFlag, "QuitAll");
    // Exactly one end: unloading several windows in a row must not end the program again for each
    // of them.
    EXPECT_EQ(rig.services.programEnds, 1);
    EXPECT_FALSE(rig.form1.loaded());
    EXPECT_FALSE(rig.frmPeriod.loaded());
    EXPECT_FALSE(rig.form3.loaded());
    EXPECT_FALSE(rig.formClient.loaded());
    EXPECT_FALSE(rig.formServer.loaded());
    EXPECT_FALSE(rig.formUpdate.loaded());
    // The end of the program takes the panel window down last, closing the music device.
    EXPECT_FALSE(rig.form2.loaded());
    EXPECT_EQ(rig.services.musicCloses, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, QuitAtOnceTest, ::testing::ValuesIn(kQuits), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(StartPanelTest, QuitUnloadsTheUpdaterWhenItIsLoaded)
{
    StartupRig rig;
    rig.startUp();
    // A window that was never loaded also reports that it is not loaded, so the count is what
    // proves that the quit unloaded it, and did so once.
    int updaterUnloads = 0;
    rig.formUpdate.onUnload = [&] { ++updaterUnloads; };
    rig.formUpdate.load();
    ASSERT_TRUE(forms::click(rig.form1.start.Option2Disagree));
    EXPECT_EQ(updaterUnloads, 1);
    EXPECT_FALSE(rig.formUpdate.loaded());
}

// The window system's close of a window with a close box of its own clicks that box, once
// it shows; the program goes on.
struct OwnCloseBoxRow
{
    const char* name;
    // Each test builds its own rig, so the table cannot hold the windows themselves. It holds
    // functions that find them in the rig they are given.
    forms::Window& (*window)(StartupRig&);
    forms::Control& (*closeBox)(StartupRig&);
    void (*show)(StartupRig&);
};

// The return types are written out because a lambda would otherwise return by value, and these
// must hand back the rig's own window and control.
const OwnCloseBoxRow kOwnCloseBoxes[] = {
    {"UpdateWindow",
        [](StartupRig& r) -> forms::Window& { return r.formUpdate; },
        [](StartupRig& r) -> forms::Control& { return r.formUpdate.ImgCloseWndw; },
        [](StartupRig& r) { r.formUpdate.show(); }},
    {"OwnPictureChooser",
        [](StartupRig& r) -> forms::Window& { return r.form2; },
        [](StartupRig& r) -> forms::Control& { return r.form2.chooser.ImgHidePuzz; },
        [](StartupRig& r) {
            // The close box sits in this frame, so showing the window alone would not be enough
            // for the box to take input.
            r.form2.chooser.FramePuzzleOps.setVisible(true);
            r.form2.show();
        }},
};

class OwnCloseBoxTest : public ::testing::TestWithParam<OwnCloseBoxRow>
{ };

TEST_P(OwnCloseBoxTest, WindowSystemCloseClicksTheCloseBoxOnceItShows)
{
    const OwnCloseBoxRow& row = GetParam();
    StartupRig rig;
    rig.startUp();
    int clicks = 0;
    // The counter takes the place of the box's handler, so the test sees only whether the close
    // request turns into a click, not what the click would do.
    row.closeBox(rig).onClick = [&] { ++clicks; };

    // The window is not showing yet, so the request must not reach a box the player cannot see.
    row.window(rig).requestClose();
    EXPECT_EQ(clicks, 0);

    row.show(rig);
    ASSERT_TRUE(row.closeBox(rig).receivesInput());
    row.window(rig).requestClose();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(row.window(rig).loaded());
    EXPECT_EQ(rig.services.programEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OwnCloseBoxTest, ::testing::ValuesIn(kOwnCloseBoxes), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(StartPanelTest, UtilityWindowStaysLoadedOutsideTheQuit)
{
    StartupRig rig;
    rig.startUp();
    // The window refuses to unload while no quit is under way, and the result says so. During a
    // quit it does go, as the tests of the ways out check.
    EXPECT_FALSE(rig.frmPeriod.unload());
    EXPECT_TRUE(rig.frmPeriod.loaded());
}

TEST(StartPanelTest, WindowSystemCloseBeforeTheStartUpIsOverChangesNothing)
{
    StartupRig rig;
    rig.script({});
    rig.launch();
    rig.advanceTo(24999ms);
    // Without this, the test could pass just because there was no window to close yet.
    ASSERT_TRUE(rig.form1.visible());
    rig.form1.requestClose();
    EXPECT_EQ(rig.services.programEnds, 0);
    EXPECT_TRUE(rig.form1.loaded());
    EXPECT_TRUE(rig.form1.visible());
}

TEST(StartPanelTest, StartWindowTakesNoClickBeforeTheStartUpIsOver)
{
    StartupRig rig;
    rig.script({});
    rig.launch();
    rig.advanceTo(24999ms);
    ASSERT_TRUE(rig.form1.visible());
    EXPECT_FALSE(forms::click(rig.form1.start.Option1Agree));
    EXPECT_FALSE(forms::click(rig.form1.start.Option2Disagree));
    EXPECT_EQ(rig.services.mainWindowMode, "");
    EXPECT_EQ(rig.services.programEnds, 0);
}

// Where the pointer passes, in order, and what is then italic or bold.
enum class Spot
{
    Agree,
    Disagree,
    Link,
    PanelBackground,
};

struct HoverRow
{
    const char* name;
    // Copies of a row share the same array of spots, which lives as long as the static table. A
    // row made from a local list would be left with a dangling path.
    std::initializer_list<Spot> path;
    bool agreeItalic;
    bool disagreeItalic;
    bool linkBold;
};

// The link treats the two choices differently: passing onto it clears Disagree but leaves Agree
// italic. So "Agree, Link" ends with italic and bold together, while "Disagree, Link" ends with
// bold alone. Only the panel background clears everything.
const HoverRow kHovers[] = {
    {"AgreeAlone", {Spot::Agree}, true, false, false},
    {"AgreeThenDisagree", {Spot::Agree, Spot::Disagree}, false, true, false},
    {"DisagreeThenAgree", {Spot::Disagree, Spot::Agree}, true, false, false},
    {"LinkAlone", {Spot::Link}, false, false, true},
    {"DisagreeThenLink", {Spot::Disagree, Spot::Link}, false, false, true},
    {"LinkThenDisagree", {Spot::Link, Spot::Disagree}, false, true, false},
    {"AgreeThenLinkKeepsAgree", {Spot::Agree, Spot::Link}, true, false, true},
    {"BackgroundUndoesAll", {Spot::Agree, Spot::Link, Spot::PanelBackground}, false, false, false},
};

class StartPanelHoverTest : public ::testing::TestWithParam<HoverRow>
{ };

TEST_P(StartPanelHoverTest, MarksTheChoiceUnderThePointer)
{
    const HoverRow& row = GetParam();
    StartupRig rig;
    rig.startUp();
    windows::Form1Start& start = rig.form1.start;
    for (const Spot spot : row.path) {
        switch (spot) {
        case Spot::Agree:
            ASSERT_TRUE(forms::moveMouse(start.Option1Agree));
            break;
        case Spot::Disagree:
            ASSERT_TRUE(forms::moveMouse(start.Option2Disagree));
            break;
        case Spot::Link:
            ASSERT_TRUE(forms::moveMouse(start.LblTranslate));
            break;
        case Spot::PanelBackground:
            ASSERT_TRUE(forms::moveMouse(start.Image2));
            break;
        }
    }
    // The marks are read once, after the whole path, so each row tells what the last move left of
    // the earlier ones.
    EXPECT_EQ(start.Option1Agree.font().italic, row.agreeItalic);
    EXPECT_EQ(start.Option2Disagree.font().italic, row.disagreeItalic);
    EXPECT_EQ(start.LblTranslate.font().bold, row.linkBold);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StartPanelHoverTest, ::testing::ValuesIn(kHovers), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(StartPanelTest, CloseBoxShowsItsHoverPictureUntilThePointerMovesOn)
{
    StartupRig rig;
    rig.startUp();
    windows::Form1Start& start = rig.form1.start;
    const forms::PicturePtr rest = rig.form1.layout.ImgXoutA.picture();
    const forms::PicturePtr hover = rig.form1.layout.ImgXoutB.picture();
    // The two pictures must exist and differ, or the checks below would hold even if the box never
    // changed.
    ASSERT_NE(rest, nullptr);
    ASSERT_NE(hover, rest);
    EXPECT_EQ(start.ImgCloseWndw.picture(), rest);

    ASSERT_TRUE(forms::moveMouse(start.ImgCloseWndw));
    EXPECT_EQ(start.ImgCloseWndw.picture(), hover);
    // The box goes back to its resting picture because another control gets the mouse move, so the
    // pointer has to land on something that handles it.
    ASSERT_TRUE(forms::moveMouse(start.LblPeriodTtl));
    EXPECT_EQ(start.ImgCloseWndw.picture(), rest);
}

TEST(StartPanelTest, TextBoxesPutTheTermsOptionsBackToRest)
{
    StartupRig rig;
    rig.startUp();
    windows::Form1Start& start = rig.form1.start;
    ASSERT_TRUE(forms::moveMouse(start.Option2Disagree));
    // Confirms that the italic was on, so that finding it off after the move over the text box
    // means something.
    ASSERT_TRUE(start.Option2Disagree.font().italic);
    ASSERT_TRUE(forms::moveMouse(start.Lbl1Right));
    EXPECT_FALSE(start.Option2Disagree.font().italic);
    EXPECT_FALSE(start.Option1Agree.font().italic);
}

} // namespace
} // namespace corvandel::shell

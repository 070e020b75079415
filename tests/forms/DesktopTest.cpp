// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Desktop.h"

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Input.h"
#include "forms/Label.h"
#include "forms/Scheduler.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::forms {
namespace {

using namespace literals;
using namespace std::chrono_literals;

// A twips window with a frame holding a label, a label beside it, and a second window.
class DesktopFixture
{
public:
    // Places the controls and makes every click leave its receiver's name in `clicks`. A control's
    // position counts from its parent, so inner's 300 lies at 1800 in the main window. The dialog
    // is left unshown for the tests that need it.
    DesktopFixture()
    {
        main.move(0_tw, 0_tw, 9000_tw, 6000_tw);
        frame.move(1500_tw, 1500_tw, 3000_tw, 3000_tw);
        inner.move(300_tw, 300_tw, 900_tw, 600_tw);
        plain.move(6000_tw, 300_tw, 900_tw, 600_tw);
        dialog.move(0_tw, 0_tw, 3000_tw, 2000_tw);
        dialogButton.move(150_tw, 150_tw, 900_tw, 600_tw);
        for (Control* control :
            std::initializer_list<Control*> {&frame, &inner, &plain, &dialogButton}) {
            // The pointer is captured by value because the loop variable changes. The handlers
            // also hold this fixture's address, so it must stay where it was built.
            control->onClick = [this, control] { clicks.push_back(control->name()); };
        }
        main.onClick = [this] { clicks.push_back("main"); };
        dialog.onClick = [this] { clicks.push_back("dialog"); };
        main.show();
    }

    // Declaration order is construction order: the scheduler takes the clock, the desktop takes
    // the scheduler, and each control takes its parent. Destruction runs the other way, so
    // children go before their parents.
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window main {desktop, "main", ScaleMode::Twips};
    Frame frame {main, "frame"};
    Label inner {frame, "inner"};
    Label plain {main, "plain"};
    Window dialog {desktop, "dialog", ScaleMode::Twips};
    Label dialogButton {dialog, "dialogButton"};
    std::vector<std::string> clicks;
};

// The one change made to the fixture before the click of a gating row.
enum class Setup
{
    None,
    DisableWindow,
    DisableFrame,
    HideFrame,
    HideInner,
    DisableInner,
    ShowDialogModally,
    CoverInnerWithShape,
    // The frame answers while its window is disabled (a way out of a busy program).
    DisableWindowFrameAnswers,
    ShowDialogModallyFrameAnswers,
};

struct GatingRow
{
    std::string_view name;
    Setup setup;
    // The window point clicked, in twips.
    int x;
    int y;
    // Who takes the Click; "" for nobody.
    std::string_view receiver;
    // Whether the inner label could be clicked anywhere.
    bool innerReachable;
};

// The inner label's middle is at 1500 + 300 + 450, 1500 + 300 + 300.
constexpr int kInnerX = 2250;
constexpr int kInnerY = 2100;

// Hiding and disabling differ: a hidden label leaves the click to the frame behind it, while a
// disabled one passes it to the window, past the frame. The last column does not depend on the
// clicked point, so a row may expect no receiver and still have a reachable label.
constexpr std::array kGatingRows {
    GatingRow {"EnabledControlTakesTheClick", Setup::None, kInnerX, kInnerY, "inner", true},
    GatingRow {"DisabledWindowTakesNothing", Setup::DisableWindow, kInnerX, kInnerY, "", false},
    GatingRow {
        "DisabledFrameShutsOutItsControls", Setup::DisableFrame, kInnerX, kInnerY, "main", false},
    GatingRow {"HiddenFrameHidesItsControls", Setup::HideFrame, kInnerX, kInnerY, "main", false},
    GatingRow {
        "HiddenControlLetsTheFrameTakeIt", Setup::HideInner, kInnerX, kInnerY, "frame", false},
    GatingRow {
        "DisabledControlPassesToTheWindow", Setup::DisableInner, kInnerX, kInnerY, "main", false},
    GatingRow {
        "ModalWindowShutsOutTheOthers", Setup::ShowDialogModally, kInnerX, kInnerY, "", false},
    GatingRow {
        "ShapeLetsThePointerThrough", Setup::CoverInnerWithShape, kInnerX, kInnerY, "inner", true},
    GatingRow {"BareWindowAreaGoesToTheWindow", Setup::None, 8000, 5000, "main", true},
    GatingRow {"AnsweringFrameTakesInputInADisabledWindow",
        Setup::DisableWindowFrameAnswers,
        kInnerX,
        kInnerY,
        "inner",
        true},
    GatingRow {"RestOfADisabledWindowStaysDeadBesideAnAnsweringFrame",
        Setup::DisableWindowFrameAnswers,
        8000,
        5000,
        "",
        true},
    GatingRow {"ModalWindowShutsOutAnAnsweringFrame",
        Setup::ShowDialogModallyFrameAnswers,
        kInnerX,
        kInnerY,
        "",
        false},
};

class InputGating : public ::testing::TestWithParam<GatingRow>
{
protected:
    DesktopFixture f;
};

TEST_P(InputGating, ClickReachesOnlyWhoMayTakeIt)
{
    const GatingRow& row = GetParam();
    // Built for every row but visible in only one. It fills the 3000 by 3000 frame and so lies
    // across the whole inner label.
    Shape cover(f.frame, "cover");
    cover.setVisible(row.setup == Setup::CoverInnerWithShape);
    cover.move(0_tw, 0_tw, 3000_tw, 3000_tw);
    switch (row.setup) {
    case Setup::None:
    case Setup::CoverInnerWithShape:
        // The cover's visibility was settled above, so neither case needs a further step.
        break;
    case Setup::DisableWindow:
        f.main.setEnabled(false);
        break;
    case Setup::DisableFrame:
        f.frame.setEnabled(false);
        break;
    case Setup::HideFrame:
        f.frame.setVisible(false);
        break;
    case Setup::HideInner:
        f.inner.setVisible(false);
        break;
    case Setup::DisableInner:
        f.inner.setEnabled(false);
        break;
    case Setup::ShowDialogModally:
        f.dialog.showModal(f.main, {});
        break;
    case Setup::DisableWindowFrameAnswers:
        // The answering flag is set on the frame before its window is disabled, so the frame
        // should stay open to input while the bare window does not.
        f.frame.setAnswersWhileWindowDisabled(true);
        f.main.setEnabled(false);
        break;
    case Setup::ShowDialogModallyFrameAnswers:
        // The same flag is set here, but a modal window is shown over it, and that must win.
        f.frame.setAnswersWhileWindowDisabled(true);
        f.dialog.showModal(f.main, {});
        break;
    }

    clickAt(f.main, Point {Twips {row.x}, Twips {row.y}});

    // The whole list is compared, so a second control that also took the click would fail the row
    // as surely as a wrong one.
    const std::vector<std::string> expected = row.receiver.empty()
        ? std::vector<std::string> {}
        : std::vector<std::string> {std::string(row.receiver)};
    EXPECT_EQ(f.clicks, expected);
    // Asked separately from the click, as this is about any point of the label and not just the
    // one clicked.
    EXPECT_EQ(reachablePoint(f.inner).has_value(), row.innerReachable);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, InputGating, ::testing::ValuesIn(kGatingRows), [](const auto& info) {
        return std::string(info.param.name);
    });

class DesktopTest : public ::testing::Test
{
protected:
    DesktopFixture f;
};

TEST_F(DesktopTest, ModalWindowTakesInputAndItsCloseRunsTheContinuationAfterTheHandler)
{
    std::vector<std::string> steps;
    // Replaces the fixture's recording handler. The window is hidden in the middle of the handler,
    // and the step recorded afterwards shows whether the continuation waited for the handler to
    // return.
    f.dialogButton.onClick = [&] {
        f.dialog.hide();
        steps.push_back("closing handler ends");
    };
    f.dialog.showModal(f.main, [&] { steps.push_back("after close"); });
    EXPECT_TRUE(f.dialog.isModal());
    // The main window is shut out while the dialog is modal, so no click can be delivered and the
    // helper returns false.
    EXPECT_FALSE(click(f.plain));

    EXPECT_TRUE(click(f.dialogButton));

    EXPECT_EQ(steps, (std::vector<std::string> {"closing handler ends", "after close"}));
    EXPECT_FALSE(f.dialog.isModal());
    // The same click that failed above works once the dialog has closed.
    EXPECT_TRUE(click(f.plain));
}

TEST_F(DesktopTest, ClosingAModalWindowOutsideAHandlerRunsTheContinuationAtOnce)
{
    int ran = 0;
    f.dialog.showModal(f.main, [&] { ++ran; });
    EXPECT_TRUE(f.dialog.unload());
    // No handler is running here, so there is nothing to wait for: the continuation has run by the
    // time unload returns.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(f.dialog.visible());
}

TEST_F(DesktopTest, ShowingAModalWindowAgainKeepsTheFirstContinuation)
{
    std::vector<std::string> ran;
    f.dialog.showModal(f.main, [&] { ran.push_back("first"); });
    // The window is already modal, so this call does not replace the continuation, and the second
    // one is dropped rather than queued.
    f.dialog.showModal(f.main, [&] { ran.push_back("second"); });
    f.dialog.hide();
    EXPECT_EQ(ran, (std::vector<std::string> {"first"}));
    // One hide is enough although showModal was called twice.
    EXPECT_EQ(f.desktop.modalWindow(), nullptr);
}

TEST_F(DesktopTest, NestedModalWindowsReturnInputInTurn)
{
    Window second(f.desktop, "second", ScaleMode::Twips);
    second.move(0_tw, 0_tw, 1000_tw, 1000_tw);
    f.dialog.showModal(f.main, {});
    // The dialog is itself modal and becomes the owner of the second window, so it is shut out in
    // turn.
    second.showModal(f.dialog, {});
    EXPECT_FALSE(click(f.dialogButton));
    second.hide();
    // Closing the inner window hands input back to the dialog.
    EXPECT_TRUE(click(f.dialogButton));
}

TEST_F(DesktopTest, ClickRunsDownUpClickAndDoubleClickAddsDblClickAndUp)
{
    std::vector<std::string> events;
    f.plain.onMouseDown = [&](const MouseEvent& e) {
        events.push_back("down");
        // Positions are relative to the control: the middle of a 900 by 600 label is 450, 300,
        // wherever the label stands in the window.
        EXPECT_EQ(e.position, (Point {450_tw, 300_tw}));
    };
    f.plain.onMouseUp = [&](const MouseEvent&) { events.push_back("up"); };
    f.plain.onClick = [&] { events.push_back("click"); };
    f.plain.onDblClick = [&] { events.push_back("dblclick"); };

    ASSERT_TRUE(doubleClick(f.plain));

    // The second press of a double click brings dblclick in place of another down and click, and
    // its release still brings an up.
    EXPECT_EQ(events, (std::vector<std::string> {"down", "up", "click", "dblclick", "up"}));
}

TEST_F(DesktopTest, ReleaseAwayFromThePressedControlGivesUpButNoClick)
{
    std::vector<std::string> events;
    f.plain.onMouseUp = [&](const MouseEvent&) { events.push_back("up"); };
    f.plain.onClick = [&] { events.push_back("click"); };
    // This is the middle of plain in window coordinates: 6000 + 450 and 300 + 300.
    f.desktop.pointerPress(f.main, Point {6450_tw, 600_tw}, MouseButton::Left);
    // The release is over bare window, yet the pressed control still gets its up. The click is
    // withheld because the pointer has left it.
    f.desktop.pointerRelease(f.main, Point {8000_tw, 5000_tw}, MouseButton::Left);
    EXPECT_EQ(events, (std::vector<std::string> {"up"}));
}

TEST_F(DesktopTest, RightButtonReachesMouseDownWithItsButton)
{
    std::vector<MouseButton> buttons;
    f.plain.onMouseDown = [&](const MouseEvent& e) { buttons.push_back(e.button); };
    ASSERT_TRUE(rightClick(f.plain));
    EXPECT_EQ(buttons, (std::vector<MouseButton> {MouseButton::Right}));
}

TEST_F(DesktopTest, MouseMoveGoesToTheControlUnderThePointer)
{
    std::vector<std::string> moves;
    f.plain.onMouseMove = [&](const MouseEvent& e) {
        moves.push_back("plain");
        // A move with nothing held down must report no button.
        EXPECT_EQ(e.button, MouseButton::None);
    };
    f.main.onMouseMove = [&](const MouseEvent&) { moves.push_back("main"); };
    ASSERT_TRUE(moveMouse(f.plain));
    ASSERT_TRUE(moveMouseAt(f.main, Point {8000_tw, 5000_tw}));
    EXPECT_EQ(moves, (std::vector<std::string> {"plain", "main"}));
}

TEST_F(DesktopTest, FrontmostOfTwoOverlappingLabelsTakesTheClick)
{
    // Same rectangle as plain but created later, so it starts in front and covers plain
    // completely.
    Label over(f.main, "over");
    over.move(6000_tw, 300_tw, 900_tw, 600_tw);
    over.onClick = [&] { f.clicks.push_back("over"); };
    // No point of plain can be hit, and the helper must not click the covering label instead: the
    // final list holds no "over".
    ASSERT_FALSE(click(f.plain));
    f.plain.bringToFront();
    ASSERT_TRUE(click(f.plain));
    EXPECT_EQ(f.clicks, (std::vector<std::string> {"plain"}));
}

TEST_F(DesktopTest, GraphicalControlsStayBelowAFrameWhateverTheirOrder)
{
    Label onTop(f.main, "onTop");
    // Exactly the frame's rectangle, so the point tested below lies under both.
    onTop.move(1500_tw, 1500_tw, 3000_tw, 3000_tw);
    // Brings the label forward among the graphical controls only; a frame and its contents stay
    // above them all.
    onTop.bringToFront();
    EXPECT_EQ(f.desktop.controlAt(f.main, Point {Twips {kInnerX}, Twips {kInnerY}}), &f.inner);
}

TEST_F(DesktopTest, ExceptionFromAHandlerStaysInsideIt)
{
    f.plain.onClick = [] { throw std::runtime_error("boom"); };
    // The exception must not escape to the caller, and the click that follows shows that input
    // still works afterwards.
    EXPECT_NO_THROW(click(f.plain));
    f.plain.onClick = [&] { f.clicks.push_back("after"); };
    EXPECT_TRUE(click(f.plain));
    EXPECT_EQ(f.clicks, (std::vector<std::string> {"after"}));
}

TEST_F(DesktopTest, PostedWorkInsideATimerTickRunsAfterTheTick)
{
    Timer timer(f.main, "t");
    std::vector<std::string> steps;
    timer.onTimer = [&] {
        // Stops the timer from inside its own tick, so the handler runs once.
        timer.setEnabled(false);
        // Queued rather than run on the spot: the work starts only after the handler has returned,
        // but still within the same advance call.
        f.desktop.post([&] { steps.push_back("posted"); });
        steps.push_back("tick ends");
    };
    timer.setInterval(100ms);
    f.scheduler.advance(100ms);
    EXPECT_EQ(steps, (std::vector<std::string> {"tick ends", "posted"}));
}

} // namespace
} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/OptionButton.h"

#include "forms/CheckBox.h"
#include "forms/Desktop.h"
#include "forms/Frame.h"
#include "forms/Input.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

// Clicks option buttons and a check box, or sets them by code, and checks their values and their
// click handlers. The fixture puts two option buttons directly in the window and a third in a
// frame, which makes two separate groups. Children are placed relative to their container, so the
// framed button lies at 3100 twips in the window, clear of the others.
class OptionButtonTest : public ::testing::Test
{
protected:
    OptionButtonTest()
    {
        window.move(0_tw, 0_tw, 6000_tw, 6000_tw);
        frame.move(3000_tw, 0_tw, 3000_tw, 3000_tw);
        first.move(0_tw, 0_tw, 1500_tw, 300_tw);
        second.move(0_tw, 600_tw, 1500_tw, 300_tw);
        framed.move(100_tw, 600_tw, 1500_tw, 300_tw);
        window.show();
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Twips};
    Frame frame {window, "frame"};
    OptionButton first {window, "first"};
    OptionButton second {window, "second"};
    OptionButton framed {frame, "framed"};
};

TEST_F(OptionButtonTest, ChoosingOneClearsTheOthersOfItsContainerOnly)
{
    // Chosen first, so that it has a value to lose if a choice in the window reached into the
    // frame.
    framed.setValue(true);
    ASSERT_TRUE(click(first));
    EXPECT_TRUE(first.value());
    ASSERT_TRUE(click(second));
    EXPECT_FALSE(first.value());
    EXPECT_TRUE(second.value());
    EXPECT_TRUE(framed.value());
}

TEST_F(OptionButtonTest, ChoosingByCodeRunsClick)
{
    int clicks = 0;
    second.onClick = [&] { ++clicks; };
    second.setValue(true);
    // The button is already chosen, so this call changes nothing and must not run the handler
    // again.
    second.setValue(true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OptionButtonTest, RightButtonDoesNotChoose)
{
    // The click does reach the button, which is why the helper answers true; only the choice must
    // stay as it was.
    ASSERT_TRUE(rightClick(first));
    EXPECT_FALSE(first.value());
}

TEST(CheckBox, ClickTogglesAndRunsClickOnEachChange)
{
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Twips};
    window.move(0_tw, 0_tw, 3000_tw, 3000_tw);
    CheckBox box(window, "box");
    box.move(0_tw, 0_tw, 1500_tw, 300_tw);
    std::vector<CheckState> seen;
    // Reads the value inside the handler, so the list also proves that the box has changed before
    // its handler runs.
    box.onClick = [&] { seen.push_back(box.value()); };
    window.show();

    ASSERT_TRUE(click(box));
    ASSERT_TRUE(click(box));
    // Two clicks have left the box unchecked, so setting it by code is a real change and adds the
    // third entry.
    box.setValue(CheckState::Checked);

    EXPECT_EQ(seen,
        (std::vector<CheckState> {
            CheckState::Checked, CheckState::Unchecked, CheckState::Checked}));
}

} // namespace
} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Input.h"

#include "forms/Desktop.h"
#include "forms/Label.h"
#include "forms/Scheduler.h"
#include "forms/TextBox.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

// Drives controls through simulated typing and clicking, and checks what reaches them. Each test
// gets a shown window with a text box across its top; tests that need labels put them at 600
// twips, below the box's 300. The input helpers answer whether the control took the input, so a
// refusal is checked by that answer as well as by the control's state.
class InputTest : public ::testing::Test
{
protected:
    InputTest()
    {
        window.move(0_tw, 0_tw, 6000_tw, 3000_tw);
        box.move(0_tw, 0_tw, 3000_tw, 300_tw);
        window.show();
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Twips};
    TextBox box {window, "TxtNamePlyr"};
};

TEST_F(InputTest, TypingAddsEachCharacterWithAChange)
{
    std::vector<std::string> seen;
    box.onChange = [&] { seen.push_back(box.text()); };
    // The handler reads the text while the typing runs, so three entries prove one change for each
    // character.
    ASSERT_TRUE(typeText(box, "Zoé"));
    EXPECT_EQ(seen, (std::vector<std::string> {"Z", "Zo", "Zoé"}));
}

TEST_F(InputTest, MaxLengthCutsTypingAndCodeAlike)
{
    box.setMaxLength(3);
    // Typing counts as taken even though the limit drops all but the first three characters.
    ASSERT_TRUE(typeText(box, "Annabelle"));
    EXPECT_EQ(box.text(), "Ann");
    // Each of these letters takes two bytes in UTF-8, so keeping three of them shows that the
    // limit counts characters, not bytes.
    box.setText("éèêë");
    EXPECT_EQ(box.text(), "éèê");
}

TEST_F(InputTest, LockedOrDisabledBoxTakesNoTyping)
{
    box.setLocked(true);
    EXPECT_FALSE(typeText(box, "x"));
    box.setLocked(false);
    box.setEnabled(false);
    EXPECT_FALSE(typeText(box, "x"));
    EXPECT_EQ(box.text(), "");
}

TEST_F(InputTest, ControlCoveredInTheMiddleIsClickedWhereItShows)
{
    Label wide(window, "wide");
    wide.move(0_tw, 600_tw, 3000_tw, 300_tw);
    Label middle(window, "middle");
    // Covers 1000 to 2000 of the wide label's 0 to 3000, so the wide label's centre at 1500 lies
    // under this one.
    middle.move(1000_tw, 600_tw, 1000_tw, 300_tw);
    int clicks = 0;
    wide.onClick = [&] { ++clicks; };
    // The unequal steps tell the labels apart: a click that landed here would leave 100 instead of
    // 1.
    middle.onClick = [&] { clicks += 100; };

    ASSERT_TRUE(click(wide));

    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, FullyCoveredControlCannotBeClicked)
{
    Label under(window, "under");
    under.move(0_tw, 600_tw, 1000_tw, 300_tw);
    Label over(window, "over");
    over.move(0_tw, 600_tw, 1000_tw, 300_tw);
    EXPECT_FALSE(click(under));
    EXPECT_TRUE(click(over));
}

TEST_F(InputTest, HiddenWindowTakesNoInput)
{
    Label label(window, "label");
    label.move(0_tw, 600_tw, 1000_tw, 300_tw);
    window.hide();
    EXPECT_FALSE(click(label));
    EXPECT_FALSE(clickAt(window, Point {100_tw, 100_tw}));
}

} // namespace
} // namespace corvandel::forms

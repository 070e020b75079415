// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TextBox.h"

#include "forms/CommandButton.h"
#include "forms/Desktop.h"
#include "forms/Input.h"
#include "forms/Label.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace corvandel::forms {
namespace {

using namespace literals;

// Checks how a text box guards the focus and how typed text changes what it holds. The first
// fixture shows a window with two boxes, a button and a label, and counts validations and clicks,
// so that a test can tell a refused move from one that was never tried. The second sets a
// selection directly and replaces it, row by row from a table.
class TextBoxTest : public ::testing::Test
{
protected:
    TextBoxTest()
    {
        window.move(0_tw, 0_tw, 6000_tw, 3000_tw);
        name.move(0_tw, 0_tw, 3000_tw, 300_tw);
        group.move(0_tw, 600_tw, 3000_tw, 300_tw);
        find.move(0_tw, 1200_tw, 1500_tw, 400_tw);
        label.move(3000_tw, 1200_tw, 1500_tw, 400_tw);
        // A name is required before the focus may leave the box.
        name.onValidate = [this] {
            // True refuses the move. An empty name or the prompt text therefore keeps the focus in
            // the box, and another text lets it go.
            ++validations;
            return name.text().empty() || name.text() == "Your Name Here";
        };
        find.onClick = [this] { ++findClicks; };
        window.show();
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "FormClient", ScaleMode::Twips};
    TextBox name {window, "TxtNamePlyr"};
    TextBox group {window, "TxtGroup"};
    CommandButton find {window, "btnFind"};
    Label label {window, "LblNamePlyr"};
    int validations = 0;
    int findClicks = 0;
};

TEST_F(TextBoxTest, RefusedValidateKeepsTheFocusAndStopsTheClick)
{
    ASSERT_TRUE(name.setFocus());
    // The click itself counts as delivered even though the box keeps the focus; what the refusal
    // stops is the button's handler.
    ASSERT_TRUE(click(find));
    EXPECT_EQ(findClicks, 0);
    EXPECT_TRUE(name.hasFocus());
    EXPECT_FALSE(typeText(group, "x"));

    ASSERT_TRUE(typeText(name, "Zoé"));
    ASSERT_TRUE(click(find));

    EXPECT_EQ(findClicks, 1);
    EXPECT_TRUE(find.hasFocus());
    // One validation each for the refused click, the refused typing into the other box and the
    // click that went through. Typing into the box that has the focus adds none.
    EXPECT_EQ(validations, 3);
}

TEST_F(TextBoxTest, ClickOnALabelLeavesTheFocusWhereItIs)
{
    ASSERT_TRUE(name.setFocus());
    ASSERT_TRUE(click(label));
    EXPECT_TRUE(name.hasFocus());
    // A label does not take the focus, so the box is never asked to give it up.
    EXPECT_EQ(validations, 0);
}

TEST_F(TextBoxTest, TypingReplacesTheWholeSelection)
{
    name.setText("Your Name Here");
    name.setSelStart(0);
    // A length past the end is cut to what the text holds, here 14 characters.
    name.setSelLength(999);
    EXPECT_EQ(name.selLength(), 14);

    ASSERT_TRUE(typeText(name, "Zoé"));

    EXPECT_EQ(name.text(), "Zoé");
    // The caret stands after the typed text and is counted in characters: the accented letter is
    // one, though it takes two bytes in UTF-8.
    EXPECT_EQ(name.selStart(), 3);
}

// Start, length and limit count characters, and a limit of 0 means none. In the last row, five
// characters less the three selected leave two, so three of the four typed ones fit.
struct SelectionRow
{
    std::string_view name;
    std::string_view start;
    int selStart;
    int selLength;
    std::string_view typed;
    int maxLength;
    std::string_view expected;
};

constexpr std::array kSelectionRows {
    SelectionRow {"InsertAtTheCaret", "Crbbage", 2, 0, "i", 0, "Cribbage"},
    SelectionRow {"ReplaceInTheMiddle", "Aces High", 5, 4, "Low", 0, "Aces Low"},
    SelectionRow {"AccentsCountAsOneCharacter", "éte", 1, 0, "t", 0, "étte"},
    SelectionRow {"MaxLengthCutsWhatIsTyped", "abc", 3, 0, "defg", 5, "abcde"},
    SelectionRow {"MaxLengthLeavesRoomForASelection", "abcde", 1, 3, "XYZW", 5, "aXYZe"},
};

// The window is never shown and the box never gets the focus: replacing a selection needs neither,
// unlike typing through the input helpers.
class TextBoxSelection : public ::testing::TestWithParam<SelectionRow>
{
protected:
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Twips};
    TextBox box {window, "box"};
};

TEST_P(TextBoxSelection, TypedTextTakesThePlaceOfTheSelection)
{
    const SelectionRow& row = GetParam();
    box.setText(std::string(row.start));
    box.setMaxLength(row.maxLength);
    box.setSelStart(row.selStart);
    box.setSelLength(row.selLength);
    box.replaceSelection(row.typed);
    EXPECT_EQ(box.text(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TextBox, TextBoxSelection, ::testing::ValuesIn(kSelectionRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::forms

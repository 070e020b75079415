// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/MessageBox.h"

#include "forms/Desktop.h"
#include "forms/Input.h"
#include "forms/Scheduler.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace corvandel::forms {
namespace {

using namespace literals;

// Opens modal message boxes over a main window, answers them by a click, a close request or a
// direct call, and checks what the continuation receives. The answer comes through a callback, not
// as a return value, so each test opens the box first and acts on it afterwards. The desktop's
// window list and its modal window tell whether the box is open or gone. Two tables pair each set
// of buttons with the answers expected of it.
struct AnswerRow
{
    std::string_view name;
    MessageButtons buttons;
    MessageAnswer clicked;
};

constexpr std::array kAnswerRows {
    AnswerRow {"YesButtonAnswersYes", MessageButtons::YesNo, MessageAnswer::Yes},
    AnswerRow {"NoButtonAnswersNo", MessageButtons::YesNo, MessageAnswer::No},
    AnswerRow {"OkButtonAnswersOk", MessageButtons::Ok, MessageAnswer::Ok},
};

class MessageBoxAnswers : public ::testing::TestWithParam<AnswerRow>
{
protected:
    MessageBoxAnswers()
    {
        main.move(0_tw, 0_tw, 6000_tw, 6000_tw);
        main.show();
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window main {desktop, "main", ScaleMode::Twips};
};

TEST_P(MessageBoxAnswers, ClickedButtonGivesItsAnswerOnceTheBoxHasClosed)
{
    const AnswerRow& row = GetParam();
    std::optional<MessageAnswer> answer;
    // Starts as true, so it can turn false only if the callback ran and found no modal window at
    // that moment.
    bool boxStillModal = true;
    // Returns while the box is still open, which lets the test look at it and click one of its
    // buttons.
    MessageBox& box = MessageBox::ask(main,
        "Error",
        "That File is not ready! Try again?",
        row.buttons,
        MessageIcon::Warning,
        [&](MessageAnswer given) {
            answer = given;
            boxStillModal = desktop.modalWindow() != nullptr;
        });
    EXPECT_EQ(desktop.modalWindow(), &box);
    EXPECT_EQ(box.caption(), "Error");
    EXPECT_FALSE(main.receivesInput());

    // Answering takes the box off the desktop, so the reference is not used after this.
    ASSERT_TRUE(click(box.button(row.clicked)));

    EXPECT_EQ(answer, row.clicked);
    EXPECT_FALSE(boxStillModal);
    EXPECT_EQ(desktop.windows().size(), 1U);
    EXPECT_TRUE(main.receivesInput());
}

INSTANTIATE_TEST_SUITE_P(
    MessageBox, MessageBoxAnswers, ::testing::ValuesIn(kAnswerRows), [](const auto& info) {
        return std::string(info.param.name);
    });

struct CloseRow
{
    std::string_view name;
    MessageButtons buttons;
    MessageAnswer answer;
};

// Closing without a button counts as the answer that declines or merely confirms: No for a
// question, Ok for a notice.
constexpr std::array kCloseRows {
    CloseRow {"QuestionAnswersNo", MessageButtons::YesNo, MessageAnswer::No},
    CloseRow {"NoticeAnswersOk", MessageButtons::Ok, MessageAnswer::Ok},
};

class MessageBoxClosed : public ::testing::TestWithParam<CloseRow>
{ };

TEST_P(MessageBoxClosed, WindowSystemCloseAnswersWithTheWayOutOfTheBox)
{
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window main {desktop, "main", ScaleMode::Twips};
    main.show();
    std::optional<MessageAnswer> answer;
    MessageBox& box = MessageBox::ask(main,
        "Note",
        "Statistics will not be kept.",
        GetParam().buttons,
        MessageIcon::Information,
        [&](MessageAnswer given) { answer = given; });
    // Stands in for the user closing the window by its frame; no button is clicked.
    box.requestClose();
    EXPECT_EQ(answer, GetParam().answer);
    EXPECT_EQ(desktop.windows().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    MessageBox, MessageBoxClosed, ::testing::ValuesIn(kCloseRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(MessageBox, AnsweringAgainAsksAnewFromTheContinuation)
{
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window main {desktop, "main", ScaleMode::Twips};
    main.show();
    int asked = 0;
    // Declared before it is given its body, so that the lambda can refer to it and call it again
    // from the answer. It must outlive the boxes, whose callbacks hold references to it.
    std::function<void()> askAgain;
    askAgain = [&] {
        ++asked;
        MessageBox::ask(main,
            "Error",
            "Try again?",
            MessageButtons::YesNo,
            MessageIcon::Warning,
            [&](MessageAnswer answer) {
                if (answer == MessageAnswer::Yes) {
                    askAgain();
                }
            });
    };
    askAgain();
    // The cast gives null both when no window is modal and when the modal one is no message box,
    // so the check below covers both.
    auto* first = dynamic_cast<MessageBox*>(desktop.modalWindow());
    ASSERT_NE(first, nullptr);
    // Runs the continuation, which opens the second box before this call returns. The first box is
    // not touched again; the second is looked up afresh.
    first->answer(MessageAnswer::Yes);
    auto* second = dynamic_cast<MessageBox*>(desktop.modalWindow());
    ASSERT_NE(second, nullptr);
    second->answer(MessageAnswer::No);
    // One call from the test and one from the Yes; the No ends the chain.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(desktop.modalWindow(), nullptr);
    EXPECT_EQ(desktop.windows().size(), 1U);
}

} // namespace
} // namespace corvandel::forms

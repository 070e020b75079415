// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small modal question window: a text, an icon and OK or Yes and No. Nothing waits for the
// answer: it goes to a continuation once the box has closed. The desktop owns the box while it
// is open.

#include "forms/CommandButton.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "forms/Window.h"

#include <functional>
#include <string>

namespace corvandel::forms {

enum class MessageButtons
{
    Ok,
    YesNo,
};

enum class MessageIcon
{
    None,
    Information,
    Warning,
    Critical,
};

enum class MessageAnswer
{
    Ok,
    Yes,
    No,
};

class MessageBox : public Window
{
public:
    using AnswerHandler = std::function<void(MessageAnswer)>;

    MessageBox(Desktop& desktop,
        std::string title,
        std::string text,
        MessageButtons buttons,
        MessageIcon icon,
        AnswerHandler afterAnswer);

    // Opens a box modally over `owner` (the window that asks), centred on the screen.
    static MessageBox& ask(Window& owner,
        std::string title,
        std::string text,
        MessageButtons buttons,
        MessageIcon icon,
        AnswerHandler afterAnswer);

    const std::string& text() const { return m_message.caption(); }
    MessageButtons buttons() const { return m_buttons; }
    MessageIcon icon() const { return m_icon; }
    // The button that gives an answer (Yes and OK share the first button).
    CommandButton& button(MessageAnswer answer);

    // Closes the box with an answer, as a click on its button does.
    void answer(MessageAnswer answer);

private:
    MessageButtons m_buttons;
    MessageIcon m_icon;
    AnswerHandler m_afterAnswer;
    Shape m_iconShape;
    Label m_iconMark;
    Label m_message;
    CommandButton m_first;
    CommandButton m_second;
};

} // namespace corvandel::forms

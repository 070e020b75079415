// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/MessageBox.h"

#include "forms/Desktop.h"
#include "forms/TextWrap.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace corvandel::forms {

namespace {

// Builds, shows and closes a modal question window. The constructor measures the wrapped text
// first and derives the button row and the window size from it. ask() hands the box to the desktop
// and shows it. Button clicks and a close request all end in answer(), which hides the box and
// queues two steps: the continuation, then the release of the box.
constexpr int kMargin = 12;
constexpr int kIconSide = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
constexpr int kMaxTextWidth = 400;

// None shares the blue of Information, but the constructor hides the icon in that case, so the
// colour is not seen.
Colour iconColour(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return rgb(255, 204, 0);
    case MessageIcon::Critical:
        return rgb(204, 0, 0);
    case MessageIcon::Information:
    case MessageIcon::None:
        break;
    }
    return rgb(0, 84, 170);
}

} // namespace

MessageBox::MessageBox(Desktop& desktop,
    std::string title,
    std::string text,
    MessageButtons buttons,
    MessageIcon icon,
    AnswerHandler afterAnswer)
    : Window(desktop, "MessageBox", ScaleMode::Pixels)
    , m_buttons(buttons)
    , m_icon(icon)
    , m_afterAnswer(std::move(afterAnswer))
    , m_iconShape(*this, "icon")
    , m_iconMark(*this, "iconMark")
    , m_message(*this, "message")
    , m_first(*this, buttons == MessageButtons::Ok ? "OK" : "Yes")
    , m_second(*this, "No")
{
    using namespace literals;
    setCaption(std::move(title));
    setShowInTaskbar(false);

    const bool hasIcon = icon != MessageIcon::None;
    m_iconShape.setVisible(hasIcon);
    m_iconMark.setVisible(hasIcon);
    m_iconShape.setShape(ShapeKind::Circle);
    m_iconShape.setFillStyle(FillStyle::Solid);
    m_iconShape.setFillColor(iconColour(icon));
    m_iconShape.move(Pixels {kMargin}, Pixels {kMargin}, Pixels {kIconSide}, Pixels {kIconSide});
    m_iconMark.setBackStyle(BackStyle::Transparent);
    m_iconMark.setAlignment(Alignment::Center);
    m_iconMark.setFont(Font {"Arial", 16, true, false, false});
    // Black stands out on the yellow warning disc; the red and blue discs take a white mark.
    m_iconMark.setForeColor(icon == MessageIcon::Warning ? colours::kBlack : colours::kWhite);
    m_iconMark.setCaption(icon == MessageIcon::Information ? "i" : "!");
    m_iconMark.move(
        Pixels {kMargin}, Pixels {kMargin + 4}, Pixels {kIconSide}, Pixels {kIconSide - 4});

    // With an icon the text starts at 12 + 32 + 12 = 56, without one at the margin, 12.
    const int textLeft = kMargin + (hasIcon ? kIconSide + kMargin : 0);
    // The label breaks the text itself: the box takes the size of its lines.
    const QFontMetrics metrics(toQFont(m_message.font()));
    const QStringList lines = wrapText(QString::fromStdString(text), metrics, kMaxTextWidth);
    // Starting at 1 keeps the width positive when there are no lines or only empty ones.
    int linesWidth = 1;
    for (const QString& line : lines) {
        linesWidth = std::max(linesWidth, metrics.horizontalAdvance(line));
    }
    const QRect bounds(0, 0, linesWidth, static_cast<int>(lines.size()) * metrics.height());
    m_message.setBackStyle(BackStyle::Transparent);
    m_message.setWordWrap(true);
    // The text is moved away here, so the measuring above has to come first.
    m_message.setCaption(std::move(text));
    // The label wraps again at its own width, so it gets two pixels more than the widest measured
    // line. It is at least as high as the icon.
    m_message.move(Pixels {textLeft},
        Pixels {kMargin},
        Pixels {bounds.width() + 2},
        Pixels {std::max(bounds.height(), kIconSide)});

    const int buttonCount = buttons == MessageButtons::Ok ? 1 : 2;
    const int buttonsWidth = buttonCount * kButtonWidth + (buttonCount - 1) * kButtonGap;
    // The wider of text and button row decides. With an icon, text 100 pixels wide needs 56 + 100
    // + 12 = 168, but two buttons need 158 + 24 = 182, so the box is 182 wide and the buttons
    // start at 12.
    const int width = std::max(textLeft + bounds.width() + kMargin, buttonsWidth + 2 * kMargin);
    // A text lower than the icon still reserves the icon's 32 pixels, which puts the buttons at 12
    // + 32 + 12 = 56.
    const int buttonTop = kMargin + std::max(bounds.height(), kIconSide) + kMargin;
    const int buttonLeft = (width - buttonsWidth) / 2;
    m_first.setCaption(buttons == MessageButtons::Ok ? "OK" : "Yes");
    m_first.move(
        Pixels {buttonLeft}, Pixels {buttonTop}, Pixels {kButtonWidth}, Pixels {kButtonHeight});
    m_second.setCaption("No");
    // The second button exists in an OK box too, but stays hidden, and buttonCount leaves it out
    // of the width.
    m_second.setVisible(buttons == MessageButtons::YesNo);
    m_second.move(Pixels {buttonLeft + kButtonWidth + kButtonGap},
        Pixels {buttonTop},
        Pixels {kButtonWidth},
        Pixels {kButtonHeight});
    // The handlers capture this, so they may run only while the box exists; answer() therefore
    // delays the release.
    m_first.onClick = [this] {
        answer(m_buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes);
    };
    m_second.onClick = [this] { answer(MessageAnswer::No); };
    // The window system's close answers as the box's way out would: OK, or No.
    onCloseRequest = [this] {
        answer(m_buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No);
    };

    const Pixels windowWidth {width};
    const Pixels windowHeight {buttonTop + kButtonHeight + kMargin};
    move(Pixels {(desktop.screenWidth().value - windowWidth.value) / 2},
        Pixels {(desktop.screenHeight().value - windowHeight.value) / 2},
        windowWidth,
        windowHeight);
}

MessageBox& MessageBox::ask(Window& owner,
    std::string title,
    std::string text,
    MessageButtons buttons,
    MessageIcon icon,
    AnswerHandler afterAnswer)
{
    Desktop& desktop = owner.desktop();
    auto box = std::make_unique<MessageBox>(
        desktop, std::move(title), std::move(text), buttons, icon, std::move(afterAnswer));
    // The reference is taken before the move, which leaves `box` empty. The caller may use the
    // returned reference only until the box has been answered and released.
    MessageBox& shown = *box;
    desktop.adopt(std::move(box));
    shown.showModal(owner, {});
    return shown;
}

CommandButton& MessageBox::button(MessageAnswer answer)
{
    // A request for No in an OK box returns the hidden second button.
    return answer == MessageAnswer::No ? m_second : m_first;
}

void MessageBox::answer(MessageAnswer answer)
{
    // A box that is already hidden has been answered; going on would queue the continuation and
    // the release a second time.
    if (!visible()) {
        return;
    }
    // Run as a handler, so the answer is handed on once the box has closed, and the box is
    // freed after that; nothing of this box is touched once the handler has returned.
    Desktop& owner = desktop();
    owner.runHandler([&] {
        hide();
        // The continuation is copied into the task, so it needs nothing from the box when it runs.
        // It may be empty, and calling an empty std::function would throw.
        owner.post([afterAnswer = m_afterAnswer, answer] {
            if (afterAnswer) {
                afterAnswer(answer);
            }
        });
        // Posted after the continuation, so that the release follows it. The desktop is captured
        // separately because it outlives the box.
        owner.post([&owner, this] { owner.release(*this); });
    });
}

} // namespace corvandel::forms

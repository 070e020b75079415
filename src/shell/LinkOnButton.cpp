// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LinkOnButton.h"

#include "forms/Font.h"
#include "forms/Image.h"
#include "forms/Label.h"

#include <QRect>

#include <string_view>

namespace corvandel::shell {

namespace {

// The smallest type a long caption may take on its button.
constexpr double kSmallestLinkPoints = 6.0;
// Of the button's height, what its caption keeps clear of each rounded end.
constexpr double kEndClearance = 0.2;

// The caption without the blanks that pad it.
std::string_view inkOf(std::string_view caption)
{
    const std::size_t first = caption.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

} // namespace

void fitCaptionOnButton(forms::Label& link, const forms::Image& button)
{
    const double buttonWidthPx = button.width().twips().value / double(forms::kTwipsPerPixel);
    const double buttonHeightPx = button.height().twips().value / double(forms::kTwipsPerPixel);
    const double face = buttonWidthPx - 2 * kEndClearance * buttonHeightPx;
    forms::Font font = link.font();
    while (font.sizePoints > kSmallestLinkPoints
        && forms::textWidth(font, inkOf(link.caption())).value > face) {
        font.sizePoints -= 0.25;
    }
    link.setFont(font);

    // The line's middle, from the label's top, against the button's middle.
    const QRect lines =
        link.textBounds(QRect(0, 0, link.width().pixels().value, link.height().pixels().value));
    if (lines.isEmpty()) {
        return;
    }
    const double lineMiddle = lines.top() + lines.height() / 2.0;
    const double buttonMiddle = button.top().twips().value + button.height().twips().value / 2.0;
    link.setTop(forms::Twips::fromDouble(buttonMiddle - lineMiddle * forms::kTwipsPerPixel));
}

} // namespace corvandel::shell

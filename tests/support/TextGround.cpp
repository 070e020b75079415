// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TextGround.h"

#include "forms/CheckBox.h"
#include "forms/Contrast.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace corvandel::testing {
namespace {

// What a text-bearing control offers here.
struct TextControl
{
    forms::Colour foreColor;
    forms::Font font;
    // The colour the control fills its own rectangle with, none for a transparent label.
    std::optional<forms::Colour> fill;
};

template <typename T> TextControl describe(const T& control, std::optional<forms::Colour> fill)
{
    return {control.foreColor(), control.font(), fill};
}

std::optional<TextControl> describe(const forms::Control& control)
{
    if (const auto* label = dynamic_cast<const forms::Label*>(&control)) {
        const bool opaque = label->backStyle() == forms::BackStyle::Opaque;
        return describe(*label, opaque ? std::optional(label->backColor()) : std::nullopt);
    }
    if (const auto* box = dynamic_cast<const forms::TextBox*>(&control)) {
        return describe(*box, box->backColor());
    }
    if (const auto* option = dynamic_cast<const forms::OptionButton*>(&control)) {
        return describe(*option, option->backColor());
    }
    if (const auto* check = dynamic_cast<const forms::CheckBox*>(&control)) {
        return describe(*check, check->backColor());
    }
    return std::nullopt;
}

void setForeColor(forms::Control& control, forms::Colour colour)
{
    if (auto* label = dynamic_cast<forms::Label*>(&control)) {
        label->setForeColor(colour);
    } else if (auto* box = dynamic_cast<forms::TextBox*>(&control)) {
        box->setForeColor(colour);
    } else if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) {
        option->setForeColor(colour);
    } else if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) {
        check->setForeColor(colour);
    }
}

QImage paintArea(const forms::Window& window, const QRect& area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    forms::paintWindowArea(window, painter, area);
    painter.end();
    return image;
}

forms::Colour colourOf(QRgb pixel)
{
    return forms::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace

std::optional<TextGround> textGround(forms::Control& control)
{
    const std::optional<TextControl> text = describe(control);
    if (!text || !control.shown()) {
        return std::nullopt;
    }
    const forms::Window& window = control.window();
    const QRect windowRect(0, 0, window.width().pixels().value, window.height().pixels().value);
    const QRect area = control.areaInWindow().intersected(windowRect);
    if (area.isEmpty()) {
        return std::nullopt;
    }
    setForeColor(control, forms::colours::kBlack);
    const QImage inBlack = paintArea(window, area);
    setForeColor(control, forms::colours::kWhite);
    const QImage inWhite = paintArea(window, area);
    setForeColor(control, text->foreColor);

    QRect ink;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (inBlack.pixel(x, y) != inWhite.pixel(x, y)) {
                ink = ink.united(QRect(x, y, 1, 1));
            }
        }
    }
    if (ink.isEmpty()) {
        return std::nullopt;
    }
    forms::Colour ground;
    forms::Colour stripe;
    if (text->fill) {
        ground = *text->fill;
        stripe = *text->fill;
    } else {
        control.setVisible(false);
        const QImage behind = paintArea(window, area);
        control.setVisible(true);
        std::vector<std::pair<double, forms::Colour>> pixels;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                const forms::Colour pixel = colourOf(behind.pixel(x, y));
                pixels.emplace_back(forms::relativeLuminance(pixel), pixel);
            }
        }
        const auto darker = [](const auto& a, const auto& b) { return a.first < b.first; };
        const auto at = [&](std::size_t index) {
            const auto nth = pixels.begin() + static_cast<std::ptrdiff_t>(index);
            std::nth_element(pixels.begin(), nth, pixels.end(), darker);
            return nth->second;
        };
        const std::size_t count = pixels.size();
        ground = at(count / 2);
        const bool lighterText =
            forms::relativeLuminance(text->foreColor) >= forms::relativeLuminance(ground);
        stripe = at(lighterText ? (count - 1) * 9 / 10 : (count - 1) / 10);
    }
    return TextGround {ink.translated(area.topLeft()), text->foreColor, ground, stripe, text->font};
}

} // namespace corvandel::testing

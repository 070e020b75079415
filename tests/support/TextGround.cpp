// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TextGround.h"

#include "forms/CheckBox.h"
#include "forms/Contrast.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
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
        // A plate under the caption is the caption's ground, as an opaque back is; so is a halo
        // around its letters.
        const bool opaque = label->backStyle() == forms::BackStyle::Opaque;
        return describe(*label,
            opaque ? std::optional(label->backColor())
                   : (label->plate() ? label->plate() : label->halo()));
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

// The part of the control's area that its window shows.
QRect areaShown(const forms::Control& control)
{
    const forms::Window& window = control.window();
    return control.areaInWindow().intersected(
        QRect(0, 0, window.width().pixels().value, window.height().pixels().value));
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

// A pixel of the text in `colour`, from the same pixel with the text in black and in white: the
// text's cover of the pixel blends its colour over what lies under it, channel by channel.
QRgb shownIn(forms::Colour colour, QRgb inBlack, QRgb inWhite)
{
    const auto channel = [](int level, int black, int white) {
        return std::clamp(black + (white - black) * level / 255, 0, 255);
    };
    return qRgb(channel(colour.red, qRed(inBlack), qRed(inWhite)),
        channel(colour.green, qGreen(inBlack), qGreen(inWhite)),
        channel(colour.blue, qBlue(inBlack), qBlue(inWhite)));
}

// How the ink of a text reads where it is painted.
class InkPixels
{
public:
    // Where a text painted black and painted white differ by three quarters of the way from black
    // to white or more, the glyph covers at least three quarters of the pixel: the body of the
    // letters, not their antialiased rim.
    static bool isInk(QRgb inBlack, QRgb inWhite)
    {
        const int spread = std::max({std::abs(qRed(inWhite) - qRed(inBlack)),
            std::abs(qGreen(inWhite) - qGreen(inBlack)),
            std::abs(qBlue(inWhite) - qBlue(inBlack))});
        return spread >= 192;
    }

    void add(QRgb shown, QRgb behind)
    {
        // Blending from the two paints rounds a level either way.
        const int change = std::max({std::abs(qRed(shown) - qRed(behind)),
            std::abs(qGreen(shown) - qGreen(behind)),
            std::abs(qBlue(shown) - qBlue(behind))});
        m_shows = m_shows || change > 2;
        const forms::Colour ground = colourOf(behind);
        m_pixels.push_back(
            {forms::relativeLuminance(ground), forms::contrastRatio(colourOf(shown), ground)});
    }

    // Whether the text changes a pixel: one in its ground's own colour shows nothing.
    [[nodiscard]] bool shows() const { return m_shows; }

    // The median contrast over the ink whose ground is darker than the middle of the ground, and
    // over the ink on the lighter half: a text that straddles two grounds reads on both.
    [[nodiscard]] std::pair<double, double> mediansByGround()
    {
        std::ranges::sort(m_pixels, {}, &Pixel::groundLuminance);
        const auto half = static_cast<std::ptrdiff_t>(m_pixels.size() / 2);
        const auto median = [](std::vector<Pixel>::iterator from, std::vector<Pixel>::iterator to) {
            const auto middle = from + (to - from) / 2;
            std::nth_element(from, middle, to, [](const Pixel& a, const Pixel& b) {
                return a.contrast < b.contrast;
            });
            return middle->contrast;
        };
        if (half == 0) {
            const double only = m_pixels.front().contrast;
            return {only, only};
        }
        const auto middle = m_pixels.begin() + half;
        const double lighter = median(middle, m_pixels.end());
        return {median(m_pixels.begin(), middle), lighter};
    }

private:
    struct Pixel
    {
        double groundLuminance;
        double contrast;
    };

    std::vector<Pixel> m_pixels;
    bool m_shows = false;
};

// The pixels right beside a text's strokes: untouched by the glyphs, and at most kRingPx pixels
// across or down from the body of a letter.
class StrokeRing
{
public:
    static constexpr int kRingPx = 3;

    StrokeRing(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_ink(static_cast<std::size_t>(width * height), 0)
    { }

    void addInk(int x, int y, QRgb shown)
    {
        m_ink[index(x, y)] = 1;
        m_inkColours.push_back(colourOf(shown));
    }

    // The tenth lowest percent of the ink's contrast against the ring's pixels of `painted` (the
    // window as it shows them) where `untouched(x, y)`: where the text or drawing leaves the
    // window's paint as it is.
    template <typename Untouched>
    [[nodiscard]] double lowContrast(const QImage& painted, Untouched untouched)
    {
        if (m_inkColours.empty()) {
            return 0.0;
        }
        const auto middle =
            m_inkColours.begin() + static_cast<std::ptrdiff_t>(m_inkColours.size() / 2);
        std::ranges::nth_element(m_inkColours, middle, {}, forms::relativeLuminance);
        const forms::Colour ink = *middle;
        const std::vector<std::uint8_t> near = nearInk();
        std::vector<double> contrasts;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (near[index(x, y)] != 0 && untouched(x, y)) {
                    contrasts.push_back(forms::contrastRatio(ink, colourOf(painted.pixel(x, y))));
                }
            }
        }
        if (contrasts.empty()) {
            return 0.0;
        }
        const auto tenth = contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() / 10);
        std::ranges::nth_element(contrasts, tenth);
        return *tenth;
    }

private:
    [[nodiscard]] std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y * m_width + x);
    }

    // The ink spread kRingPx pixels each way: along the rows, then down the columns. A running
    // count of the ink within reach keeps each pass to one step a pixel, which matters in the
    // unoptimised and sanitized builds that read every text of every window of every colour set.
    [[nodiscard]] std::vector<std::uint8_t> nearInk() const
    {
        std::vector<std::uint8_t> across(m_ink.size(), 0);
        for (int y = 0; y < m_height; ++y) {
            spread(m_ink.data() + index(0, y), across.data() + index(0, y), m_width, 1);
        }
        std::vector<std::uint8_t> near(m_ink.size(), 0);
        for (int x = 0; x < m_width; ++x) {
            spread(across.data() + index(x, 0), near.data() + index(x, 0), m_height, m_width);
        }
        return near;
    }

    // Marks each of `count` cells `step` apart in `to` that lies within kRingPx cells of a set
    // cell of `from`.
    static void spread(const std::uint8_t* from, std::uint8_t* to, int count, int step)
    {
        int inReach = 0;
        for (int at = 0; at < count + kRingPx; ++at) {
            if (at < count) {
                inReach += from[at * step];
            }
            const int leaving = at - 2 * kRingPx - 1;
            if (leaving >= 0) {
                inReach -= from[leaving * step];
            }
            const int centre = at - kRingPx;
            if (centre >= 0 && centre < count) {
                to[centre * step] = inReach > 0 ? 1 : 0;
            }
        }
    }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_ink;
    std::vector<forms::Colour> m_inkColours;
};

} // namespace

std::optional<TextGround> textGround(forms::Control& control)
{
    const std::optional<TextControl> text = describe(control);
    if (!text || !control.shown()) {
        return std::nullopt;
    }
    const forms::Window& window = control.window();
    const QRect area = areaShown(control);
    if (area.isEmpty()) {
        return std::nullopt;
    }
    setForeColor(control, forms::colours::kBlack);
    const QImage inBlack = paintArea(window, area);
    setForeColor(control, forms::colours::kWhite);
    const QImage inWhite = paintArea(window, area);
    // An opaque control's text in its own fill colour vanishes; a transparent label is left out.
    if (text->fill) {
        setForeColor(control, *text->fill);
    } else {
        control.setVisible(false);
    }
    const QImage behind = paintArea(window, area);
    control.setVisible(true);
    setForeColor(control, text->foreColor);

    QRect box;
    InkPixels ink;
    StrokeRing ring(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb black = inBlack.pixel(x, y);
            const QRgb white = inWhite.pixel(x, y);
            if (black != white) {
                box = box.united(QRect(x, y, 1, 1));
            }
            if (InkPixels::isInk(black, white)) {
                const QRgb shown = shownIn(text->foreColor, black, white);
                ink.add(shown, behind.pixel(x, y));
                ring.addInk(x, y, shown);
            }
        }
    }
    if (box.isEmpty() || !ink.shows()) {
        return std::nullopt;
    }
    forms::Colour ground;
    forms::Colour stripe;
    if (text->fill) {
        ground = *text->fill;
        stripe = *text->fill;
    } else {
        std::vector<std::pair<double, forms::Colour>> pixels;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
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
    const auto [onDarker, onLighter] = ink.mediansByGround();
    return TextGround {box.translated(area.topLeft()),
        text->foreColor,
        ground,
        stripe,
        text->font,
        onDarker,
        onLighter,
        ring.lowContrast(
            inBlack, [&](int x, int y) { return inBlack.pixel(x, y) == inWhite.pixel(x, y); })};
}

std::optional<TextGround> drawingGround(forms::Image& drawing)
{
    if (!drawing.shown() || !drawing.picture() || drawing.picture()->image().isNull()) {
        return std::nullopt;
    }
    const forms::Window& window = drawing.window();
    const QRect area = areaShown(drawing);
    if (area.isEmpty()) {
        return std::nullopt;
    }
    const QImage shown = paintArea(window, area);
    drawing.setVisible(false);
    const QImage behind = paintArea(window, area);
    drawing.setVisible(true);

    // The picture's pixels that are three quarters opaque or more: the body of its strokes, as
    // for a text's ink.
    const QImage& picture = drawing.picture()->image();
    const QRect place = drawing.rectInWindow();
    const double scaleX = drawing.stretch() ? double(picture.width()) / place.width() : 1.0;
    const double scaleY = drawing.stretch() ? double(picture.height()) / place.height() : 1.0;
    const auto opaque = [&](int x, int y) {
        const int px = static_cast<int>((x + area.left() - place.left() + 0.5) * scaleX);
        const int py = static_cast<int>((y + area.top() - place.top() + 0.5) * scaleY);
        return px >= 0 && py >= 0 && px < picture.width() && py < picture.height()
            && qAlpha(picture.pixel(px, py)) >= 192;
    };
    QRect box;
    InkPixels ink;
    StrokeRing ring(area.width(), area.height());
    std::vector<forms::Colour> inkColours;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (opaque(x, y) && shown.pixel(x, y) != behind.pixel(x, y)) {
                box = box.united(QRect(x, y, 1, 1));
                ink.add(shown.pixel(x, y), behind.pixel(x, y));
                ring.addInk(x, y, shown.pixel(x, y));
                inkColours.push_back(colourOf(shown.pixel(x, y)));
            }
        }
    }
    if (box.isEmpty()) {
        return std::nullopt;
    }
    const auto [onDarker, onLighter] = ink.mediansByGround();
    const auto middle = inkColours.begin() + static_cast<std::ptrdiff_t>(inkColours.size() / 2);
    std::ranges::nth_element(inkColours, middle, {}, forms::relativeLuminance);
    return TextGround {box.translated(area.topLeft()),
        *middle,
        colourOf(behind.pixel(box.center().x(), box.center().y())),
        colourOf(behind.pixel(box.center().x(), box.center().y())),
        forms::Font {"Arial", 48, true},
        onDarker,
        onLighter,
        ring.lowContrast(
            shown, [&](int x, int y) { return shown.pixel(x, y) == behind.pixel(x, y); })};
}

} // namespace corvandel::testing

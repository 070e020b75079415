// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PictureBox.h"

#include "forms/Desktop.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

#include <algorithm>

namespace corvandel::forms {

namespace {

// Draws a bordered box in three layers: back colour, then picture, then the kept drawing. Both the
// window's painting and the taking of a snapshot go through paintInside(), so the two show the
// same layers. The drawing surface is kept at the size of the inside: changes of width, height or
// border style end in resizeSurface(), which reads the new measures and so must run after they are
// stored. Setters that compare with the held value do nothing when it is the same.
constexpr int kBorderPixels = 2;

} // namespace

PictureBox::PictureBox(Container& container, std::string_view name)
    : Control(container, name)
    , Container(ScaleMode::Twips)
    , m_surface([this] { changed(); })
{ }

PictureBox::~PictureBox() = default;

Pixels PictureBox::scaleWidth() const
{
    // A border takes its two pixels on both sides: a bordered box 104 wide has an inside of 100,
    // and one narrower than 4 gives 0, not a negative width.
    const int border = m_borderStyle == BorderStyle::FixedSingle ? 2 * kBorderPixels : 0;
    return Pixels {std::max(0, width().pixels().value - border)};
}

Pixels PictureBox::scaleHeight() const
{
    const int border = m_borderStyle == BorderStyle::FixedSingle ? 2 * kBorderPixels : 0;
    return Pixels {std::max(0, height().pixels().value - border)};
}

PicturePtr PictureBox::image() const
{
    // The new image starts with undefined pixels; the back colour that paintInside() fills first
    // gives them their values.
    QImage shown(scaleWidth().value, scaleHeight().value, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shown);
    paintInside(painter, shown.rect());
    // The painter must let go of the image before it is moved into the picture.
    painter.end();
    return Picture::fromImage(std::move(shown));
}

Point PictureBox::clientOrigin() const
{
    if (m_borderStyle == BorderStyle::FixedSingle) {
        return Point {Pixels {kBorderPixels}, Pixels {kBorderPixels}};
    }
    return {};
}

void PictureBox::setPicture(PicturePtr picture)
{
    // Compares pointers, not pixels: another picture that looks the same still counts as a change.
    if (picture != m_picture) {
        m_picture = std::move(picture);
        fitToPicture();
        changed();
        window().desktop().picturesChanged();
    }
}

void PictureBox::setAutoSize(bool autoSize)
{
    if (autoSize != m_autoSize) {
        m_autoSize = autoSize;
        fitToPicture();
        changed();
    }
}

void PictureBox::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void PictureBox::setBorderStyle(BorderStyle style)
{
    if (style != m_borderStyle) {
        m_borderStyle = style;
        resizeSurface();
        changed();
    }
}

void PictureBox::setWidth(Length width)
{
    Control::setWidth(width);
    resizeSurface();
}

void PictureBox::setHeight(Length height)
{
    Control::setHeight(height);
    resizeSurface();
}

void PictureBox::cls()
{
    m_surface.clear();
}

void PictureBox::paintPicture(const Picture& picture, Rect into)
{
    m_surface.drawPicture(picture, into);
}

void PictureBox::paintPicture(const Picture& picture, Point at)
{
    m_surface.drawPicture(picture, at);
}

void PictureBox::paint(QPainter& painter, const QRect& area) const
{
    QRect inside = area;
    if (m_borderStyle == BorderStyle::FixedSingle) {
        drawSunkenBorder(painter, area);
        inside = area.adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels);
    }
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    // After this the inside starts at 0,0, as it does in image(). A bordered area of 100 x 50 at
    // 10,20 has its inside at 12,22, sized 96 x 46.
    painter.translate(inside.topLeft());
    paintInside(painter, QRect(QPoint(0, 0), inside.size()));
    painter.restore();
}

bool PictureBox::coversItsArea() const
{
    // A border needs room for its two rings of lines.
    constexpr int kSmallestBordered = 2 * kBorderPixels;
    return m_borderStyle == BorderStyle::None
        || (width().pixels().value >= kSmallestBordered
            && height().pixels().value >= kSmallestBordered);
}

void PictureBox::fitToPicture()
{
    if (!m_autoSize || !m_picture) {
        return;
    }
    const int border = m_borderStyle == BorderStyle::FixedSingle ? 2 * kBorderPixels : 0;
    // The border is added so that scaleWidth() comes back to the picture's own width: 100 becomes
    // 104 outside. These setters also resize the surface.
    setWidth(Pixels {m_picture->width().value + border});
    setHeight(Pixels {m_picture->height().value + border});
}

void PictureBox::resizeSurface()
{
    m_surface.resize(scaleWidth(), scaleHeight());
}

void PictureBox::paintInside(QPainter& painter, const QRect& inside) const
{
    painter.fillRect(inside, toQColor(m_backColor));
    if (m_picture) {
        // Asking for the image makes a deferred picture's pixels here, at its first showing.
        painter.drawImage(inside.topLeft(), m_picture->image());
    }
    if (!m_surface.isBlank()) {
        painter.drawImage(inside.topLeft(), m_surface.image());
    }
}

} // namespace corvandel::forms

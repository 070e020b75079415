// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Image.h"

#include "forms/Desktop.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

#include <algorithm>

namespace corvandel::forms {

// Draws a picture either scaled to the control's rectangle or at its natural size from the
// top-left corner, with the border over it. The setters act only on a real change, and a new
// picture or stretch setting refits the control before the change is reported. The answer of
// coversItsArea has to agree with what paint does, because it promises that nothing behind the
// control shows.
Image::Image(Container& container, std::string_view name)
    : Control(container, name)
{ }

void Image::setPicture(PicturePtr picture)
{
    if (picture != m_picture) {
        m_picture = std::move(picture);
        fitToPicture();
        changed();
        window().desktop().picturesChanged();
    }
}

void Image::setStretch(bool stretch)
{
    if (stretch != m_stretch) {
        m_stretch = stretch;
        fitToPicture();
        changed();
    }
}

void Image::setBorderStyle(BorderStyle style)
{
    if (style != m_borderStyle) {
        m_borderStyle = style;
        changed();
    }
}

void Image::setOpacity(double opacity)
{
    // Clamped before the comparison, so asking for 1.5 when the opacity is already 1.0 counts as
    // no change.
    const double clamped = std::clamp(opacity, 0.0, 1.0);
    if (clamped != m_opacity) {
        m_opacity = clamped;
        changed();
    }
}

void Image::paint(QPainter& painter, const QRect& area) const
{
    if (m_picture) {
        painter.save();
        // An unstretched picture may be larger than the control; the clip keeps it inside, as
        // paintOverhang's zero promises.
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setOpacity(m_opacity);
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(area, m_picture->image());
        } else {
            painter.drawImage(area.topLeft(), m_picture->image());
        }
        // Restored before the border is drawn, so a faint picture still gets a border at full
        // strength.
        painter.restore();
    }
    if (m_borderStyle == BorderStyle::FixedSingle) {
        drawSingleBorder(painter, area, colours::kBlack);
    }
}

bool Image::coversItsArea() const
{
    if (!m_picture || !m_picture->opaque() || m_opacity < 1.0) {
        return false;
    }
    return m_stretch
        || (m_picture->width().value >= width().pixels().value
            && m_picture->height().value >= height().pixels().value);
}

void Image::fitToPicture()
{
    // Without a picture the control keeps its last size.
    if (m_stretch || !m_picture) {
        return;
    }
    setWidth(m_picture->width());
    setHeight(m_picture->height());
}

} // namespace corvandel::forms

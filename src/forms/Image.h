// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture on its container. Without Stretch the control takes the picture's natural size;
// with Stretch the picture is scaled to the control. A picture may show faintly, as a watermark
// behind the texts in front of it.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Picture.h"
#include "forms/Styles.h"

namespace corvandel::forms {

class Image : public Control
{
public:
    explicit Image(Container& container, std::string_view name = {});

    const PicturePtr& picture() const { return m_picture; }
    bool stretch() const { return m_stretch; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    double opacity() const { return m_opacity; }
    bool isGraphical() const override { return true; }

    // Shares the picture: code may compare it with another control's by identity.
    void setPicture(PicturePtr picture);
    void setStretch(bool stretch);
    void setBorderStyle(BorderStyle style);
    // 1 shows the picture whole, less lets what lies behind show through it (0..1).
    void setOpacity(double opacity);

    void paint(QPainter& painter, const QRect& area) const override;
    // The picture and the border stay inside the rectangle.
    int paintOverhang() const override { return 0; }
    // An opaque picture shown whole, stretched over the rectangle or at least as large as it.
    bool coversItsArea() const override;

private:
    void fitToPicture();

    PicturePtr m_picture;
    bool m_stretch = false;
    BorderStyle m_borderStyle = BorderStyle::None;
    double m_opacity = 1.0;
};

} // namespace corvandel::forms

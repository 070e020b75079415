// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A straight line between two points of its container. It takes no mouse events; its
// rectangle is the box around its two ends.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Shape.h"

namespace corvandel::forms {

class Line : public Control
{
public:
    explicit Line(Container& container, std::string_view name = {});

    Length x1() const { return m_x1; }
    Length y1() const { return m_y1; }
    Length x2() const { return m_x2; }
    Length y2() const { return m_y2; }
    Colour borderColor() const { return m_borderColor; }
    // In pixels, whatever the container's unit.
    int borderWidth() const { return m_borderWidth; }
    LineStyle borderStyle() const { return m_borderStyle; }
    bool isGraphical() const override { return true; }
    bool takesMouse() const override { return false; }

    void setEnds(Length x1, Length y1, Length x2, Length y2);
    void setBorderColor(Colour colour);
    void setBorderWidth(int pixels);
    void setBorderStyle(LineStyle style);

    void paint(QPainter& painter, const QRect& area) const override;
    int paintOverhang() const override { return m_borderWidth / 2 + 1; }

private:
    Length m_x1;
    Length m_y1;
    Length m_x2;
    Length m_y2;
    Colour m_borderColor = colours::kBlack;
    int m_borderWidth = 1;
    LineStyle m_borderStyle = LineStyle::Solid;
};

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawn figure: rectangle, square, oval, circle or their rounded forms, with a fill and a
// border. It takes no mouse events.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Styles.h"

namespace corvandel::forms {

enum class ShapeKind
{
    Rectangle,
    Square,
    Oval,
    Circle,
    RoundedRectangle,
    RoundedSquare,
};

enum class FillStyle
{
    Solid,
    Transparent,
};

enum class LineStyle
{
    Transparent,
    Solid,
    Dash,
    Dot,
    DashDot,
};

class Shape : public Control
{
public:
    explicit Shape(Container& container, std::string_view name = {});

    ShapeKind shape() const { return m_shape; }
    BackStyle backStyle() const { return m_backStyle; }
    Colour backColor() const { return m_backColor; }
    FillStyle fillStyle() const { return m_fillStyle; }
    Colour fillColor() const { return m_fillColor; }
    LineStyle borderStyle() const { return m_borderStyle; }
    Colour borderColor() const { return m_borderColor; }
    // In pixels, whatever the container's unit.
    int borderWidth() const { return m_borderWidth; }
    bool isGraphical() const override { return true; }
    bool takesMouse() const override { return false; }

    void setShape(ShapeKind shape);
    void setBackStyle(BackStyle style);
    void setBackColor(Colour colour);
    void setFillStyle(FillStyle style);
    void setFillColor(Colour colour);
    void setBorderStyle(LineStyle style);
    void setBorderColor(Colour colour);
    void setBorderWidth(int pixels);

    void paint(QPainter& painter, const QRect& area) const override;
    int paintOverhang() const override { return m_borderWidth / 2 + 1; }

private:
    ShapeKind m_shape = ShapeKind::Rectangle;
    BackStyle m_backStyle = BackStyle::Transparent;
    Colour m_backColor = colours::kWhite;
    FillStyle m_fillStyle = FillStyle::Transparent;
    Colour m_fillColor = colours::kBlack;
    LineStyle m_borderStyle = LineStyle::Solid;
    Colour m_borderColor = colours::kBlack;
    int m_borderWidth = 1;
};

} // namespace corvandel::forms

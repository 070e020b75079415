// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box that holds controls and a kept drawing: its picture lies at the top-left at natural
// size, code draws pictures into it (scaled or not, or by rectangle copies), and what it shows
// can be taken as a new picture. Its inside is measured in twips unless set to pixels.

#include "forms/Colour.h"
#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/DrawingSurface.h"
#include "forms/Picture.h"
#include "forms/Styles.h"

namespace corvandel::forms {

class PictureBox : public Control, public Container
{
public:
    explicit PictureBox(Container& container, std::string_view name = {});
    ~PictureBox() override;

    const PicturePtr& picture() const { return m_picture; }
    bool autoSize() const { return m_autoSize; }
    Colour backColor() const { return m_backColor; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    // The inside, within the border, in pixels.
    Pixels scaleWidth() const;
    Pixels scaleHeight() const;
    const DrawingSurface& surface() const { return m_surface; }
    DrawingSurface& surface() { return m_surface; }
    // What the box shows now (back colour, picture, drawing) as a new picture.
    PicturePtr image() const;

    Window& window() override { return Control::window(); }
    const Window& window() const override { return Control::window(); }
    Control* asControl() override { return this; }
    const Control* asControl() const override { return this; }
    Point clientOrigin() const override;

    void setPicture(PicturePtr picture);
    void setAutoSize(bool autoSize);
    void setBackColor(Colour colour);
    void setBorderStyle(BorderStyle style);
    void setWidth(Length width) override;
    void setHeight(Length height) override;
    // Clears the drawing, leaving the back colour and the picture.
    void cls();
    // Draws a picture scaled into a rectangle of the inside.
    void paintPicture(const Picture& picture, Rect into);
    // Draws a picture at its natural size with its top-left corner at a point of the inside.
    void paintPicture(const Picture& picture, Point at);

    void paint(QPainter& painter, const QRect& area) const override;
    // Its back colour fills it, inside a border when it has one.
    bool coversItsArea() const override;

private:
    void fitToPicture();
    void resizeSurface();
    void paintInside(QPainter& painter, const QRect& inside) const;

    PicturePtr m_picture;
    bool m_autoSize = false;
    Colour m_backColor = colours::kButtonFace;
    BorderStyle m_borderStyle = BorderStyle::FixedSingle;
    DrawingSurface m_surface;
};

} // namespace corvandel::forms

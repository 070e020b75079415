// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept drawing of a window or picture box: pictures drawn into it stay until it is cleared,
// and it can be copied from (rectangle copies) and taken as a new picture. A blank surface holds
// no pixels, and a picture drawn whole over a blank one is shared rather than copied: most
// windows are never drawn on, and the desktop backdrop is one screen-sized picture, not two.

#include "forms/Picture.h"
#include "forms/Units.h"

#include <QImage>

#include <functional>

namespace corvandel::forms {

class DrawingSurface
{
public:
    // drawn runs after every change of what the surface shows, so its owner gets repainted.
    explicit DrawingSurface(std::function<void()> drawn);
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    Pixels width() const { return Pixels {m_width}; }
    Pixels height() const { return Pixels {m_height}; }
    // Transparent where nothing was drawn; no image while the surface is blank.
    const QImage& image() const { return m_image; }
    bool isBlank() const { return m_blank; }

    // Keeps what is drawn at the top-left; new parts are blank.
    void resize(Pixels width, Pixels height);
    // Forgets everything drawn.
    void clear();
    // Draws a picture with its top-left corner at a point, at its natural size.
    void drawPicture(const Picture& picture, Point at);
    // Draws a picture scaled into a rectangle.
    void drawPicture(const Picture& picture, Rect into);
    // Copies a rectangle of a picture to a point, replacing what was there; parts outside
    // the surface are clipped.
    void copyRect(const QImage& source,
        Pixels sourceLeft,
        Pixels sourceTop,
        Pixels width,
        Pixels height,
        Pixels destLeft,
        Pixels destTop);

private:
    // The image to draw on: a transparent one for a blank surface, one of its own for a shared
    // one.
    QImage& drawable();

    std::function<void()> m_drawn;
    int m_width = 0;
    int m_height = 0;
    QImage m_image;
    // The image is a picture's, drawn whole over the blank surface.
    bool m_shared = false;
    bool m_blank = true;
};

} // namespace corvandel::forms

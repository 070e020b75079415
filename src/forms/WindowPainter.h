// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a window, with everything shown on it, into an image: the presenter shows this image,
// and tests and screenshots look at it without a display.

#include "forms/Picture.h"

#include <QImage>

class QPainter;
class QRect;

namespace corvandel::forms {

class Window;

// The window at its size in pixels, whether it is shown or not.
QImage paintWindow(const Window& window);
// Only the part of the window inside `area` (window pixels), with a painter whose origin is the
// window's top-left corner: what the presenter repaints after a change.
void paintWindowArea(QPainter& painter, const Window& window, const QRect& area);
// The same as a new picture (what code copies from a window).
PicturePtr windowImage(const Window& window);

} // namespace corvandel::forms

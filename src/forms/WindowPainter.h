// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a window, with everything shown on it, into an image: the presenter shows this image,
// and tests and screenshots look at it without a display.

#include "forms/Picture.h"

#include <QImage>

class QPainter;
class QRect;

namespace corvandel::forms {

class Control;
class Window;

// The window at its size in pixels, whether it is shown or not.
QImage paintWindow(const Window& window);
// Paints only the part of the window inside `clip` (pixels of the window) with `painter`; a
// control `leftOut` is not painted, nor what it contains.
void paintWindowArea(
    const Window& window, QPainter& painter, const QRect& clip, const Control* leftOut = nullptr);
// The same as a new picture (what code copies from a window).
PicturePtr windowImage(const Window& window);

} // namespace corvandel::forms

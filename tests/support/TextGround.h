// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a control's text lies on, as the window paints it: the box of the text's ink, the median
// of the pixels behind that box with the text taken away, and how the painted ink reads on the
// pixels it covers.

#include "forms/Colour.h"
#include "forms/Font.h"

#include <QRect>

#include <optional>

namespace corvandel::forms {
class Control;
class Image;
} // namespace corvandel::forms

namespace corvandel::testing {

struct TextGround
{
    // Pixels of the window.
    QRect box;
    forms::Colour text;
    // The pixel of median luminance behind the box.
    forms::Colour ground;
    // Behind the box, the pixel a tenth of the way in from those nearest the text's luminance:
    // a stripe of the ground that runs through the text shows here.
    forms::Colour stripe;
    forms::Font font;
    // The median contrast of the painted ink against the pixels it covers (the text taken away),
    // over the ink on the darker half of its ground and over the ink on the lighter half. The ink
    // is where the glyphs cover three quarters of a pixel or more, so antialiasing counts as the
    // player sees it; a text across two grounds shows each ground's reading in one half.
    double inkOnDarkerGround = 0.0;
    double inkOnLighterGround = 0.0;
    // The contrast of the ink (its pixel of median luminance) against the pixels right beside its
    // strokes, where the glyphs leave the window's paint untouched: a ring a few pixels wide
    // around and inside the letters, plate or outline included. The tenth lowest percent, so
    // that thin lines of another lightness crossing the letters count.
    double inkBesideStrokes = 0.0;
};

// For a label, text box, option button or check box whose text the window shows; none for other
// controls, and when no pixel of the text is painted (no text, hidden, covered, clipped away, in
// the colour of its own ground).
// Takes the text away for a moment by repainting it in black, in white and, for a transparent
// label, without the label; the ink as shown is the text's colour blended between the black and
// the white paint, as the painter blends it.
[[nodiscard]] std::optional<TextGround> textGround(forms::Control& control);

// The same for the drawing of a shown image, such as a big digit: its ink is where its picture
// is three quarters opaque or more, measured against those pixels without it and against the
// pixels right beside its strokes; it counts as large type.
[[nodiscard]] std::optional<TextGround> drawingGround(forms::Image& drawing);

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a control's text lies on, as the window paints it: the box of the text's ink, and the
// median of the pixels behind that box with the text taken away.

#include "forms/Colour.h"
#include "forms/Font.h"

#include <QRect>

#include <optional>

namespace corvandel::forms {
class Control;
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
};

// For a label, text box, option button or check box whose text the window shows; none for other
// controls, and when no pixel of the text is painted (no text, hidden, covered, clipped away).
// Takes the text away for a moment by repainting with other text colours and, for a transparent
// label, without the label.
[[nodiscard]] std::optional<TextGround> textGround(forms::Control& control);

} // namespace corvandel::testing

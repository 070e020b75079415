// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/StatusLineColour.h"

#include "forms/ReadableText.h"
#include "windows/Form1.h"

#include <optional>

namespace corvandel::windows {

// Colours the status line by asking what reads on the bottom bar's picture at the moment of the
// call.
void colourStatusLine(Form1& form1, forms::Colour wanted)
{
    form1.table.Lblinfo2.setForeColor(statusLineColour(form1, wanted));
}

forms::Colour statusLineColour(const Form1& form1, forms::Colour wanted)
{
    const std::optional<forms::ReadingGround> bar =
        forms::pictureGroundIn(form1.layout.ImgBottom2.picture(), forms::kAlongTheMiddle);
    // With no ground to be had from the picture, `wanted` is returned unchanged.
    return bar ? bar->readable(wanted, form1.table.Lblinfo2.font()) : wanted;
}

} // namespace corvandel::windows

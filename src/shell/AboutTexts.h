// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box's texts read on what lies under them: each shows the colour it was given, or the
// nearest colour that reads there. The title lies on the window bar's picture (on the card while
// the bar has none), the version, credits and rights notice on the card, each link on its button.

#include "forms/Colour.h"

namespace corvandel::forms {
class Label;
} // namespace corvandel::forms

namespace corvandel::windows {
struct Form2About;
} // namespace corvandel::windows

namespace corvandel::shell {

// Gives the box's texts readable colours: the title from its own colour, the others from the
// version label's, the colour its links rest in.
void showAboutTextsReadable(windows::Form2About& about);
// The colour a link shows for `wanted` on its button.
[[nodiscard]] forms::Colour readableLinkColour(
    const windows::Form2About& about, const forms::Label& link, forms::Colour wanted);

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A link's caption laid on its button picture: in type small enough for its one line to keep
// clear of the button's rounded ends, and centred on the button's height, so a long host name in
// shrunk type still lies wholly on the button's face, below its gloss.

namespace corvandel::forms {
class Image;
class Label;
} // namespace corvandel::forms

namespace corvandel::shell {

// Shrinks `link`'s type until its caption fits across `button`'s face (down to the smallest
// type), then moves it up or down so that its line is centred on the button. Both lie in one
// container.
void fitCaptionOnButton(forms::Label& link, const forms::Image& button);

} // namespace corvandel::shell

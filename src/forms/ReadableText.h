// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text colours that read on what lies under them: a text given a colour shows that colour, or
// the colour nearest to it that reaches the contrast its size needs on its ground, the picture of
// an image beneath it or a plain back colour. A small margin over the needed contrast covers the
// spread of a picture's pixels under the text.

#include "forms/Colour.h"
#include "forms/Picture.h"

#include <QRectF>

#include <optional>

namespace corvandel::forms {

// Where captions lie on the pictures they are drawn over, in fractions of the picture: along the
// middle band of a bar, and over the middle of a button.
inline const QRectF kAlongTheMiddle {0.0, 0.2, 1.0, 0.6};
inline const QRectF kOverTheMiddle {0.15, 0.3, 0.7, 0.4};

class Control;
class Image;
class Label;
class TextBox;

// The colour of median luminance among the pixels that `image` shows under `text`'s
// rectangle; none where it shows no picture there. Both controls are of one window; whether they
// are shown does not matter, so a hidden panel's texts can be coloured before it opens.
[[nodiscard]] std::optional<Colour> pictureColourUnder(const Control& text, const Image& image);
// The colour of median luminance among a picture's pixels inside `share`, given in fractions of
// its width and height: for a caption laid over the middle of a button or along a bar, wherever
// the picture is shown.
[[nodiscard]] std::optional<Colour> pictureColourIn(const PicturePtr& picture, QRectF share);

// `wanted` on `ground`'s picture under the text; `wanted` itself where the image shows none.
void showReadable(Label& text, Colour wanted, const Image& ground);
// `wanted` on the part `share` of `ground`; `wanted` itself without a picture.
void showReadable(Label& text, Colour wanted, const PicturePtr& ground, QRectF share);
void showReadable(Label& text, Colour wanted, Colour ground);
// `wanted` on what the window shows under the text now, for a caption shown over changing
// things: cards, piles, the table's patterns.
void showReadableWhereShown(Label& text, Colour wanted);
// A text box's own back colour is its ground.
void showReadable(TextBox& box, Colour wanted);
// The colour `text` shows for `wanted` on `ground`, with the margin.
[[nodiscard]] Colour readableColour(Colour wanted, Colour ground, const Label& text);

} // namespace corvandel::forms

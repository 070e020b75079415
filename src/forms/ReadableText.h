// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text colours that read on what lies under them: a text given a colour shows that colour, or
// the colour nearest to it that reads clearly on its ground, the picture of an image beneath it,
// a plain back colour or what its window shows under it at that moment. A colour aims at the
// contrast of clearly read type (aimedContrast()) and keeps at least a small margin over what its
// size needs where its ground allows no more. Where no colour alone reads on a text's ground (a
// card lying under part of it), the text lies on a plate of the ground's deep part.

#include "forms/Colour.h"
#include "forms/Picture.h"

#include <QRectF>

#include <array>
#include <optional>
#include <span>

namespace corvandel::forms {

// Where captions lie on the pictures they are drawn over, in fractions of the picture: along the
// middle band of a bar, and over the middle of a button.
inline const QRectF kAlongTheMiddle {0.0, 0.2, 1.0, 0.6};
inline const QRectF kOverTheMiddle {0.15, 0.3, 0.7, 0.4};

class Control;
class Image;
class Label;
class TextBox;
struct Font;

// What a text lies on, read once for any number of colour choices: the colours a tenth, a
// quarter, half, three quarters and nine tenths of the way from its darkest pixel to its lightest.
class ReadingGround
{
public:
    // A ground of one colour.
    explicit ReadingGround(Colour plain);
    // None when there is no pixel.
    [[nodiscard]] static std::optional<ReadingGround> of(std::span<const Colour> pixels);
    // The same, its quarters and tenths taken a fiftieth of the way in from the ends: thin lines
    // of another lightness crossing a text count, as they do beside its strokes.
    [[nodiscard]] static std::optional<ReadingGround> withThinLines(std::span<const Colour> pixels);

    [[nodiscard]] Colour median() const { return m_shares[2]; }
    [[nodiscard]] Colour darkerQuarter() const { return m_shares[1]; }
    // The colour nearest to `wanted` that reads on the ground in `font`: against the ground's
    // lighter quarter for a light colour, its darker quarter for a dark one, aimed at
    // aimedContrast(); where that cannot be reached, the end of that side (white or black) as
    // long as it keeps the margin; else the same across the middle; else the end that reads best.
    [[nodiscard]] Colour readable(Colour wanted, const Font& font) const;
    // Whether neither black nor white reads in `font` over nine tenths of the ground: it holds
    // grounds far apart, such as a light card or its rim beside a deep cloth.
    [[nodiscard]] bool splits(const Font& font) const;

private:
    explicit ReadingGround(const std::array<Colour, 5>& shares);

    // The pixels at these shares of the way up from the darkest, in hundredths.
    static std::optional<ReadingGround> ofShares(
        std::span<const Colour> pixels, const std::array<std::size_t, 5>& hundredths);

    // A tenth, a quarter, half, three quarters and nine tenths of the way up (or nearer the
    // ends, with thin lines).
    std::array<Colour, 5> m_shares;
};

// The colour of median luminance among the pixels that `image` shows under `text`'s
// rectangle; none where it shows no picture there. Both controls are of one window; whether they
// are shown does not matter, so a hidden panel's texts can be coloured before it opens.
[[nodiscard]] std::optional<Colour> pictureColourUnder(const Control& text, const Image& image);
// The colour of median luminance among a picture's pixels inside `share`, given in fractions of
// its width and height: for a caption laid over the middle of a button or along a bar, wherever
// the picture is shown.
[[nodiscard]] std::optional<Colour> pictureColourIn(const PicturePtr& picture, QRectF share);
// The ground those pixels give; none without a picture.
[[nodiscard]] std::optional<ReadingGround> pictureGroundIn(const PicturePtr& picture, QRectF share);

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
// `ground`, or the shade of it nearest to it on which `text` in `font` reaches its aim showing
// itself or a mix of it at most half way to white (for a text lighter than the ground) or to
// black: a deeper or paler panel for small type.
[[nodiscard]] Colour groundForText(Colour ground, Colour text, const Font& font);
// The colour a text in `font` shows for `wanted` on the plain `ground`.
[[nodiscard]] Colour readableColour(Colour wanted, Colour ground, const Font& font);
// What the caption of `text` reads on as its window shows it now, `text` left out, every pixel
// of it with its thin lines: where that splits, `text` gets a plate under its caption, of the
// ground's darker quarter as deep as groundForText() makes it for white letters, and the plate is
// its ground; elsewhere a plate it had comes off. None where the window shows nothing there, or a
// frame holding `text` is hidden.
[[nodiscard]] std::optional<ReadingGround> readingGroundOf(Label& text);

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/OwnPicturePreparation.h"

#include "forms/PictureFile.h"
#include "pictures/CribPileDrawing.h"
#include "pictures/OwnPictureFitting.h"

#include <array>

namespace corvandel::pictures {

namespace {

using namespace forms::literals;

// Turns a picture file into pictures ready for display and passes any decoding failure back as an
// error. A background needs the file's own size first, because the size to decode at is worked out
// from it. A card back has a fixed size, so it is decoded once and that one picture feeds both
// piles and the deck.
constexpr forms::Size kCard {1380_tw, 1950_tw};
// Each pile is as wide as its last left plus a card: 180 + 1380 = 1560 and 570 + 1380 = 1950.
// Change these values together.
constexpr forms::Length kTwoCardPileWidth = 1560_tw;
constexpr forms::Length kFourCardPileWidth = 1950_tw;
constexpr std::array<forms::Length, 2> kTwoCardLefts {0_tw, 180_tw};
constexpr std::array<forms::Length, 4> kFourCardLefts {0_tw, 190_tw, 380_tw, 570_tw};

} // namespace

common::Result<forms::PicturePtr> prepareBackground(
    const std::string& path, forms::Size target, const TileOver& tileOver)
{
    const common::Result<forms::Size> natural = forms::pictureFileSize(path);
    if (!natural) {
        return common::failure(natural.error());
    }
    const forms::Size size = scaledToFit(natural.value(), target);
    common::Result<forms::PicturePtr> picture =
        forms::decodePictureFile(path, size.width.pixels(), size.height.pixels());
    if (!picture) {
        return picture;
    }
    const forms::PicturePtr& scaled = picture.value();
    // One short side is enough to need tiling. On a 3000 by 3000 target, a 6000 by 3000 picture is
    // scaled to 3000 by 1500 and leaves half the height to fill.
    if (target.width > forms::Length(scaled->width())
        || target.height > forms::Length(scaled->height())) {
        forms::PicturePtr tiled = tileOver(*scaled, target);
        // A null tile result becomes an error here, so the caller does not take it for a prepared
        // picture.
        if (!tiled) {
            return common::failure("the picture could not be tiled");
        }
        return tiled;
    }
    return picture;
}

common::Result<OwnCardBack> prepareCardBack(const std::string& path)
{
    const common::Result<forms::PicturePtr> back =
        forms::decodePictureFile(path, kCard.width.pixels(), kCard.height.pixels());
    if (!back) {
        return common::failure(back.error());
    }
    return OwnCardBack {back.value(),
        drawCribPile(*back.value(), kTwoCardPileWidth, kTwoCardLefts),
        drawCribPile(*back.value(), kFourCardPileWidth, kFourCardLefts),
        drawFannedDeck(*back.value())};
}

} // namespace corvandel::pictures

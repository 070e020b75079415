// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LetteringBand.h"

#include "forms/Contrast.h"
#include "forms/Font.h"

#include <QImage>

#include <algorithm>
#include <optional>
#include <vector>

namespace corvandel::engine {
namespace {

// The lettering is some 13 pixels high and bold.
const forms::Font kLettering {"Arial", 10, true};

// The body of a picture's letters: the pixel a tenth of the way down from its lightest painted
// pixel, clear of the outline and the rim between the two.
std::optional<forms::Colour> letterBody(const forms::PicturePtr& picture)
{
    if (!picture || picture->image().isNull()) {
        return std::nullopt;
    }
    const QImage& image = picture->image();
    std::vector<forms::Colour> painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                painted.push_back(forms::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            }
        }
    }
    if (painted.empty()) {
        return std::nullopt;
    }
    const auto body = painted.begin() + static_cast<std::ptrdiff_t>((painted.size() - 1) * 9 / 10);
    std::ranges::nth_element(painted, body, {}, forms::relativeLuminance);
    return *body;
}

} // namespace

forms::Colour bandUnderLettering(
    forms::Colour shade, std::initializer_list<forms::PicturePtr> lettering)
{
    forms::Colour band = shade;
    for (const forms::PicturePtr& picture : lettering) {
        if (const std::optional<forms::Colour> letters = letterBody(picture)) {
            band = forms::mixToRead(
                band, forms::colours::kBlack, *letters, forms::aimedContrast(kLettering))
                       .value_or(forms::colours::kBlack);
        }
    }
    return band;
}

} // namespace corvandel::engine

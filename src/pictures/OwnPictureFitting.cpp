// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/OwnPictureFitting.h"

#include <algorithm>

namespace corvandel::pictures {

namespace {

using forms::Length;
using forms::Twips;

// Lengths are turned into doubles in twips for the ratio arithmetic and go back to lengths only
// when a result is built. The functions share no state, so each result depends on its arguments
// alone.
constexpr int kMinimumGroupedDigits = 4;
constexpr int kMaximumGroupedDigits = 9;

double twipsOf(Length length)
{
    return static_cast<double>(length.twips().value);
}

Length atLeastAPixel(Length length)
{
    return std::max(length, Length(forms::Pixels {1}));
}

} // namespace

PreviewFit fitPreview(forms::Size natural, forms::Rect frame)
{
    const double frameWidth = twipsOf(frame.width);
    const double frameHeight = twipsOf(frame.height);
    const double width = twipsOf(natural.width);
    const double height = twipsOf(natural.height);
    PreviewFit fit;
    double shownWidth = width;
    double shownHeight = height;
    // Both comparisons are strict, so a picture exactly as wide or as high as the frame is
    // stretched too. A zero width or height skips the branch, which keeps the divisions below from
    // dividing by zero.
    if (!(frameHeight > height && frameWidth > width) && width > 0 && height > 0) {
        fit.stretch = true;
        shownHeight = frameHeight - 2;
        shownWidth = width * (frameHeight - 2) / height;
        // In a 1002 by 1002 frame, a 4000 by 2000 picture would be 2000 wide at height 1000, so it
        // becomes 1001 wide and 500.5 high.
        if (shownWidth > frameWidth - 2) {
            shownWidth = frameWidth - 1;
            shownHeight = height * (frameWidth - 1) / width;
        }
    }
    const Length left = frame.left + Twips::fromDouble((frameWidth - shownWidth) / 2);
    const Length top = frame.top + Twips::fromDouble((frameHeight - shownHeight) / 2);
    fit.place = forms::Rect {
        left, top, Length(Twips::fromDouble(shownWidth)), Length(Twips::fromDouble(shownHeight))};
    return fit;
}

forms::Size scaledToFit(forms::Size picture, forms::Size target)
{
    if (picture.width <= target.width && picture.height <= target.height) {
        return picture;
    }
    const double widthRatio = twipsOf(target.width) / twipsOf(picture.width);
    const double heightRatio = twipsOf(target.height) / twipsOf(picture.height);
    // A 4000 by 1000 picture on a 2000 by 1000 target has ratios 0.5 and 1; taking 0.5 gives 2000
    // by 500.
    const double ratio = heightRatio >= widthRatio ? widthRatio : heightRatio;
    return forms::Size {atLeastAPixel(Twips::fromDouble(twipsOf(picture.width) * ratio)),
        atLeastAPixel(Twips::fromDouble(twipsOf(picture.height) * ratio))};
}

std::string groupedFileLength(std::int64_t length)
{
    const std::string digits = std::to_string(length);
    const int count = static_cast<int>(digits.size());
    // A minus sign would be counted as a digit, so negative lengths leave here ungrouped.
    if (length < 0 || count < kMinimumGroupedDigits || count > kMaximumGroupedDigits) {
        return digits;
    }
    std::string grouped;
    for (int i = 0; i < count; ++i) {
        // A comma goes in when the digits still to come are a multiple of three: 1034567 gets one
        // at i = 1 and i = 4. Without i > 0, a six-digit length would start with a comma.
        if (i > 0 && (count - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[static_cast<std::size_t>(i)];
    }
    return grouped;
}

} // namespace corvandel::pictures

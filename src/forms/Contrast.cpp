// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace corvandel::forms {
namespace {

constexpr double kNormalContrast = 4.5;
constexpr double kLargeContrast = 3.0;
constexpr double kNormalAim = 7.5;
constexpr double kLargeAim = 4.5;
// Regular type under 9 points draws its strokes a pixel wide: most of its ink is antialiased.
constexpr double kFineAim = 8.5;
constexpr double kFinePoints = 9.0;

// sRGB channel values in linear light, looked up: every text and ground pixel needs three.
const std::array<double, 256>& linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values {};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

double linearChannel(std::uint8_t value)
{
    return linearChannels()[value];
}

// CIE L*a*b* under D65, for how far apart two colours look.
std::array<double, 3> lab(Colour colour)
{
    const double r = linearChannel(colour.red);
    const double g = linearChannel(colour.green);
    const double b = linearChannel(colour.blue);
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}

double distance(Colour first, Colour second)
{
    const auto a = lab(first);
    const auto b = lab(second);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

} // namespace

Colour mixedColour(Colour from, Colour to, double share)
{
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return rgb(
        channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue));
}

bool readsFromSideOf(Colour text, Colour end, Colour ground, double needed)
{
    const bool sameSide = (relativeLuminance(end) >= relativeLuminance(ground))
        == (relativeLuminance(text) >= relativeLuminance(ground));
    return sameSide && contrastRatio(text, ground) >= needed;
}

std::optional<Colour> mixToRead(Colour text, Colour end, Colour ground, double needed)
{
    if (contrastRatio(end, ground) < needed) {
        return std::nullopt;
    }
    // On the way to the end a colour on the other side of the ground first passes it; only the
    // mixes past it count, which read more the further they go.
    int low = 0;
    int high = 255;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (readsFromSideOf(mixedColour(text, end, middle / 255.0), end, ground, needed)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return mixedColour(text, end, low / 255.0);
}

double relativeLuminance(Colour colour)
{
    return 0.2126 * linearChannel(colour.red) + 0.7152 * linearChannel(colour.green)
        + 0.0722 * linearChannel(colour.blue);
}

double contrastRatio(Colour first, Colour second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isLargeText(const Font& font)
{
    return font.sizePoints >= 18.0 || (font.bold && font.sizePoints >= 14.0);
}

double neededContrast(const Font& font)
{
    return isLargeText(font) ? kLargeContrast : kNormalContrast;
}

double aimedContrast(const Font& font)
{
    if (isLargeText(font)) {
        return kLargeAim;
    }
    return !font.bold && font.sizePoints < kFinePoints ? kFineAim : kNormalAim;
}

bool readsOn(Colour text, Colour ground, const Font& font)
{
    return contrastRatio(text, ground) >= neededContrast(font);
}

Colour nearestReadable(Colour text, Colour ground, const Font& font)
{
    return nearestReadable(text, ground, neededContrast(font));
}

Colour nearestReadable(Colour text, Colour ground, double needed)
{
    if (contrastRatio(text, ground) >= needed) {
        return text;
    }
    const std::optional<Colour> darker = mixToRead(text, colours::kBlack, ground, needed);
    const std::optional<Colour> lighter = mixToRead(text, colours::kWhite, ground, needed);
    if (darker && lighter) {
        return distance(*darker, text) <= distance(*lighter, text) ? *darker : *lighter;
    }
    if (darker) {
        return *darker;
    }
    if (lighter) {
        return *lighter;
    }
    // No colour reaches the ratio on a mid-grey ground: the stronger end comes closest.
    return contrastRatio(colours::kBlack, ground) >= contrastRatio(colours::kWhite, ground)
        ? colours::kBlack
        : colours::kWhite;
}

} // namespace corvandel::forms

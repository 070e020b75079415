// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace corvandel::assets {

// Holds the fixed colour families and the arithmetic that derives further colours from them.
// familyByWord finds a family by its code, shadeOf turns it into a variant, and deepGround and
// paleGround bring its base or light colour to a set luminance. All the blending goes through mix,
// which works on the plain red, green and blue values. The entries list code, board code, base,
// dark and light in that order.
const std::array<ColourFamily, 7> kColourSets {{
    {"BLU", "BLUE", QColor(52, 112, 226), QColor(18, 48, 118), QColor(196, 226, 255)},
    {"GOLD", "GOLD", QColor(196, 160, 56), QColor(104, 78, 18), QColor(255, 240, 176)},
    {"GRN", "GRN", QColor(72, 150, 70), QColor(20, 72, 28), QColor(196, 240, 184)},
    {"ORNG", "ORNG", QColor(226, 128, 48), QColor(128, 52, 16), QColor(255, 218, 166)},
    {"PINK", "PINK", QColor(224, 96, 156), QColor(132, 36, 86), QColor(255, 212, 232)},
    {"PPL", "PPL", QColor(128, 78, 196), QColor(60, 28, 108), QColor(226, 204, 250)},
    {"WHT", "WHT", QColor(196, 198, 204), QColor(104, 106, 114), QColor(250, 250, 252)},
}};

// Shares several codes with kColourSets but with different shades, so the table a caller reads
// matters: BLU has base (52, 112, 226) there and (34, 84, 200) here.
const std::array<ColourFamily, 9> kCardBackColours {{
    {"WHT", "WHT", QColor(190, 190, 196), QColor(96, 96, 104), QColor(248, 248, 250)},
    {"BLU", "BLUE", QColor(34, 84, 200), QColor(14, 34, 104), QColor(176, 204, 255)},
    {"GRN", "GRN", QColor(30, 138, 56), QColor(10, 64, 24), QColor(178, 234, 180)},
    {"ORNG", "ORNG", QColor(236, 120, 24), QColor(130, 54, 8), QColor(255, 214, 160)},
    {"PINK", "PINK", QColor(222, 70, 160), QColor(118, 20, 82), QColor(255, 200, 230)},
    {"PPL", "PPL", QColor(118, 40, 188), QColor(54, 14, 96), QColor(218, 190, 250)},
    {"RED", "RED", QColor(192, 22, 34), QColor(96, 8, 14), QColor(255, 184, 184)},
    {"SKY", "SKY", QColor(82, 186, 226), QColor(24, 96, 132), QColor(200, 240, 255)},
    {"YLW", "YLW", QColor(236, 198, 32), QColor(128, 100, 8), QColor(255, 244, 176)},
}};

const std::array<QColor, 8> kPegColours {
    QColor(2, 83, 251),
    QColor(40, 187, 5),
    QColor(241, 113, 7),
    QColor(212, 15, 174),
    QColor(130, 6, 230),
    QColor(193, 6, 10),
    QColor(105, 207, 205),
    QColor(255, 227, 49),
};

namespace {

// These two stand outside both tables, so a loop over the tables does not meet them; familyByWord
// hands them out by name.
const ColourFamily kSilver {
    "SLVR", "SLVR", QColor(170, 174, 182), QColor(84, 88, 96), QColor(236, 238, 242)};
const ColourFamily kChrome {
    "CHR", "CHR", QColor(150, 156, 166), QColor(50, 54, 62), QColor(244, 246, 250)};

} // namespace

// Matching is exact and case-sensitive. The result refers to a constant that lives for the whole
// program, so callers may keep the reference. An unknown word throws.
const ColourFamily& familyByWord(std::string_view word)
{
    if (word == "SLVR") {
        return kSilver;
    }
    if (word == "CHR") {
        return kChrome;
    }
    // GLD and BLUE are other spellings of codes in the table and are rewritten before the search.
    if (word == "GLD") {
        word = "GOLD";
    }
    if (word == "BLUE") {
        word = "BLU";
    }
    for (const ColourFamily& family : kColourSets) {
        if (family.code == word) {
            return family;
        }
    }
    // Searched second, so a code found in both tables gives the colour set's shade; RED, SKY and
    // YLW are the codes that get this far.
    for (const ColourFamily& family : kCardBackColours) {
        if (family.code == word) {
            return family;
        }
    }
    throw std::invalid_argument("unknown colour word " + std::string(word));
}

// Moves from a at t = 0 to b at t = 1: channels 100 and 200 with t = 0.25 give 125. The clamp
// keeps channels valid for t outside that range. The result is opaque, as alpha is not carried
// over.
QColor mix(const QColor& a, const QColor& b, double t)
{
    auto channel = [t](int x, int y) {
        return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255);
    };
    return QColor(
        channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

QColor scaled(const QColor& colour, double factor)
{
    if (factor <= 1.0) {
        return mix(Qt::black, colour, factor);
    }
    return mix(colour, Qt::white, std::min(factor - 1.0, 1.0));
}

// Undoes the sRGB curve for each channel before weighting, because the stored values are not
// proportional to light. The weights add up to 1, so black gives 0 and white 1.
double relativeLuminance(const QColor& colour)
{
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green())
        + 0.0722 * linear(colour.blue());
}

// Bisects the blend toward black or white, along which luminance changes in one direction only.
// The target is expected between 0 and 1, since the end colours reach no further.
QColor withLuminance(const QColor& colour, double luminance)
{
    const bool darker = relativeLuminance(colour) > luminance;
    const QColor end = darker ? QColor(Qt::black) : QColor(Qt::white);
    double low = 0.0;
    double high = 1.0;
    // After 24 halvings the interval is far narrower than one step of an 8-bit channel.
    for (int step = 0; step < 24; ++step) {
        const double middle = (low + high) / 2;
        const double reached = relativeLuminance(mix(colour, end, middle));
        if (darker ? reached > luminance : reached < luminance) {
            low = middle;
        } else {
            high = middle;
        }
    }
    // The high end is the side that has reached the target, so the result lies at or just past it:
    // no brighter when darkening, no darker when lightening.
    return mix(colour, end, high);
}

// The blend can go either way, so families of very different brightness end up at nearly the same
// luminance.
QColor deepGround(const ColourFamily& family)
{
    return withLuminance(family.base, kDeepGround);
}

QColor paleGround(const ColourFamily& family)
{
    return withLuminance(family.light, kPaleGround);
}

// Variants up to 1 are the family itself. The codes are copied unchanged, so variants of one
// family cannot be told apart by code.
ColourFamily shadeOf(const ColourFamily& family, int variant)
{
    if (variant <= 1) {
        return family;
    }
    // Alternate lighter and darker steps with a small hue turn, so neighbours differ clearly.
    constexpr std::array<double, 5> kLightness {1.0, 0.78, 1.22, 0.64, 1.38};
    constexpr std::array<int, 5> kHueTurn {0, 10, -10, 18, -16};
    // Variant 2 takes step 1, which is 10 degrees of hue and a factor of 0.78; the steps repeat
    // after five.
    const int step = (variant - 1) % 5;
    auto turn = [&](const QColor& c) {
        QColor hsv = c.toHsv();
        // Qt reports hue -1 for greys, which is replaced by 0; their saturation of 0 keeps them
        // grey. Adding 360 keeps the remainder positive: hue 5 turned by -10 becomes 355.
        const int hue = hsv.hue() < 0 ? 0 : (hsv.hue() + kHueTurn[step] + 360) % 360;
        hsv.setHsv(hue, hsv.saturation(), hsv.value());
        return scaled(hsv.toRgb(), kLightness[step]);
    };
    return {
        family.code, family.boardCode, turn(family.base), turn(family.dark), turn(family.light)};
}

} // namespace corvandel::assets

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour families that resource names carry: the seven skin colour sets, the nine card-back
// colours, the eight peg colours and the shade variants numbered inside a family.

#include <QColor>

#include <array>
#include <string_view>

namespace corvandel::assets {

struct ColourFamily
{
    std::string_view code; // as in most names: "BLU", "GOLD", ...
    std::string_view boardCode; // as in the board names: "BLUE" for blue, else the same
    QColor base;
    QColor dark;
    QColor light;
};

// Blue, Gold, Green, Orange, Pink, Purple, White.
extern const std::array<ColourFamily, 7> kColourSets;

// Card-back colours by index 0..8: WHT, BLU, GRN, ORNG, PINK, PPL, RED, SKY, YLW.
extern const std::array<ColourFamily, 9> kCardBackColours;

// Peg colours 1..8 at index 0..7: blue, green, orange, pink, purple, red, sky, yellow.
extern const std::array<QColor, 8> kPegColours;

// A family by the colour word inside a name ("BLU", "GLD", "GOLD", "SLVR", "CHR", "RED", ...).
[[nodiscard]] const ColourFamily& familyByWord(std::string_view word);

// The n-th shade of a family (1 = the family itself): each further number turns the hue a little
// and changes the lightness, so that numbered variants are told apart.
[[nodiscard]] ColourFamily shadeOf(const ColourFamily& family, int variant);

// Linear mix: t = 0 gives a, 1 gives b.
[[nodiscard]] QColor mix(const QColor& a, const QColor& b, double t);

// The colour scaled in lightness by factor (1 = unchanged), kept in range.
[[nodiscard]] QColor scaled(const QColor& colour, double factor);

// The WCAG 2 relative luminance, 0 for black to 1 for white.
[[nodiscard]] double relativeLuminance(const QColor& colour);
// The colour mixed towards black or white until its relative luminance is `luminance`.
[[nodiscard]] QColor withLuminance(const QColor& colour, double luminance);

// Grounds for text. Most of the skins' text colours are light or middling: they read on a deep
// ground of this luminance; the few dark ones read on a pale ground.
inline constexpr double kDeepGround = 0.005;
inline constexpr double kPaleGround = 0.9;
// The family's own hue, as deep or as pale as a text ground.
[[nodiscard]] QColor deepGround(const ColourFamily& family);
[[nodiscard]] QColor paleGround(const ColourFamily& family);

} // namespace corvandel::assets

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour property's value, RGB(red, green, blue) with each part 0..255.

#include <cstdint>

namespace corvandel::forms {

struct Colour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

constexpr Colour rgb(int red, int green, int blue)
{
    return Colour {static_cast<std::uint8_t>(red),
        static_cast<std::uint8_t>(green),
        static_cast<std::uint8_t>(blue)};
}

namespace colours {
inline constexpr Colour kBlack = rgb(0, 0, 0);
inline constexpr Colour kWhite = rgb(255, 255, 255);
// The system face colour of buttons and dialog backgrounds.
inline constexpr Colour kButtonFace = rgb(212, 208, 200);
} // namespace colours

} // namespace corvandel::forms

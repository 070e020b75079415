// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lengths on the screen: pixels, twips (15 a pixel) and the one place that converts between them.

#include <compare>
#include <cstdint>

namespace corvandel::forms {

inline constexpr int kTwipsPerPixel = 15;

// How a computed value is made whole: to the nearest, halves to even (82.5 -> 82, 107.5 -> 108),
// or with its fraction dropped (towards zero).
enum class Rounding
{
    HalfEven,
    DropFraction,
};

int makeWhole(double value, Rounding rounding = Rounding::HalfEven);

struct Pixels
{
    int value = 0;

    static Pixels fromDouble(double value, Rounding rounding = Rounding::HalfEven)
    {
        return Pixels {makeWhole(value, rounding)};
    }
    auto operator<=>(const Pixels&) const = default;
    Pixels operator+(Pixels other) const { return {value + other.value}; }
    Pixels operator-(Pixels other) const { return {value - other.value}; }
    Pixels operator-() const { return {-value}; }
};

struct Twips
{
    int value = 0;

    static Twips fromDouble(double value, Rounding rounding = Rounding::HalfEven)
    {
        return Twips {makeWhole(value, rounding)};
    }
    auto operator<=>(const Twips&) const = default;
    Twips operator+(Twips other) const { return {value + other.value}; }
    Twips operator-(Twips other) const { return {value - other.value}; }
    Twips operator-() const { return {-value}; }
};

constexpr Twips toTwips(Pixels pixels)
{
    return Twips {pixels.value * kTwipsPerPixel};
}
Pixels toPixels(Twips twips, Rounding rounding = Rounding::HalfEven);

// The unit a container measures its contents in.
enum class ScaleMode
{
    Twips,
    Pixels,
};

// A place or size on screen, whatever unit it was given in. Stored in twips, so pixel values
// round-trip exactly; reading it in pixels makes it whole by the given rounding.
class Length
{
public:
    constexpr Length() = default;
    constexpr Length(Twips twips)
        : m_twips(twips.value)
    { }
    constexpr Length(Pixels pixels)
        : m_twips(pixels.value * kTwipsPerPixel)
    { }
    // A value in the unit of a container's scale.
    static constexpr Length inScale(ScaleMode mode, int value)
    {
        return mode == ScaleMode::Pixels ? Length(Pixels {value}) : Length(Twips {value});
    }

    constexpr Twips twips() const { return Twips {m_twips}; }
    Pixels pixels(Rounding rounding = Rounding::HalfEven) const
    {
        return toPixels(twips(), rounding);
    }
    // The value in the unit of a container's scale.
    int in(ScaleMode mode, Rounding rounding = Rounding::HalfEven) const
    {
        return mode == ScaleMode::Pixels ? pixels(rounding).value : m_twips;
    }

    constexpr auto operator<=>(const Length&) const = default;
    constexpr Length operator+(Length other) const
    {
        return Length(Twips {m_twips + other.m_twips});
    }
    constexpr Length operator-(Length other) const
    {
        return Length(Twips {m_twips - other.m_twips});
    }
    constexpr Length operator-() const { return Length(Twips {-m_twips}); }

private:
    int m_twips = 0;
};

struct Point
{
    Length x;
    Length y;
    bool operator==(const Point&) const = default;
};

struct Size
{
    Length width;
    Length height;
    bool operator==(const Size&) const = default;
};

struct Rect
{
    Length left;
    Length top;
    Length width;
    Length height;

    bool contains(Point point) const
    {
        return point.x >= left && point.x < left + width && point.y >= top
            && point.y < top + height;
    }
    bool operator==(const Rect&) const = default;
};

namespace literals {

constexpr Pixels operator""_px(unsigned long long value)
{
    return Pixels {static_cast<int>(value)};
}
constexpr Twips operator""_tw(unsigned long long value)
{
    return Twips {static_cast<int>(value)};
}

} // namespace literals

} // namespace corvandel::forms

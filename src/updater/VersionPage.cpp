// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/VersionPage.h"

#include <algorithm>

namespace corvandel::updater {
namespace {

constexpr std::size_t kVersionStart = 8; // characters before the version
// Counts the dot as well as the digits.
constexpr std::size_t kLongestVersion = 16;

// Takes ASCII digits only, whatever the locale, and accepts negative char values, for which
// std::isdigit is undefined.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The byte where the character after the first `count` characters of UTF-8 text begins.
std::size_t skipCharacters(std::string_view text, std::size_t count)
{
    // Stops at the end of the text when it has fewer than `count` characters, so the result is at
    // most text.size().
    std::size_t at = 0;
    for (std::size_t skipped = 0; skipped < count && at < text.size(); ++skipped) {
        ++at;
        // UTF-8 continuation bytes have the bit form 10xxxxxx. Passing over them makes a
        // multi-byte character count once, so a three-byte byte order mark uses up one character,
        // not three.
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return at;
}

// Text made up only of `c` becomes empty, which makes "0" and "00" equal later.
std::string_view withoutLeading(std::string_view digits, char c)
{
    const auto first = digits.find_first_not_of(c);
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

std::string_view withoutTrailing(std::string_view digits, char c)
{
    const auto last = digits.find_last_not_of(c);
    return last == std::string_view::npos ? std::string_view() : digits.substr(0, last + 1);
}

// Compares whole numbers as text, with no conversion that could overflow. Once leading zeros are
// gone, more digits means a larger number ("10" over "9"), and at equal length text order is
// number order.
std::strong_ordering compareWholeParts(std::string_view left, std::string_view right)
{
    left = withoutLeading(left, '0');
    right = withoutLeading(right, '0');
    if (left.size() != right.size()) {
        return left.size() <=> right.size();
    }
    return left.compare(right) <=> 0;
}

} // namespace

bool isStrictVersion(std::string_view version)
{
    const auto dot = version.find('.');
    // The tests for an empty side are needed because all_of is true for an empty range, so ".5"
    // and "4." would pass without them.
    if (version.size() > kLongestVersion || dot == std::string_view::npos || dot == 0
        || dot + 1 == version.size()) {
        return false;
    }
    const std::string_view whole = version.substr(0, dot);
    const std::string_view fraction = version.substr(dot + 1);
    // A second dot ends up in the fraction and fails the digit test, so "4.8.1" is refused.
    return std::all_of(whole.begin(), whole.end(), isDigit)
        && std::all_of(fraction.begin(), fraction.end(), isDigit);
}

std::optional<std::string> readSiteVersion(std::string_view pageText)
{
    const std::size_t start = skipCharacters(pageText, kVersionStart);
    // When skipping one more character gets no further, the page has eight characters or fewer and
    // holds no version.
    if (skipCharacters(pageText, kVersionStart + 1) == start) {
        return std::nullopt;
    }
    const std::string_view rest = pageText.substr(start);
    // With no blank left, find_if gives the end and the whole rest is taken.
    const std::string_view version =
        rest.substr(0, std::find_if(rest.begin(), rest.end(), isBlank) - rest.begin());
    if (!isStrictVersion(version)) {
        return std::nullopt;
    }
    return std::string(version);
}

std::optional<std::strong_ordering> compareVersions(std::string_view left, std::string_view right)
{
    // Checked first because the code below relies on both texts having a dot.
    if (!isStrictVersion(left) || !isStrictVersion(right)) {
        return std::nullopt;
    }
    const auto leftDot = left.find('.');
    const auto rightDot = right.find('.');
    const std::strong_ordering whole =
        compareWholeParts(left.substr(0, leftDot), right.substr(0, rightDot));
    // Fractions count only when the whole parts are equal: "5.1" is above "4.9".
    if (whole != std::strong_ordering::equal) {
        return whole;
    }
    // Without their trailing zeros, decimal fractions compare as their digits do.
    const std::string_view leftFraction = withoutTrailing(left.substr(leftDot + 1), '0');
    const std::string_view rightFraction = withoutTrailing(right.substr(rightDot + 1), '0');
    return leftFraction.compare(rightFraction) <=> 0;
}

// A version that is not strict gives no order and so counts as not newer. Fractions are decimal,
// so "4.10" is not newer than "4.9".
bool isNewerVersion(std::string_view site, std::string_view own)
{
    const auto order = compareVersions(site, own);
    return order && *order == std::strong_ordering::greater;
}

} // namespace corvandel::updater

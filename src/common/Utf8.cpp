// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Utf8.h"

namespace corvandel::common {
namespace {

// Validates, counts and decodes UTF-8 by classifying bytes: a lead byte announces a sequence
// length and continuation bytes fill it. isUtf8 is the check that rejects malformed input, so it
// must pass before the results of the other three functions mean anything; none of those reports
// bad text.
bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}

// The length of the sequence that `lead` opens, 0 for a byte no sequence may start with.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80U) {
        return 1;
    }
    // C0 and C1 are left out because they could only open overlong two-byte forms of ASCII.
    if (lead >= 0xC2U && lead <= 0xDFU) {
        return 2;
    }
    if (lead >= 0xE0U && lead <= 0xEFU) {
        return 3;
    }
    if (lead >= 0xF0U && lead <= 0xF4U) {
        return 4;
    }
    return 0;
}

} // namespace

bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(lead);
        // The length is tested before the rest of the sequence is read, so the indexing below
        // stays inside text; a sequence cut off at the end fails here.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if (!isContinuation(static_cast<unsigned char>(text[i + k]))) {
                return false;
            }
        }
        if (length >= 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // Overlong forms, surrogates and code points past U+10FFFF.
            if ((lead == 0xE0U && second < 0xA0U) || (lead == 0xEDU && second > 0x9FU)
                || (lead == 0xF0U && second < 0x90U) || (lead == 0xF4U && second > 0x8FU)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::size_t utf8Length(std::string_view text)
{
    std::size_t characters = 0;
    for (const char c : text) {
        // A well-formed sequence has exactly one byte that is not a continuation, so E2 82 AC
        // counts as 1.
        if (!isContinuation(static_cast<unsigned char>(c))) {
            ++characters;
        }
    }
    return characters;
}

std::u32string utf8CodePoints(std::string_view text)
{
    std::u32string codePoints;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(lead);
        // The lead byte's own bits: all 7, then 5, 4 or 3 of them; 6 from each byte after it.
        constexpr unsigned char kLeadBits[] = {0, 0x7FU, 0x1FU, 0x0FU, 0x07U};
        // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        char32_t codePoint = lead & kLeadBits[length];
        for (std::size_t k = 1; k < length; ++k) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        codePoints.push_back(codePoint);
        // A byte that opens no sequence still moves the index by one, or the loop would not end.
        i += length == 0 ? 1 : length;
    }
    return codePoints;
}

bool hasControlCharacter(std::string_view text)
{
    // Going byte by byte is enough, since continuation bytes are 0x80 or higher and can never be
    // C2.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20U || byte == 0x7FU) {
            return true;
        }
        // U+0080..U+009F are C2 80..C2 9F.
        if (byte == 0xC2U && i + 1 < text.size()
            && static_cast<unsigned char>(text[i + 1]) <= 0x9FU) {
            return true;
        }
    }
    return false;
}

} // namespace corvandel::common

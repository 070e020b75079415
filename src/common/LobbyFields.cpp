// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LobbyFields.h"

#include "common/Utf8.h"

#include <algorithm>

namespace corvandel::common {
namespace {

bool isCount(std::string_view digits)
{
    return !digits.empty() && digits.size() <= 9
        && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// U+202A..U+202E (embeddings, overrides and their end) and U+2066..U+2069 (isolates) reorder the
// text around them: a name holding one could turn what other players see of the list around.
bool hasBidiControl(std::string_view text)
{
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto middle = static_cast<unsigned char>(text[i + 1]);
        const auto last = static_cast<unsigned char>(text[i + 2]);
        if (lead == 0xE2U
            && ((middle == 0x80U && last >= 0xAAU && last <= 0xAEU)
                || (middle == 0x81U && last >= 0xA6U && last <= 0xA9U))) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isLobbyText(std::string_view text, std::size_t maxLength)
{
    return isUtf8(text) && utf8Length(text) <= maxLength
        && text.find_first_of("#|") == std::string_view::npos && !hasControlCharacter(text)
        && !hasBidiControl(text);
}

bool isWinLossText(std::string_view text)
{
    constexpr std::string_view kBetween = " / ";
    const std::size_t at = text.find(kBetween);
    return at != std::string_view::npos && isCount(text.substr(0, at))
        && isCount(text.substr(at + kBetween.size()));
}

bool isGameLength(std::string_view text)
{
    return text == "61" || text == "121";
}

} // namespace corvandel::common

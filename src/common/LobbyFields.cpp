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

} // namespace

bool isLobbyText(std::string_view text, std::size_t maxLength)
{
    return isUtf8(text) && utf8Length(text) <= maxLength
        && text.find_first_of("#|") == std::string_view::npos && !hasControlCharacter(text);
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

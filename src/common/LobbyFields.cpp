// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LobbyFields.h"

#include "common/CharacterKind.h"
#include "common/Utf8.h"

#include <algorithm>

namespace corvandel::common {
namespace {

bool isCount(std::string_view digits)
{
    return !digits.empty() && digits.size() <= 9
        && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

enum class Look
{
    Refused,
    // Nothing but spaces, if anything.
    Blank,
    Shows,
};

// How lobby text of at most `maxLength` characters looks. A combining mark is drawn onto the
// character before it: first, or after a space, it stands alone.
Look lookOf(std::string_view text, std::size_t maxLength)
{
    if (!isUtf8(text) || utf8Length(text) > maxLength
        || text.find_first_of("#|") != std::string_view::npos || hasControlCharacter(text)) {
        return Look::Refused;
    }
    Look look = Look::Blank;
    bool afterVisible = false;
    for (const char32_t codePoint : utf8CodePoints(text)) {
        switch (characterKind(codePoint)) {
        case CharacterKind::Invisible:
            return Look::Refused;
        case CharacterKind::CombiningMark:
            if (!afterVisible) {
                return Look::Refused;
            }
            break;
        case CharacterKind::Blank:
            afterVisible = false;
            break;
        case CharacterKind::Visible:
            afterVisible = true;
            look = Look::Shows;
            break;
        }
    }
    return look;
}

} // namespace

bool isLobbyText(std::string_view text, std::size_t maxLength)
{
    return lookOf(text, maxLength) != Look::Refused;
}

bool isLobbyName(std::string_view text)
{
    return lookOf(text, kLobbyNameLength) == Look::Shows;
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

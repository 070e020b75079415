// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LobbyFields.h"

#include "common/CharacterKind.h"
#include "common/Utf8.h"

#include <algorithm>

namespace corvandel::common {
namespace {

// Checks the values a lobby exchange may carry. The text and name checks all go through faultOf,
// which tests the text as a whole, then walks its characters once and returns the first fault it
// meets. Win-loss records and game lengths have their own plain checks.
bool isCount(std::string_view digits)
{
    return !digits.empty() && digits.size() <= 9
        && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiPresentation = 0xFE0F;

// A combining mark is drawn onto the character before it: first, or after a space, it stands
// alone. A joiner joins the visible characters on both sides of it.
LobbyTextFault faultOf(std::string_view text, std::size_t maxLength, bool mustShow)
{
    // Comes first so that the walk below decodes only well-formed UTF-8; malformed text shares the
    // TooLong fault.
    if (!isUtf8(text) || utf8Length(text) > maxLength) {
        return LobbyTextFault::TooLong;
    }
    if (text.find_first_of("#|") != std::string_view::npos) {
        return LobbyTextFault::Separator;
    }
    if (hasControlCharacter(text)) {
        return LobbyTextFault::Hidden;
    }
    bool shows = false;
    // True while a visible character stands before, for a mark, selector or joiner to attach to.
    bool afterVisible = false;
    // True when the last character was a joiner still waiting for its right-hand side.
    bool joining = false;
    for (const char32_t codePoint : utf8CodePoints(text)) {
        const CharacterKind kind = characterKind(codePoint);
        // A blank, a mark or a second joiner after a joiner ends here.
        if (joining && kind != CharacterKind::Visible) {
            return LobbyTextFault::Hidden;
        }
        joining = false;
        switch (kind) {
        case CharacterKind::Invisible:
            // In an emoji, U+FE0F, joiner, emoji, the selector leaves afterVisible set, the joiner
            // is accepted on it, and the second emoji settles the joiner.
            if ((codePoint == kZeroWidthNonJoiner || codePoint == kZeroWidthJoiner)
                && afterVisible) {
                joining = true;
                afterVisible = false;
            } else if (codePoint != kEmojiPresentation || !afterVisible) {
                return LobbyTextFault::Hidden;
            }
            break;
        case CharacterKind::CombiningMark:
            if (!afterVisible) {
                return LobbyTextFault::MarkAlone;
            }
            // afterVisible stays set, so several marks may stack on one character.
            break;
        case CharacterKind::Blank:
            afterVisible = false;
            break;
        case CharacterKind::Visible:
            afterVisible = true;
            shows = true;
            break;
        }
    }
    // A joiner at the very end never met its second character.
    if (joining) {
        return LobbyTextFault::Hidden;
    }
    // Empty text passes as lobby text but fails as a name.
    return mustShow && !shows ? LobbyTextFault::ShowsNothing : LobbyTextFault::None;
}

} // namespace

LobbyTextFault lobbyTextFault(std::string_view text, std::size_t maxLength)
{
    return faultOf(text, maxLength, false);
}

LobbyTextFault lobbyNameFault(std::string_view text)
{
    return faultOf(text, kLobbyNameLength, true);
}

bool isLobbyText(std::string_view text, std::size_t maxLength)
{
    return lobbyTextFault(text, maxLength) == LobbyTextFault::None;
}

bool isLobbyName(std::string_view text)
{
    return lobbyNameFault(text) == LobbyTextFault::None;
}

bool isWinLossText(std::string_view text)
{
    constexpr std::string_view kBetween = " / ";
    // Splits at the first separator: "12 / 3" gives "12" and "3", while "1 / 2 / 3" leaves "2 /
    // 3", which is no count.
    const std::size_t at = text.find(kBetween);
    return at != std::string_view::npos && isCount(text.substr(0, at))
        && isCount(text.substr(at + kBetween.size()));
}

bool isGameLength(std::string_view text)
{
    return text == "61" || text == "121";
}

} // namespace corvandel::common

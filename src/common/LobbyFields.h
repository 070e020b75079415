// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a lobby value may hold, the same for the game and for the lobby server: the markers of a
// lobby reply start with "#" and the fields of a peer message are parted by "|", so neither may
// appear inside a value, and no value may be longer than the box that shows it. Nor may a value
// hold a character drawn as nothing, which could turn the text around it the other way or make
// a name look like another, nor a mark with nothing to stand on; and a name must show something.
// Only the joiners that spellings and emoji need are let through, where they join something.

#include <cstddef>
#include <string_view>

namespace corvandel::common {

// The player's lobby name and group, in characters.
inline constexpr std::size_t kLobbyNameLength = 16;
// A computer's name, in characters.
inline constexpr std::size_t kComputerNameLength = 64;

// Why a text is no lobby value.
enum class LobbyTextFault
{
    None,
    // Not UTF-8, or longer than its box.
    TooLong,
    // "#" or "|".
    Separator,
    // A character drawn as nothing: a control or format character (a direction override or
    // isolate), a line or paragraph separator, a tag, a Hangul filler...
    Hidden,
    // A combining mark first, or after a space: it stands on nothing.
    MarkAlone,
    // Nothing but spaces, if anything (a name only).
    ShowsNothing,
};

// Why `text` is no lobby text of at most `maxLength` characters; None when it is. A zero-width
// non-joiner or joiner between two visible characters (Persian and Indic spellings, emoji
// sequences), and an emoji presentation selector (U+FE0F) after one, are no fault.
[[nodiscard]] LobbyTextFault lobbyTextFault(std::string_view text, std::size_t maxLength);
// The same for a player's lobby name, which must show something.
[[nodiscard]] LobbyTextFault lobbyNameFault(std::string_view text);
// UTF-8 of at most `maxLength` characters without "#", "|", an invisible character or a
// combining mark that follows no visible character, but for the joiners above.
[[nodiscard]] bool isLobbyText(std::string_view text, std::size_t maxLength);
// A player's lobby name: lobby text of at most kLobbyNameLength characters, at least one of them
// visible.
[[nodiscard]] bool isLobbyName(std::string_view text);
// A lobby record: two decimal numbers of at most nine digits with " / " between them.
[[nodiscard]] bool isWinLossText(std::string_view text);
// "61" or "121".
[[nodiscard]] bool isGameLength(std::string_view text);

} // namespace corvandel::common

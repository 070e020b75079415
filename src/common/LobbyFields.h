// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a lobby value may hold, the same for the game and for the lobby server: the markers of a
// lobby reply start with "#" and the fields of a peer message are parted by "|", so neither may
// appear inside a value, and no value may be longer than the box that shows it. Nor may a value
// hold a character drawn as nothing, which could turn the text around it the other way or make
// a name look like another, nor a mark with nothing to stand on; and a name must show something.

#include <cstddef>
#include <string_view>

namespace corvandel::common {

// The player's lobby name and group, in characters.
inline constexpr std::size_t kLobbyNameLength = 16;
// A computer's name, in characters.
inline constexpr std::size_t kComputerNameLength = 64;

// UTF-8 of at most `maxLength` characters without "#", "|", an invisible character (a control or
// format character, a line or paragraph separator, a variation selector, a Hangul filler, ...)
// or a combining mark that follows no visible character.
[[nodiscard]] bool isLobbyText(std::string_view text, std::size_t maxLength);
// A player's lobby name: lobby text of at most kLobbyNameLength characters, at least one of them
// visible.
[[nodiscard]] bool isLobbyName(std::string_view text);
// A lobby record: two decimal numbers of at most nine digits with " / " between them.
[[nodiscard]] bool isWinLossText(std::string_view text);
// "61" or "121".
[[nodiscard]] bool isGameLength(std::string_view text);

} // namespace corvandel::common

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the lobby's replies: every value stands between a start and an end marker word. The
// reply comes from outside, so each entry is read as one block of five values and a value the
// game could not show or send on is refused: one holding "#" (a marker run into it), a control or
// other invisible character, one longer than its box, a name that shows nothing, an address that
// is no plain IP address. A refused value drops its whole entry, so a name is never paired with
// somebody else's address.

#include <array>
#include <string>
#include <string_view>

namespace corvandel::online {

struct LobbyEntry
{
    std::string name;
    std::string computer;
    std::string address;
    std::string record; // the player's `WinLossText`
    std::string gameLength; // "61" or "121"
    bool operator==(const LobbyEntry&) const = default;
};

struct ListReply
{
    // Not "" when the player is now listed.
    std::string listedFlag;
    // The player's own address as the lobby sees it.
    std::string myIp;
    // The lobby had no room to list the player; the entries still show who waits.
    bool lobbyFull = false;
    // Entries 1..10 at indices 0..9; "" values where the reply has none.
    std::array<LobbyEntry, 10> entries;
    bool operator==(const ListReply&) const = default;
};

// The suffix of entry k (1..10) in the marker words: "1" to "9", then "X".
[[nodiscard]] std::string entrySuffix(int k);
// Entry k of a reply.
[[nodiscard]] LobbyEntry readEntry(std::string_view reply, int k);
// The reply of a list request.
[[nodiscard]] ListReply readListReply(std::string_view reply);

} // namespace corvandel::online

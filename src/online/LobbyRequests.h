// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four requests to the lobby scripts: which of the ten scripts, the query keys in their
// order with the pass value first, and every value percent-encoded so that a name holding "&",
// "#", "=" or a space reaches the script as one value.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvandel::platform {
struct Settings;
} // namespace corvandel::platform

namespace corvandel::online {

enum class LobbyRequestKind
{
    List,
    Lookup,
    Begin,
    Remove,
};

// One request: its kind, and its query after `xPass`, keys and values in the order they are sent.
struct LobbyQuery
{
    LobbyRequestKind kind = LobbyRequestKind::List;
    std::vector<std::pair<std::string, std::string>> fields;
    bool operator==(const LobbyQuery&) const = default;
};

// RFC 3986: every byte but letters, digits, "-", ".", "_" and "~" as "%" and two hex digits.
// Text is sent as its UTF-8 bytes.
[[nodiscard]] std::string percentEncoded(std::string_view value);

// The player's lobby record: own wins, " / ", the games the other side won.
[[nodiscard]] std::string WinLossText(int PlayerGamesWon, int ComputerGamesWon);

// Where the lobby scripts live: the lobby host read as the web site host setting is (https
// unless it says "http://", as "http://192.168.1.20:8080" for a lobby on one's own network).
// Without a lobby host the maker's web site serves the lobby.
[[nodiscard]] std::string lobbyBaseUrl(const platform::Settings& settings);

// The full address of a request to script `scriptNumber` (1..10).
[[nodiscard]] std::string lobbyUrl(std::string_view baseUrl,
    int scriptNumber,
    std::string_view LobbyPassValue,
    const LobbyQuery& query);

struct ListRequestValues
{
    std::string PlayerName;
    std::string LocalComputerName;
    bool SpeedGame = false;
    std::string WinLossText;
    std::string GroupName;
};

struct BeginRequestValues
{
    std::string MyRole;
    std::string OpponentIp;
    std::string PlayerName;
    std::string LocalComputerName;
    std::string OnlineGameLength;
    std::string WinLossText;
    std::string GroupName;
    std::string MyIp;
};

// Registers the player and asks for the waiting opponents; it carries no "dowhat".
[[nodiscard]] LobbyQuery ListRequest(const ListRequestValues& values);
// Asks who is behind the address of a connection just accepted.
[[nodiscard]] LobbyQuery LookupRequest(const std::string& callerAddress);
// Reports the start of a game.
[[nodiscard]] LobbyQuery BeginRequest(const BeginRequestValues& values);
// Takes the player off the lobby.
[[nodiscard]] LobbyQuery RemoveRequest(const std::string& MyIp);

} // namespace corvandel::online

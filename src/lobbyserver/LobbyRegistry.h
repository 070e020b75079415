// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players waiting in the lobby, kept in memory and keyed by the address the lobby sees them
// at. A player who has not refreshed for a while is taken to have gone. The players of each group
// are kept most recently seen first, so that a list costs as much as the ten players it shows,
// however many others wait; and all players by age, so that forgetting the silent ones costs as
// much as there are to forget.

#include <chrono>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvandel::lobbyserver {

struct LobbyPlayer
{
    std::string address;
    std::string name;
    std::string computer;
    std::string gameLength; // "61" or "121"
    std::string record; // "wins / losses"
    std::string group; // "" for everyone
    bool operator==(const LobbyPlayer&) const = default;
};

struct RegistryLimits
{
    std::chrono::milliseconds expiry = std::chrono::minutes(15);
    // Some 0.5 KB each: the lobby holds them in well under 100 MB.
    std::size_t maxPlayers = 100000;
    // The most players listed from one network (networkPrefix): one party with many addresses
    // cannot fill the lobby.
    std::size_t maxPlayersPerNetwork = 32;
};

class LobbyRegistry
{
public:
    // The most players one list shows.
    static constexpr std::size_t kListLength = 10;

    explicit LobbyRegistry(RegistryLimits limits = {});

    [[nodiscard]] std::size_t size() const { return m_players.size(); }
    // The player at `address`, unless gone.
    [[nodiscard]] std::optional<LobbyPlayer> find(
        const std::string& address, std::chrono::milliseconds now) const;
    // Up to ten other players of `group` who are still there, the most recently seen first.
    [[nodiscard]] std::vector<LobbyPlayer> waiting(
        const std::string& address, const std::string& group, std::chrono::milliseconds now) const;

    // Lists the player or refreshes its entry; false when the lobby, or its network's share of
    // it, is full.
    [[nodiscard]] bool enter(LobbyPlayer player, std::chrono::milliseconds now);
    void remove(const std::string& address);
    // Forgets the players who have been silent longer than the expiry.
    void expire(std::chrono::milliseconds now);

private:
    // A player's place in an order: the most recently seen first, then by address.
    struct Seen
    {
        std::chrono::milliseconds lastSeen {0};
        std::string address;
        bool operator<(const Seen& other) const
        {
            return lastSeen != other.lastSeen ? lastSeen > other.lastSeen : address < other.address;
        }
    };
    struct Entry
    {
        LobbyPlayer player;
        std::chrono::milliseconds lastSeen {0};
        std::string network;
    };

    [[nodiscard]] bool present(
        std::chrono::milliseconds lastSeen, std::chrono::milliseconds now) const;
    [[nodiscard]] bool hasRoomFor(const std::string& network, std::chrono::milliseconds now);
    void index(const Entry& entry);
    void unindex(const Entry& entry);

    RegistryLimits m_limits;
    std::unordered_map<std::string, Entry> m_players;
    std::unordered_map<std::string, std::set<Seen>> m_groups;
    std::set<Seen> m_byAge;
    std::unordered_map<std::string, std::size_t> m_perNetwork;
};

} // namespace corvandel::lobbyserver

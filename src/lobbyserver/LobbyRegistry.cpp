// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyRegistry.h"

#include "lobbyserver/NetworkPrefix.h"

namespace corvandel::lobbyserver {

// Keeps the entry of each listed player in one map and files it twice more in sets ordered by last
// sight, once under its group and once among all players. Entering, removing and expiring change
// these together with the count per network, so that they stay in step. Lookups pass over entries
// past the expiry without erasing them; that is left to expire, which enter also runs when it
// finds no room.
LobbyRegistry::LobbyRegistry(RegistryLimits limits)
    : m_limits(limits)
{ }

std::optional<LobbyPlayer> LobbyRegistry::find(
    const std::string& address, std::chrono::milliseconds now) const
{
    const auto found = m_players.find(address);
    if (found == m_players.end() || !present(found->second.lastSeen, now)) {
        return std::nullopt;
    }
    return found->second.player;
}

std::vector<LobbyPlayer> LobbyRegistry::waiting(
    const std::string& address, const std::string& group, std::chrono::milliseconds now) const
{
    std::vector<LobbyPlayer> players;
    const auto members = m_groups.find(group);
    if (members == m_groups.end()) {
        return players;
    }
    for (const Seen& seen : members->second) {
        if (players.size() == kListLength || !present(seen.lastSeen, now)) {
            // The rest were seen even longer ago.
            break;
        }
        if (seen.address != address) {
            players.push_back(m_players.at(seen.address).player);
        }
    }
    return players;
}

bool LobbyRegistry::enter(LobbyPlayer player, std::chrono::milliseconds now)
{
    const auto found = m_players.find(player.address);
    if (found != m_players.end()) {
        // The old place must be taken out while the entry still has its old time and group,
        // because the sets are searched by those.
        unindex(found->second);
        found->second.player = std::move(player);
        found->second.lastSeen = now;
        index(found->second);
        return true;
    }
    std::string network = networkPrefix(player.address);
    if (!hasRoomFor(network, now)) {
        return false;
    }
    ++m_perNetwork[network];
    std::string address = player.address;
    const auto added =
        m_players.emplace(std::move(address), Entry {std::move(player), now, std::move(network)});
    index(added.first->second);
    return true;
}

void LobbyRegistry::remove(const std::string& address)
{
    const auto found = m_players.find(address);
    if (found == m_players.end()) {
        return;
    }
    unindex(found->second);
    const auto share = m_perNetwork.find(found->second.network);
    if (--share->second == 0) {
        m_perNetwork.erase(share);
    }
    m_players.erase(found);
}

void LobbyRegistry::expire(std::chrono::milliseconds now)
{
    while (!m_byAge.empty() && !present(std::prev(m_byAge.end())->lastSeen, now)) {
        // Copied, so that the reference given to remove does not point into the set element that
        // remove erases.
        const std::string oldest = std::prev(m_byAge.end())->address;
        remove(oldest);
    }
}

bool LobbyRegistry::present(std::chrono::milliseconds lastSeen, std::chrono::milliseconds now) const
{
    // A player last seen exactly the expiry ago still counts: with 15 minutes, 900000 ms is
    // present and 900001 ms is gone.
    return now - lastSeen <= m_limits.expiry;
}

bool LobbyRegistry::hasRoomFor(const std::string& network, std::chrono::milliseconds now)
{
    const auto full = [&] {
        const auto share = m_perNetwork.find(network);
        return m_players.size() >= m_limits.maxPlayers
            || (share != m_perNetwork.end() && share->second >= m_limits.maxPlayersPerNetwork);
    };
    // Silent players are cleared out here only when a limit is reached, and both limits are then
    // tested again: with a share of 32, a 33rd player of one network gets in only if one of the 32
    // had expired.
    if (full()) {
        expire(now);
    }
    return !full();
}

void LobbyRegistry::index(const Entry& entry)
{
    const Seen seen {entry.lastSeen, entry.player.address};
    m_groups[entry.player.group].insert(seen);
    m_byAge.insert(seen);
}

void LobbyRegistry::unindex(const Entry& entry)
{
    const Seen seen {entry.lastSeen, entry.player.address};
    const auto members = m_groups.find(entry.player.group);
    members->second.erase(seen);
    // Empty groups are dropped, so that group names no longer in use take no memory.
    if (members->second.empty()) {
        m_groups.erase(members);
    }
    m_byAge.erase(seen);
}

} // namespace corvandel::lobbyserver

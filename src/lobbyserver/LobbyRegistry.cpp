// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyRegistry.h"

#include <algorithm>

namespace corvandel::lobbyserver {

LobbyRegistry::LobbyRegistry(RegistryLimits limits)
    : m_limits(limits)
{ }

std::optional<LobbyPlayer> LobbyRegistry::find(
    const std::string& address, std::chrono::milliseconds now) const
{
    const auto found = m_players.find(address);
    if (found == m_players.end() || !present(found->second, now)) {
        return std::nullopt;
    }
    return found->second.player;
}

std::vector<LobbyPlayer> LobbyRegistry::waiting(
    const std::string& address, const std::string& group, std::chrono::milliseconds now) const
{
    std::vector<const Entry*> others;
    for (const auto& [key, entry] : m_players) {
        if (key != address && entry.player.group == group && present(entry, now)) {
            others.push_back(&entry);
        }
    }
    const std::size_t shown = std::min(others.size(), kListLength);
    // Ties keep an order that does not change between two lists.
    std::partial_sort(others.begin(),
        others.begin() + static_cast<std::ptrdiff_t>(shown),
        others.end(),
        [](const Entry* a, const Entry* b) {
            if (a->lastSeen != b->lastSeen) {
                return a->lastSeen > b->lastSeen;
            }
            return a->player.address < b->player.address;
        });
    std::vector<LobbyPlayer> players;
    players.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        players.push_back(others[i]->player);
    }
    return players;
}

bool LobbyRegistry::enter(LobbyPlayer player, std::chrono::milliseconds now)
{
    const auto found = m_players.find(player.address);
    if (found != m_players.end()) {
        found->second = Entry {std::move(player), now};
        return true;
    }
    if (m_players.size() >= m_limits.maxPlayers) {
        expire(now);
        if (m_players.size() >= m_limits.maxPlayers) {
            return false;
        }
    }
    std::string address = player.address;
    m_players.emplace(std::move(address), Entry {std::move(player), now});
    return true;
}

void LobbyRegistry::remove(const std::string& address)
{
    m_players.erase(address);
}

void LobbyRegistry::expire(std::chrono::milliseconds now)
{
    std::erase_if(m_players, [&](const auto& item) { return !present(item.second, now); });
}

bool LobbyRegistry::present(const Entry& entry, std::chrono::milliseconds now) const
{
    return now - entry.lastSeen <= m_limits.expiry;
}

} // namespace corvandel::lobbyserver

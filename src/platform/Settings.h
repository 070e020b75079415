// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few settings of the game that are no game choice: where the maker's web site is, where the
// lobby is and the pass value its scripts expect, and the port of the peer link. They live in a
// small text file of "Key=Value" lines in the data folder.

#include "common/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvandel::platform {

inline constexpr const char* kSettingsFileName = "settings.ini";

struct Settings
{
    // A host name, with ":port" when needed and "http://" before it for a site without https
    // (see WebSite.h); the reserved ".example" name reaches nobody until the player sets the real
    // one.
    std::string WebSiteHost = "corvandel-cribbage.example";
    // No pass value is built in: the player sets the one the lobby expects.
    std::string LobbyPassValue;
    std::uint16_t PeerPort = 6464;
    // The lobby's host when it is not the web site: "host[:port]" over https, or with its scheme,
    // "http://192.168.1.20:8080" for a lobby on one's own network. "" for the web site's.
    std::string LobbyHost {};
    // The address of this machine that the lobby requests and the peer link keep to, "" for any:
    // a second copy of the game on one machine takes another (127.0.0.2) to be a player apart.
    std::string LocalAddress {};
    bool operator==(const Settings&) const = default;
};

// The host that lists the players: LobbyHost, else the web site.
[[nodiscard]] const std::string& lobbyHost(const Settings& settings);

// The settings of `dataFolder`. A missing file gives the defaults and is written with them, so
// the player finds where to change them; an unreadable file or a bad line keeps the defaults of
// what it could not read. The log hears of the first 10 bad lines and then of how many there were.
[[nodiscard]] Settings loadSettings(const std::filesystem::path& dataFolder);

// Replaces the file whole: a crash leaves the old one or the new one.
[[nodiscard]] common::Status saveSettings(
    const std::filesystem::path& dataFolder, const Settings& settings);

} // namespace corvandel::platform

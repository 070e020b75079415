// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's addresses on the maker's web site, built from the `WebSiteHost` setting and a fixed
// path by the rules of `platform/WebSite.h`: a setting that is no host gives no address at all,
// so it can never make an address lead anywhere but the site.

#include <optional>
#include <string>
#include <string_view>

namespace corvandel::shell {

// The address of `path` (from its "/" on) on the site; nothing for a setting that is no host.
[[nodiscard]] std::optional<std::string> webSiteAddress(
    std::string_view WebSiteHost, std::string_view path);

// The site's host name alone, without scheme or port; nothing for a setting that is no host.
[[nodiscard]] std::optional<std::string> webSiteHostName(std::string_view WebSiteHost);

// The lobby's remove request for this player: the script numbered `script` (1..10) in the
// lobby's web folder, with the pass value and the player's address as its query, each encoded.
[[nodiscard]] std::optional<std::string> lobbyRemoveAddress(std::string_view WebSiteHost,
    std::string_view LobbyPassValue,
    std::string_view MyIp,
    int script);

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebSiteAddress.h"

#include "platform/WebSite.h"

#include <array>
#include <cstdio>

namespace corvandel::shell {

namespace {

// Builds web addresses from the host setting and gives nothing when that setting fails the host
// check. lobbyRemoveAddress puts together a page path and a query with encoded values, then hands
// both to webSiteAddress, so the same check covers it.
bool isQueryLetterOrDigit(char c)
{
    // Only ASCII ranges count, whatever the locale, so the bytes of an accented letter are
    // escaped.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// RFC 3986's unreserved characters stand; every other byte is written as %XX.
std::string encodeQueryValue(std::string_view value)
{
    std::string encoded;
    for (const char c : value) {
        if (isQueryLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
            continue;
        }
        std::array<char, 4> escape {};
        // Without the cast to unsigned char a byte above 127 could turn negative and widen to
        // eight hex digits; with it, byte E9 gives %E9, which fills the array with its closing
        // zero.
        std::snprintf(escape.data(),
            escape.size(),
            "%%%02X",
            static_cast<unsigned>(static_cast<unsigned char>(c)));
        encoded += escape.data();
    }
    return encoded;
}

} // namespace

std::optional<std::string> webSiteAddress(std::string_view WebSiteHost, std::string_view path)
{
    if (!platform::isWebSiteHost(WebSiteHost) || !path.starts_with('/')) {
        return std::nullopt;
    }
    return platform::webSiteUrl(WebSiteHost, path);
}

std::optional<std::string> webSiteHostName(std::string_view WebSiteHost)
{
    if (!platform::isWebSiteHost(WebSiteHost)) {
        return std::nullopt;
    }
    return platform::urlHost(WebSiteHost);
}

std::optional<std::string> lobbyRemoveAddress(std::string_view WebSiteHost,
    std::string_view LobbyPassValue,
    std::string_view MyIp,
    int script)
{
    if (script < 1 || script > 10) {
        return std::nullopt;
    }
    std::array<char, 40> page {};
    // Always two digits: script 3 gives -03.php and script 10 gives -10.php.
    std::snprintf(page.data(), page.size(), "/ZEZadoziva/Cribbage-Live-%02d.php", script);
    return webSiteAddress(WebSiteHost,
        std::string(page.data()) + "?xPass=" + encodeQueryValue(LobbyPassValue)
            + "&dowhat=Effacer&myip=" + encodeQueryValue(MyIp));
}

} // namespace corvandel::shell

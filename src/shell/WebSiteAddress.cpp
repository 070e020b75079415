// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WebSiteAddress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace corvandel::shell {

namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";
constexpr std::size_t kLongestHostName = 253;
constexpr std::size_t kLongestLabel = 63;

struct SiteHost
{
    std::string_view scheme;
    std::string_view name;
    std::string_view port; // with its ':', or ""
};

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Dot-separated labels of letters, digits and inner dashes.
bool isHostName(std::string_view name)
{
    if (name.empty() || name.size() > kLongestHostName) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t dot = std::min(name.find('.', start), name.size());
        const std::string_view label = name.substr(start, dot - start);
        if (label.empty() || label.size() > kLongestLabel || label.front() == '-'
            || label.back() == '-') {
            return false;
        }
        if (!std::all_of(label.begin(), label.end(), [](char c) {
                return isLetterOrDigit(c) || c == '-';
            })) {
            return false;
        }
        start = dot + 1;
    }
    return true;
}

// "[" hex digits, colons and dots "]", with at least one colon.
bool isBracketedAddress(std::string_view name)
{
    if (name.size() < 4 || name.front() != '[' || name.back() != ']') {
        return false;
    }
    const std::string_view inside = name.substr(1, name.size() - 2);
    return inside.find(':') != std::string_view::npos
        && std::all_of(inside.begin(), inside.end(), [](char c) {
               return isHexDigit(c) || c == ':' || c == '.';
           });
}

bool isPort(std::string_view digits)
{
    if (digits.empty() || digits.size() > 5) {
        return false;
    }
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return error == std::errc() && end == digits.data() + digits.size() && port >= 1
        && port <= 65535;
}

std::optional<SiteHost> parseSiteHost(std::string_view setting)
{
    SiteHost host {kHttps, setting, {}};
    if (setting.starts_with(kHttps)) {
        host.name = setting.substr(kHttps.size());
    } else if (setting.starts_with(kHttp)) {
        host.scheme = kHttp;
        host.name = setting.substr(kHttp.size());
    }
    const std::size_t bracketEnd = host.name.starts_with('[') ? host.name.find(']') : 0;
    if (bracketEnd == std::string_view::npos) {
        return std::nullopt;
    }
    if (const std::size_t colon = host.name.find(':', bracketEnd);
        colon != std::string_view::npos) {
        host.port = host.name.substr(colon);
        host.name = host.name.substr(0, colon);
        if (!isPort(host.port.substr(1))) {
            return std::nullopt;
        }
    }
    if (!isHostName(host.name) && !isBracketedAddress(host.name)) {
        return std::nullopt;
    }
    return host;
}

// RFC 3986's unreserved characters stand; every other byte is written as %XX.
std::string encodeQueryValue(std::string_view value)
{
    std::string encoded;
    for (const char c : value) {
        if (isLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
            continue;
        }
        std::array<char, 4> escape {};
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
    const std::optional<SiteHost> host = parseSiteHost(WebSiteHost);
    if (!host || !path.starts_with('/')) {
        return std::nullopt;
    }
    return std::string(host->scheme) + std::string(host->name) + std::string(host->port)
        + std::string(path);
}

std::optional<std::string> webSiteHostName(std::string_view WebSiteHost)
{
    const std::optional<SiteHost> host = parseSiteHost(WebSiteHost);
    if (!host) {
        return std::nullopt;
    }
    return std::string(host->name);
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
    std::snprintf(page.data(), page.size(), "/ZEZadoziva/Cribbage-Live-%02d.php", script);
    return webSiteAddress(WebSiteHost,
        std::string(page.data()) + "?xPass=" + encodeQueryValue(LobbyPassValue)
            + "&dowhat=Effacer&myip=" + encodeQueryValue(MyIp));
}

} // namespace corvandel::shell

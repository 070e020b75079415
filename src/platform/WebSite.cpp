// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WebSite.h"

#include <algorithm>
#include <charconv>

namespace corvandel::platform {
namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";
constexpr std::size_t kLongestHostName = 253;
constexpr std::size_t kLongestLabel = 63;

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// The setting without its scheme.
std::string_view hostAndPort(std::string_view WebSiteHost)
{
    for (const std::string_view scheme : {kHttp, kHttps}) {
        if (startsWith(WebSiteHost, scheme)) {
            return WebSiteHost.substr(scheme.size());
        }
    }
    return WebSiteHost;
}

bool isHostLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHostHexDigit(char c)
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
                return isHostLetterOrDigit(c) || c == '-';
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
               return isHostHexDigit(c) || c == ':' || c == '.';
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

} // namespace

bool isWebSiteHost(std::string_view WebSiteHost)
{
    std::string_view name = hostAndPort(WebSiteHost);
    const std::size_t bracketEnd = startsWith(name, "[") ? name.find(']') : 0;
    if (bracketEnd == std::string_view::npos) {
        return false;
    }
    if (const std::size_t colon = name.find(':', bracketEnd); colon != std::string_view::npos) {
        if (!isPort(name.substr(colon + 1))) {
            return false;
        }
        name = name.substr(0, colon);
    }
    return isHostName(name) || isBracketedAddress(name);
}

std::string webSiteUrl(std::string_view WebSiteHost, std::string_view pathAndQuery)
{
    const std::string_view scheme = startsWith(WebSiteHost, kHttp) ? kHttp : kHttps;
    return std::string(scheme) + std::string(hostAndPort(WebSiteHost)) + std::string(pathAndQuery);
}

std::string urlHost(std::string_view address)
{
    std::string_view rest = address;
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) {
        rest = rest.substr(scheme + 3);
    }
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto user = rest.rfind('@'); user != std::string_view::npos) {
        rest = rest.substr(user + 1);
    }
    if (startsWith(rest, "[")) {
        return std::string(rest.substr(0, rest.find(']') + 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

} // namespace corvandel::platform

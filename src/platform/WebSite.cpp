// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WebSite.h"

#include <algorithm>

namespace corvandel::platform {
namespace {

// Checks the site setting and builds or takes apart addresses as plain text, without looking
// anything up. isWebSiteHost and webSiteUrl strip the scheme through the same helper, so what is
// checked is what is joined; webSiteUrl does no checking itself. urlHost also takes full
// addresses, with a user name, path or query.
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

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

} // namespace

bool isWebSiteHost(std::string_view WebSiteHost)
{
    const std::string_view host = hostAndPort(WebSiteHost);
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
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
    // The path and query go first, so an '@' inside them is not taken for the end of a user name.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto user = rest.rfind('@'); user != std::string_view::npos) {
        rest = rest.substr(user + 1);
    }
    // An IPv6 host holds colons of its own, so it ends at the bracket: "[::1]:8080" gives "[::1]".
    // Without a closing bracket, npos + 1 wraps to 0 and the result is empty.
    if (startsWith(rest, "[")) {
        return std::string(rest.substr(0, rest.find(']') + 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

} // namespace corvandel::platform

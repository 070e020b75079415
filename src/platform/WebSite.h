// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Addresses on the maker's web site, built from the WebSiteHost setting: a host name with an
// optional ":port", and optionally "http://" or "https://" before it. The site is reached over
// https unless the setting itself says http.

#include <string>
#include <string_view>

namespace corvandel::platform {

// True for a setting that builds no other address than the site's: letters, digits, dots,
// dashes, a port and brackets for an IPv6 host, after an optional http or https scheme.
[[nodiscard]] bool isWebSiteHost(std::string_view WebSiteHost);

// The address of `pathAndQuery` (from its "/" on) on the site.
[[nodiscard]] std::string webSiteUrl(std::string_view WebSiteHost, std::string_view pathAndQuery);

// The host part of an address, without scheme, port, path or query: "www.example.net" for
// "https://www.example.net:8080/a.html", and for the setting "www.example.net:8080" alike.
[[nodiscard]] std::string urlHost(std::string_view address);

} // namespace corvandel::platform

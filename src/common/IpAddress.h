// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a text from outside is a plain IP address, so that it can never name a host to look up.

#include <string_view>

namespace corvandel::common {

// A dotted IPv4 address ("192.0.2.7") or an IPv6 address ("2001:db8::7"), nothing around it.
[[nodiscard]] bool isIpAddressLiteral(std::string_view text);

} // namespace corvandel::common

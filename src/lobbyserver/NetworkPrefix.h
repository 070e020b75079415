// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network a caller's address belongs to, as far as one party is likely to hold it: the /24
// of an IPv4 address, the /64 of an IPv6 address (what one home or one server gets).

#include <string>
#include <string_view>

namespace corvandel::lobbyserver {

// "192.0.2.0/24" for "192.0.2.7", "2001:db8:0:1::/64" for "2001:db8:0:1::7"; an IPv4 address
// written as IPv6 ("::ffff:192.0.2.7") counts as IPv4. Any other text is its own network.
[[nodiscard]] std::string networkPrefix(std::string_view address);
// What the connections of one caller are counted by: an IPv4 address itself, the /64 of an IPv6
// address (one host may take any number of addresses of its /64).
[[nodiscard]] std::string connectionOrigin(std::string_view address);

} // namespace corvandel::lobbyserver

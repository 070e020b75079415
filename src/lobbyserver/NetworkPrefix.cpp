// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/NetworkPrefix.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>

namespace corvandel::lobbyserver {

// Tries the text as IPv6 and then as IPv4, clears the host part in binary form and prints the rest
// with its prefix length; connectionOrigin reuses that result and tells IPv6 by the "/64" ending.
std::string networkPrefix(std::string_view address)
{
    const std::string text(address);
    in_addr v4 {};
    in6_addr v6 {};
    char written[INET6_ADDRSTRLEN] = {};
    if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (!IN6_IS_ADDR_V4MAPPED(&v6)) {
            std::memset(&v6.s6_addr[8], 0, 8);
            ::inet_ntop(AF_INET6, &v6, written, sizeof(written));
            return std::string(written) + "/64";
        }
        // A mapped address holds its IPv4 address in the last 4 of its 16 bytes.
        std::memcpy(&v4, &v6.s6_addr[12], sizeof(v4));
    } else if (::inet_pton(AF_INET, text.c_str(), &v4) != 1) {
        return text;
    }
    // Byte 3 is the last number.
    reinterpret_cast<unsigned char*>(&v4)[3] = 0;
    ::inet_ntop(AF_INET, &v4, written, sizeof(written));
    return std::string(written) + "/24";
}

std::string connectionOrigin(std::string_view address)
{
    const std::string prefix = networkPrefix(address);
    return prefix.ends_with("/64") ? prefix : std::string(address);
}

} // namespace corvandel::lobbyserver

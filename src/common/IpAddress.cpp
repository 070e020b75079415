// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/IpAddress.h"

#include <arpa/inet.h>
#include <array>
#include <string>

namespace corvandel::common {

bool isIpAddressLiteral(std::string_view text)
{
    // The longest IPv6 text, with an IPv4 tail, is 45 characters.
    if (text.empty() || text.size() > 45) {
        return false;
    }
    const std::string address(text);
    std::array<unsigned char, 16> bytes {};
    return inet_pton(AF_INET, address.c_str(), bytes.data()) == 1
        || inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1;
}

} // namespace corvandel::common

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the system's name lookup, for a test that needs a name with given addresses.

#include <functional>
#include <string>
#include <vector>

namespace corvandel::platform {

// The addresses of a host name ("127.0.0.1", "::1"), in the order the system would give them;
// none when the name has none.
using HostLookup = std::function<std::vector<std::string>(const std::string& host)>;

} // namespace corvandel::platform

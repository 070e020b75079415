// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TCP port on the loopback address that nothing listens on now, for online tests over real
// sockets.

#include <cstdint>

namespace corvandel::testing {

[[nodiscard]] std::uint16_t freeLoopbackPort();

} // namespace corvandel::testing

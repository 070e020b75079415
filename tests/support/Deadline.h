// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one wait that tests may do: for real sockets, web servers and audio, which run on real
// time. It runs the Qt event loop until the condition holds or the deadline passes.

#include <chrono>
#include <functional>

namespace corvandel::testing {

// True when `done` came true before `deadline`.
[[nodiscard]] bool waitUntil(const std::function<bool()>& done,
    std::chrono::milliseconds deadline = std::chrono::seconds(10));

} // namespace corvandel::testing

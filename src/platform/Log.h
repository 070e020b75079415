// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the services report what they met without telling the player.

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace corvandel::platform {

void logWarning(std::string_view message);

// Outside text as a log line may show it: in double quotes, at most `limit` bytes of it (then
// "..."), with quotes, backslashes and every byte that is no printable ASCII written as escapes,
// so that no line of a file can forge or garble the log.
[[nodiscard]] std::string quotedForLog(std::string_view text, std::size_t limit = 60);

// Runs an event callback when one is set. It runs a copy, so the callback may replace or clear
// itself. Nothing it throws may reach the Qt event loop, so that is caught and logged here.
template <typename... Args, typename... Given>
void deliver(const std::function<void(Args...)>& callback, Given&&... args)
{
    if (!callback) {
        return;
    }
    const auto running = callback;
    try {
        running(std::forward<Given>(args)...);
    } catch (const std::exception& error) {
        logWarning(std::string("event handler failed: ") + error.what());
    } catch (...) {
        logWarning("event handler failed");
    }
}

} // namespace corvandel::platform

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

// The warnings of one source of outside input that can repeat without end (a file's bad lines, a
// peer's or a lobby's stray messages): the first kLoggedWarnings are logged, the others only
// counted, and one line tells how many there were in all when finish() is called, or else when
// this ends. No file, reply or peer can then make the log grow without bound.
class CappedWarnings
{
public:
    static constexpr int kLoggedWarnings = 10;

    // `source` names what the warnings are about in the closing line.
    explicit CappedWarnings(std::string source);
    CappedWarnings(const CappedWarnings&) = delete;
    CappedWarnings& operator=(const CappedWarnings&) = delete;
    ~CappedWarnings();

    int count() const { return m_count; }

    void warn(std::string_view message);
    // Counts one warning; true while it is among those to log, so that a caller builds the text
    // of only those.
    [[nodiscard]] bool admit();
    // Logs how many warnings there were when some were left out, and starts counting anew.
    void finish();

private:
    std::string m_source;
    int m_count = 0;
};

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

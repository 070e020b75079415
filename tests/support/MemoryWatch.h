// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's resident memory, and a watch on it from a thread of its own while code under test
// runs, which tells how far it grew above where it stood at the start.

#include <atomic>
#include <cstdint>
#include <thread>

namespace corvandel::testing {

// The process's resident memory now.
[[nodiscard]] std::int64_t residentBytes();
// Another process's resident memory now; 0 when it no longer runs.
[[nodiscard]] std::int64_t residentBytes(std::int64_t processId);

class MemoryWatch
{
public:
    MemoryWatch();
    ~MemoryWatch();
    MemoryWatch(const MemoryWatch&) = delete;
    MemoryWatch& operator=(const MemoryWatch&) = delete;

    // The highest resident size seen so far, less the size at the start, in bytes.
    [[nodiscard]] std::int64_t peakGrowthBytes() const;

private:
    std::int64_t m_start;
    std::atomic<std::int64_t> m_peak;
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

} // namespace corvandel::testing

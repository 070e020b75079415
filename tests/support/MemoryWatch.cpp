// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MemoryWatch.h"

#include <chrono>
#include <fstream>
#include <string>
#include <unistd.h>

namespace corvandel::testing {

namespace {

// Measures resident memory from the kernel's statm file. MemoryWatch takes one reading as its
// baseline, then a thread of its own raises m_peak at each higher sample until the destructor sets
// m_stop and joins it.
std::int64_t residentBytesIn(const std::string& statmPath)
{
    std::ifstream statm(statmPath);
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    // The second field is resident pages; 2560 pages of 4096 bytes give 10485760. An unreadable
    // file leaves 0.
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

} // namespace

std::int64_t residentBytes()
{
    return residentBytesIn("/proc/self/statm");
}

std::int64_t residentBytes(std::int64_t processId)
{
    return residentBytesIn("/proc/" + std::to_string(processId) + "/statm");
}

MemoryWatch::MemoryWatch()
    : m_start(residentBytes())
    , m_peak(m_start)
{
    m_thread = std::thread([this] {
        while (!m_stop) {
            const std::int64_t now = residentBytes();
            if (now > m_peak) {
                m_peak = now;
            }
            // A peak that comes and goes between two samples is missed.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

MemoryWatch::~MemoryWatch()
{
    m_stop = true;
    m_thread.join();
}

std::int64_t MemoryWatch::peakGrowthBytes() const
{
    return m_peak - m_start;
}

} // namespace corvandel::testing

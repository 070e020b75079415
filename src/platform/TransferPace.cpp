// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TransferPace.h"

namespace corvandel::platform {

TransferPace::TransferPace(const DownloadLimits& limits, std::chrono::milliseconds start)
    : m_limits(limits)
    , m_start(start)
    , m_lastArrival(start)
    , m_spanStart(start)
{ }

void TransferPace::arrived(std::chrono::milliseconds now, std::int64_t received)
{
    m_lastArrival = now;
    m_received = received;
}

// The stall is tested first, so it is the one reported when the rate or the deadline fails at the
// same moment.
TransferPace::Verdict TransferPace::verdict(std::chrono::milliseconds now)
{
    if (now - m_lastArrival >= m_limits.stallTimeout) {
        return Verdict::Stalled;
    }
    const std::chrono::milliseconds span = now - m_spanStart;
    // At 1000 bytes a second, a span of 10,000 ms must bring 10,000 bytes; 9,999 give 9,999,000
    // against 10,000,000 and are TooSlow. A late call judges the longer span that really passed.
    if (span >= m_limits.rateWindow) {
        // Whole bytes a second over the span, without a division that rounds.
        if ((m_received - m_receivedAtSpanStart) * 1000
            < m_limits.minBytesPerSecond * span.count()) {
            return Verdict::TooSlow;
        }
        m_spanStart = now;
        m_receivedAtSpanStart = m_received;
    }
    if (now - m_start >= m_limits.deadline) {
        return Verdict::TooLong;
    }
    return Verdict::GoingOn;
}

} // namespace corvandel::platform

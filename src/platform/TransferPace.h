// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a download may go on: the rule of its limits on time, measured on whatever time it is
// given, so that it holds the same on a steady clock and on one a test moves by hand.

#include "platform/DownloadLimits.h"

#include <chrono>
#include <cstdint>

namespace corvandel::platform {

class TransferPace
{
public:
    enum class Verdict
    {
        GoingOn,
        Stalled, // nothing came for the stall time-out
        TooSlow, // a span of the rate window brought too few bytes
        TooLong, // the deadline passed
    };

    TransferPace(const DownloadLimits& limits, std::chrono::milliseconds start);

    // Something came at `now` (the reply's head, or bytes): `received` is the body's bytes so far.
    void arrived(std::chrono::milliseconds now, std::int64_t received);
    // The verdict at `now`. Each span of the rate window is judged once, when it has passed;
    // the next one starts there.
    [[nodiscard]] Verdict verdict(std::chrono::milliseconds now);

private:
    DownloadLimits m_limits;
    std::chrono::milliseconds m_start;
    std::chrono::milliseconds m_lastArrival;
    std::int64_t m_received = 0;
    std::chrono::milliseconds m_spanStart;
    std::int64_t m_receivedAtSpanStart = 0;
};

} // namespace corvandel::platform

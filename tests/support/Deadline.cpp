// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Deadline.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace corvandel::testing {

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline)
{
    const QDeadlineTimer timer(deadline);
    // Wakes the wait now and then, so a deadline passes even when no event comes.
    QTimer wake;
    wake.start(20);
    while (!done()) {
        if (timer.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace corvandel::testing

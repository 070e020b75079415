// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/SchedulerDriver.h"

#include "forms/Scheduler.h"

namespace corvandel::forms::qt {

namespace {

// Timers of the windows are of 15 ms and more; a few ms of lateness is what the window system's
// own timers show.
constexpr int kTimerPollMs = 5;

} // namespace

SchedulerDriver::SchedulerDriver(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
    m_poll.setTimerType(Qt::PreciseTimer);
    m_poll.setInterval(kTimerPollMs);
    QObject::connect(&m_poll, &QTimer::timeout, this, [this] { m_scheduler.runDue(); });
    m_poll.start();
}

SchedulerDriver::~SchedulerDriver()
{
    m_poll.stop();
}

} // namespace corvandel::forms::qt

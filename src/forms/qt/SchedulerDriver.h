// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the scheduler from the Qt event loop on real time: a short Qt timer runs every timer
// that has come due.

#include <QObject>
#include <QTimer>

namespace corvandel::forms {
class Scheduler;
}

namespace corvandel::forms::qt {

class SchedulerDriver : public QObject
{
public:
    explicit SchedulerDriver(Scheduler& scheduler);
    ~SchedulerDriver() override;

private:
    Scheduler& m_scheduler;
    QTimer m_poll;
};

} // namespace corvandel::forms::qt

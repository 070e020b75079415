// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the scheduler from the Qt event loop on real time: one single-shot Qt timer is aimed at
// the earliest due time and none runs while no timer is armed, so a waiting program sleeps.

#include <QObject>
#include <QTimer>

#include <optional>

namespace corvandel::forms {
class Scheduler;
}

namespace corvandel::forms::qt {

class SchedulerDriver : public QObject
{
public:
    explicit SchedulerDriver(Scheduler& scheduler);
    ~SchedulerDriver() override;

    // The wait before the next wake-up, in milliseconds; none while no timer is armed.
    std::optional<int> aimedInMs() const;

private:
    void aim();
    void wake();

    Scheduler& m_scheduler;
    QTimer m_wakeUp;
};

} // namespace corvandel::forms::qt

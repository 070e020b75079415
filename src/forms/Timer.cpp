// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Timer.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

namespace corvandel::forms {

Timer::Timer(Window& window, std::string_view name)
    : m_window(window)
    , m_name(name)
{
    m_window.addTimer(*this);
}

Timer::~Timer()
{
    stop();
    m_window.removeTimer(*this);
}

bool Timer::running() const
{
    return m_window.desktop().scheduler().isArmed(*this);
}

void Timer::setInterval(Milliseconds interval)
{
    m_interval = interval < Milliseconds {0} ? Milliseconds {0} : interval;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void Timer::fire()
{
    if (onTimer) {
        m_window.desktop().runHandler(onTimer);
    }
}

void Timer::restart()
{
    Scheduler& scheduler = m_window.desktop().scheduler();
    if (m_enabled && m_interval > Milliseconds {0} && m_window.loaded()) {
        scheduler.arm(*this, m_interval);
    } else {
        scheduler.disarm(*this);
    }
}

void Timer::stop()
{
    m_window.desktop().scheduler().disarm(*this);
}

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Timer.h"

#include "forms/Control.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

namespace corvandel::forms {

// Keeps a timer's place in the desktop's scheduler in step with its interval, its enabled flag and
// its window's load state. The setters and the window's load go through restart, which arms or
// disarms; the scheduler calls fire at a tick. A window's timer signs on with the window here and
// off in its destructor, so the window must outlive it.
Timer::Timer(Window& window, std::string_view name)
    : m_desktop(window.desktop())
    , m_window(&window)
    , m_name(name)
{
    m_window->addTimer(*this);
}

Timer::Timer(Desktop& desktop, std::string_view name)
    : m_desktop(desktop)
    , m_window(nullptr)
    , m_name(name)
{ }

Timer::~Timer()
{
    stop();
    if (m_window != nullptr) {
        m_window->removeTimer(*this);
    }
}

bool Timer::running() const
{
    return m_desktop.scheduler().isArmed(*this);
}

void Timer::setInterval(Milliseconds interval)
{
    // A negative interval is kept as 0, which restart takes as stopped.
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
    if (m_belongsTo != nullptr && !m_belongsTo->shown()) {
        setEnabled(false);
        return;
    }
    if (onTimer) {
        m_desktop.runHandler(onTimer);
    }
}

void Timer::restart()
{
    Scheduler& scheduler = m_desktop.scheduler();
    // A timer without a window counts as loaded.
    const bool loaded = m_window == nullptr || m_window->loaded();
    if (m_enabled && m_interval > Milliseconds {0} && loaded) {
        scheduler.arm(*this, m_interval);
    } else {
        scheduler.disarm(*this);
    }
}

void Timer::stop()
{
    // m_enabled stays as it was, so the window's next load can start the timer again.
    m_desktop.scheduler().disarm(*this);
}

} // namespace corvandel::forms

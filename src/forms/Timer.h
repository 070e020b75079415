// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's timer: while its window is loaded, enabled and with an interval above 0, it ticks
// every interval on the desktop's scheduler. Setting the interval or enabling restarts the count.
// A timer of the desktop itself, for work that belongs to no window, ticks whenever it is enabled
// with an interval above 0.

#include "forms/Clock.h"

#include <functional>
#include <string>
#include <string_view>

namespace corvandel::forms {

class Control;
class Desktop;
class Window;

class Timer
{
public:
    explicit Timer(Window& window, std::string_view name = {});
    explicit Timer(Desktop& desktop, std::string_view name = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    const std::string& name() const { return m_name; }
    Milliseconds interval() const { return m_interval; }
    bool enabled() const { return m_enabled; }
    // Counting down now (enabled, interval above 0, window loaded).
    bool running() const;

    // Restarts the countdown; 0 stops the timer while leaving it enabled.
    void setInterval(Milliseconds interval);
    // Enabling restarts the countdown, even when it was already enabled.
    void setEnabled(bool enabled);
    // The timer belongs to what `shows` shows: a tick that comes once it no longer shows (hidden,
    // or its window hidden) switches the timer off instead of running onTimer, so that nothing
    // acts on a screen that has given way to another.
    void belongTo(const Control& shows) { m_belongsTo = &shows; }

    // The Timer event.
    std::function<void()> onTimer;

    // Called by the scheduler and by the window's load and unload.
    void fire();
    void restart();
    void stop();

private:
    Desktop& m_desktop;
    // None for a timer of the desktop.
    Window* m_window;
    std::string m_name;
    const Control* m_belongsTo = nullptr;
    Milliseconds m_interval {0};
    bool m_enabled = true;
};

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program around the game: the App on its platform services, the Qt windows that show it,
// the drive of its timers on real time, and the event loop that runs until the game has ended.

#include "app/App.h"
#include "app/PlatformServices.h"
#include "forms/qt/Presenter.h"
#include "forms/qt/SchedulerDriver.h"

#include <memory>

namespace corvandel::app {

class Program
{
public:
    // Needs the QApplication made first.
    explicit Program(PlatformServices services);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    App& game() { return m_game; }
    forms::qt::Presenter& presenter() { return m_presenter; }

    // Starts the game and runs the event loop until every way out of the game has ended it; the
    // process's exit status.
    int run();

private:
    App m_game;
    // Real time only: a virtual clock is moved by whoever owns it.
    std::unique_ptr<forms::qt::SchedulerDriver> m_driver;
    forms::qt::Presenter m_presenter;
};

} // namespace corvandel::app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own program run on a virtual screen, as a player starts it, with a data folder of
// its own that holds the given settings. It is killed if it still runs when the object goes.

#include "platform/Settings.h"
#include "support/TempFolder.h"

#include <chrono>
#include <memory>
#include <string>

class QProcess;

namespace corvandel::testing {

class VirtualScreen;

class GameProcess
{
public:
    GameProcess(const VirtualScreen& screen, const platform::Settings& settings);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    // Why it did not start, "" when it runs or ran.
    [[nodiscard]] const std::string& problem() const { return m_problem; }
    [[nodiscard]] bool running() const;
    // Waits for the program to end by itself; true with its exit status 0.
    [[nodiscard]] bool endsWithinCleanly(std::chrono::milliseconds deadline);
    // Ends it at once, as a crash or a power cut would.
    void kill();

private:
    TempFolder m_home;
    std::unique_ptr<QProcess> m_process;
    std::string m_problem;
};

} // namespace corvandel::testing

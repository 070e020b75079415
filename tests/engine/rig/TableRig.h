// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window with its game table and match engine on a virtual clock, with recording services,
// the real computer opponent and seeded chance: what the table tests and the match runner drive.

#include "engine/MatchEngine.h"
#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "rig/FakeTableServices.h"
#include "rig/ScriptableOpponent.h"
#include "rig/SeededRandom.h"
#include "windows/Form1.h"

#include <chrono>
#include <filesystem>

namespace corvandel::testing {

class TableRig
{
public:
    explicit TableRig(unsigned seed, std::filesystem::path dataFolder = {});
    TableRig(const TableRig&) = delete;
    TableRig& operator=(const TableRig&) = delete;
    ~TableRig();

    windows::Form1Table& table() { return form1.table; }
    const windows::Form1Table& table() const { return form1.table; }
    const engine::EngineState& state() const { return engine.state(); }
    // Moves the virtual clock on, firing the timers due on the way.
    void advance(std::chrono::milliseconds duration) { scheduler.advance(duration); }
    // Moves the clock on by one short step while a timer of the table runs, firing what falls
    // due; false, and the clock stays, when none runs.
    bool advanceStep();
    bool anyTableTimerRunning() const;
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    // The recording services, for a test that drives one step of the table on its own state.
    engine::TableServices services()
    {
        return {sound, pictures, layout, options, notices, settings, link, opponent};
    }

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    TableRandom random;
    RecordingSound sound;
    FakePictures pictures;
    FakeLayout layout {form1.table};
    FakeOptions options;
    RecordingNotices notices;
    FakeSettings settings;
    engine::OnlineMailbox online;
    RecordingLink link {online};
    ScriptableOpponent opponent {random};

private:
    bool m_ownsDataFolder = false;
    std::filesystem::path m_dataFolder;

public:
    engine::MatchEngine engine;
};

} // namespace corvandel::testing

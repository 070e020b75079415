// SPDX-License-Identifier: GPL-3.0-or-later
// The program waiting for its player, as the player meets it: the real services and Qt windows
// on real time, in a data folder of its own. A scripted player takes it to a stage through its
// windows, with the music on or switched off from the options menu, and then leaves it alone;
// the program is then watched for a while, and the wake-ups (context switches) and processor time
// of its main thread and of the whole process are printed. The stages: "start", the start window
// after the start-up; "game", the game window with no game running; "cut", the cut for the first
// deal awaiting the player's cut; "throws", the first deal waiting for the player's throws while
// the prompt pulses. The start window has no options menu: its music is on, as start-up leaves it.
//
//     idle_bench STAGE on|off SECONDS DATA_FOLDER
//     main-wakes-per-second <number>
//     main-cpu-percent <number>
//     process-wakes-per-second <number>
//     process-cpu-percent <number>

#include "ProgramPlayer.h"
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "engine/EngineState.h"
#include "shell/Music.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace corvandel;

struct Use
{
    double contextSwitches = 0;
    double cpuSeconds = 0;
};

// RUSAGE_THREAD when called on the main thread; RUSAGE_SELF counts every thread, also those that
// ended while watched.
Use usage(int who)
{
    rusage use {};
    getrusage(who, &use);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return {static_cast<double>(use.ru_nvcsw + use.ru_nivcsw),
        seconds(use.ru_utime) + seconds(use.ru_stime)};
}

void print(const char* who, const Use& before, const Use& after, double span)
{
    std::printf(
        "%s-wakes-per-second %.1f\n", who, (after.contextSwitches - before.contextSwitches) / span);
    std::printf(
        "%s-cpu-percent %.2f\n", who, 100.0 * (after.cpuSeconds - before.cpuSeconds) / span);
}

constexpr std::array kStages {"start", "game", "cut", "throws"};

bool musicPlays(app::App& game)
{
    return game.music().state().MusicButtonState == "OFF";
}

bool reached(const std::string& stage, bool musicOn, app::App& game)
{
    const windows::Form1& form1 = game.form1();
    const engine::EngineState& s = game.engine();
    if (stage == "start") {
        return form1.start.Option1Agree.receivesInput() && musicPlays(game) == musicOn;
    }
    if (musicPlays(game) != musicOn) {
        return false;
    }
    if (stage == "game") {
        return form1.options.LblMainOps.receivesInput() && s.NoGameRunning;
    }
    if (stage == "cut") {
        return s.CuttingForDeal && s.ComputerCutDone && form1.table.ImgCutCards.receivesInput();
    }
    return s.DiscardAllowed;
}

// One move towards the stage, when the windows take one now.
void moveOn(testing::ProgramPlayer& player, app::App& game, bool musicOn)
{
    windows::Form1& form1 = game.form1();
    const engine::EngineState& s = game.engine();
    std::vector<testing::PlayerStep> candidates {
        player.click(form1.start.Option1Agree), player.click(form1.start.LblLtsPlay)};
    if (musicPlays(game) != musicOn) {
        candidates.push_back(player.click(form1.options.LblMainOps));
        candidates.push_back(player.click(form1.options.LblMusic));
    } else if (!s.CuttingForDeal && s.GamePhase == engine::GamePhase::None) {
        candidates.push_back(player.click(form1.options.LblMainOps));
        candidates.push_back(player.click(form1.options.LblShowCribOptions));
        candidates.push_back(player.click(form1.options.LblBegin));
    }
    if (s.CuttingForDeal && s.ComputerCutDone) {
        candidates.push_back(player.click(form1.table.ImgCutCards));
    }
    if (s.GamePhase == engine::GamePhase::LblShuffleDeal) {
        candidates.push_back(player.click(form1.table.LblShuffleDeal));
    }
    // The last move that can be made now: the furthest along.
    for (auto step = candidates.rbegin(); step != candidates.rend(); ++step) {
        if (step->ready()) {
            step->act();
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const auto known = [](const std::string& stage) {
        return std::find(kStages.begin(), kStages.end(), stage) != kStages.end();
    };
    if (argc != 5 || !known(argv[1])
        || (std::string(argv[2]) != "on" && std::string(argv[2]) != "off")
        || (std::string(argv[1]) == "start" && std::string(argv[2]) != "on")) {
        std::cerr << "usage: idle_bench start on|game|cut|throws on|off SECONDS DATA_FOLDER\n";
        return 2;
    }
    const std::string stage = argv[1];
    const bool musicOn = std::string(argv[2]) == "on";
    const int seconds = std::stoi(argv[3]);
    app::Program program(app::desktopServices(std::filesystem::path(argv[4]), std::cerr));
    app::App& game = program.game();
    testing::ProgramPlayer player(program);

    Use mainBefore;
    Use processBefore;
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (!reached(stage, musicOn, game)) {
            moveOn(player, game, musicOn);
            return;
        }
        // The player leaves the program alone; it settles, then it is watched.
        pace.stop();
        QTimer::singleShot(std::chrono::seconds(3), [&] {
            mainBefore = usage(RUSAGE_THREAD);
            processBefore = usage(RUSAGE_SELF);
        });
        QTimer::singleShot(std::chrono::seconds(3 + seconds), [&] {
            const Use mainAfter = usage(RUSAGE_THREAD);
            const Use processAfter = usage(RUSAGE_SELF);
            const auto span = static_cast<double>(seconds);
            if (!reached(stage, musicOn, game)) {
                std::cerr << "idle_bench: the program left the stage while watched\n";
            }
            print("main", mainBefore, mainAfter, span);
            print("process", processBefore, processAfter, span);
            std::fflush(stdout);
            game.quit();
        });
    });
    pace.start(100);
    return program.run();
}

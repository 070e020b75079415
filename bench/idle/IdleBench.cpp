// SPDX-License-Identifier: GPL-3.0-or-later
// The program waiting for its player, as the player meets it: the real services and Qt windows
// on real time, in a data folder of its own. A scripted player takes it to a stage through its
// windows, with the music on or switched off from the options menu, and then leaves it alone;
// the program is then watched for a while, and the wake-ups (voluntary context switches; the
// preemptions that a busy machine adds are printed apart) and processor time of its main thread
// and of the whole process are printed. The stages: "start", the start window after the start-up;
// "game", the game window with no game running; "cut", the cut for the first deal awaiting the
// player's cut; "throws", the first deal waiting for the player's throws while the prompt pulses;
// "end", a whole game of the length start-up leaves set, played to its winner (the player cuts,
// throws the first two cards, lays the first card that fits and deals, as the windows let him),
// whose peak memory is the figure to read.
// The start window has no options menu: its music is on, as start-up leaves it.
// Under valgrind's callgrind (--collect-atstart=no) only the watched seconds are counted.
//
// Options pin what the game draws by chance, so that each case can be a row of its own:
//   tune=NAME   the music plays that tune from its start once the stage is reached;
//   speed=1..6  the prompt pulses at that speed pattern (its pulse is started again until the
//               game draws that pattern);
//   xserver=PID the X server's process is watched over the same seconds, for the wake-ups and
//               the processor time that the program's painting costs it.
//
//     idle_bench STAGE on|off SECONDS DATA_FOLDER [tune=NAME] [speed=N] [xserver=PID]
//     main-wakes-per-second <number>
//     main-preemptions-per-second <number>     (and so for process and xserver)
//     main-cpu-percent <number>
//     process-wakes-per-second <number>
//     process-cpu-percent <number>
//     xserver-wakes-per-second <number>       (with xserver=PID)
//     xserver-cpu-percent <number>            (with xserver=PID)
//     peak-memory-kb <kilobytes>              (the most the process held resident, from its
//                                              start through the stage and the watched seconds)
//     load <1 min> <5 min> <15 min>           (the machine's load at the end of the watch)
//
//     idle_bench tunes idle|ingame       the names of the tunes of one list, one a line

#include "LoadAverage.h"
#include "ProgramPlayer.h"
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "common/Side.h"
#include "engine/EngineState.h"
#include "forms/qt/PaintTransfer.h"
#include "layout/Layout.h"
#include "platform/Resources.h"
#include "shell/Music.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

using namespace corvandel;

struct Use
{
    // Sleeps ended by a wake-up; preemptions, which a busy machine adds, are apart.
    double wakes = 0;
    double preemptions = 0;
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
    return {static_cast<double>(use.ru_nvcsw),
        static_cast<double>(use.ru_nivcsw),
        seconds(use.ru_utime) + seconds(use.ru_stime)};
}

// Every thread of another process, from /proc: its context switches and its processor time.
Use usageOf(long processId)
{
    Use use;
    const std::filesystem::path tasks = "/proc/" + std::to_string(processId) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("voluntary_ctxt_switches:")) {
                use.wakes += std::stod(line.substr(line.find(':') + 1));
            } else if (line.starts_with("nonvoluntary_ctxt_switches:")) {
                use.preemptions += std::stod(line.substr(line.find(':') + 1));
            }
        }
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The fields after the command's closing parenthesis: utime and stime are the 12th and
        // the 13th of them, in clock ticks.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int index = 1; index <= 13 && fields >> field; ++index) {
            if (index >= 12) {
                use.cpuSeconds += std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
            }
        }
    }
    return use;
}

void print(const char* who, const Use& before, const Use& after, double span)
{
    std::printf("%s-wakes-per-second %.1f\n", who, (after.wakes - before.wakes) / span);
    std::printf(
        "%s-preemptions-per-second %.1f\n", who, (after.preemptions - before.preemptions) / span);
    std::printf(
        "%s-cpu-percent %.2f\n", who, 100.0 * (after.cpuSeconds - before.cpuSeconds) / span);
}

constexpr std::array kStages {"start", "game", "cut", "throws", "end"};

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
    if (stage == "end") {
        return s.Winner != common::Side::None;
    }
    return s.DiscardAllowed;
}

// The player's moves on the table that the windows take now, from the first to the furthest
// along: the cuts, the shuffle, two throws and Discard, the first card that keeps the count at
// 31 or less, DEAL.
void tableMoves(
    testing::ProgramPlayer& player, app::App& game, std::vector<testing::PlayerStep>& candidates)
{
    windows::Form1Table& table = game.form1().table;
    const engine::EngineState& s = game.engine();
    if ((s.CuttingForDeal && s.ComputerCutDone)
        || (s.CuttingStartCard && s.StartCardCutState == engine::StartCardCutState::Playerdo)) {
        candidates.push_back(player.click(table.ImgCutCards));
    }
    if (s.GamePhase == engine::GamePhase::LblShuffleDeal) {
        candidates.push_back(player.click(table.LblShuffleDeal));
    }
    if (s.DiscardAllowed) {
        if (s.PlayerThrow1 != 0 && s.PlayerThrow2 != 0) {
            candidates.push_back(player.click(table.LblDiscard));
        } else {
            for (int slot = 6; slot >= 1; --slot) {
                if (slot != s.PlayerThrow1 && slot != s.PlayerThrow2) {
                    candidates.push_back(player.rightClick(table.ImgPlyrCard[slot]));
                }
            }
        }
    }
    if (s.GamePhase == engine::GamePhase::PlayACard && !s.play.PlayerGo
        && s.play.NextToPlay == common::Side::Player) {
        for (int slot = 4; slot >= 1; --slot) {
            if (table.ImgHandCardPlyr[slot].visible()
                && s.play.PlayCount + s.PlayerValues[slot] <= 31) {
                candidates.push_back(player.doubleClick(table.ImgHandCardPlyr[slot]));
            }
        }
    }
    if (s.DealPending) {
        candidates.push_back(player.click(table.LblBrasser));
    }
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
    } else if (s.NoGameRunning && !s.CuttingForDeal && s.GamePhase == engine::GamePhase::None) {
        candidates.push_back(player.click(form1.options.LblMainOps));
        candidates.push_back(player.click(form1.options.LblShowCribOptions));
        candidates.push_back(player.click(form1.options.LblBegin));
    }
    tableMoves(player, game, candidates);
    // The last move that can be made now: the furthest along.
    for (auto step = candidates.rbegin(); step != candidates.rend(); ++step) {
        if (step->ready()) {
            step->act();
            return;
        }
    }
}

// The options after the four fixed arguments, as key=value words.
std::optional<std::map<std::string, std::string>> options(int argc, char** argv)
{
    std::map<std::string, std::string> found;
    for (int index = 5; index < argc; ++index) {
        const std::string word = argv[index];
        const auto equals = word.find('=');
        const std::string key = word.substr(0, equals);
        if (equals == std::string::npos || (key != "tune" && key != "speed" && key != "xserver")) {
            return std::nullopt;
        }
        found[key] = word.substr(equals + 1);
    }
    return found;
}

// Whether the prompt pulses at the speed pattern, once its first tick has drawn one; a pulse
// that drew another is started again.
bool pulsesAt(int speed, app::App& game)
{
    const layout::LayoutState& pulse = game.layout().state();
    if (!game.form1().layout.TimerNotAllow.enabled()
        || pulse.PulseState == layout::PulseState::GO) {
        return false;
    }
    if (pulse.PulseSpeedPattern == speed) {
        return true;
    }
    game.layout().pulse().PulseStatusMessage();
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "tunes") {
        const std::string list = argv[2];
        if (list != "idle" && list != "ingame") {
            std::cerr << "usage: idle_bench tunes idle|ingame\n";
            return 2;
        }
        for (const shell::Tune& tune :
            list == "idle" ? shell::IdleTracks() : shell::InGameTracks()) {
            std::cout << tune.name << '\n';
        }
        return 0;
    }
    forms::qt::sendPaintedAreasInRequests();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const auto known = [](const std::string& stage) {
        return std::find(kStages.begin(), kStages.end(), stage) != kStages.end();
    };
    const auto extras = argc >= 5 ? options(argc, argv) : std::nullopt;
    if (argc < 5 || !extras || !known(argv[1])
        || (std::string(argv[2]) != "on" && std::string(argv[2]) != "off")
        || (std::string(argv[1]) == "start" && std::string(argv[2]) != "on")
        || (extras->contains("tune") && std::string(argv[2]) != "on")) {
        std::cerr << "usage: idle_bench start on|game|cut|throws|end on|off SECONDS DATA_FOLDER"
                     " [tune=NAME] [speed=1..6] [xserver=PID]\n";
        return 2;
    }
    const std::string stage = argv[1];
    const bool musicOn = std::string(argv[2]) == "on";
    const int seconds = std::stoi(argv[3]);
    const std::string tune = extras->contains("tune") ? extras->at("tune") : "";
    const int speed = extras->contains("speed") ? std::stoi(extras->at("speed")) : 0;
    const long xserver = extras->contains("xserver") ? std::stol(extras->at("xserver")) : 0;
    app::Program program(app::desktopServices(std::filesystem::path(argv[4]), std::cerr));
    app::App& game = program.game();
    testing::ProgramPlayer player(program);

    Use mainBefore;
    Use processBefore;
    Use xserverBefore;
    bool tuneStarted = false;
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (!reached(stage, musicOn, game)) {
            moveOn(player, game, musicOn);
            return;
        }
        if (!tune.empty() && !tuneStarted) {
            tuneStarted = true;
            const auto bytes = game.resources().ReadResource(tune);
            if (!bytes || !game.audio().openTune(*bytes) || !game.audio().playTune()) {
                std::cerr << "idle_bench: the tune " << tune << " does not play\n";
                QCoreApplication::exit(1);
            }
            return;
        }
        if (speed != 0 && !pulsesAt(speed, game)) {
            return;
        }
        // The player leaves the program alone; it settles, then it is watched.
        pace.stop();
        QTimer::singleShot(std::chrono::seconds(3), [&] {
            mainBefore = usage(RUSAGE_THREAD);
            processBefore = usage(RUSAGE_SELF);
            xserverBefore = xserver != 0 ? usageOf(xserver) : Use {};
            CALLGRIND_TOGGLE_COLLECT;
        });
        QTimer::singleShot(std::chrono::seconds(3 + seconds), [&] {
            const Use mainAfter = usage(RUSAGE_THREAD);
            const Use processAfter = usage(RUSAGE_SELF);
            const Use xserverAfter = xserver != 0 ? usageOf(xserver) : Use {};
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT("watched");
            const auto span = static_cast<double>(seconds);
            if (!reached(stage, musicOn, game)) {
                std::cerr << "idle_bench: the program left the stage while watched\n";
            }
            if (speed != 0 && game.layout().state().PulseSpeedPattern != speed) {
                std::cerr << "idle_bench: the prompt pulsed at another speed while watched\n";
            }
            print("main", mainBefore, mainAfter, span);
            print("process", processBefore, processAfter, span);
            if (xserver != 0) {
                print("xserver", xserverBefore, xserverAfter, span);
            }
            rusage use {};
            getrusage(RUSAGE_SELF, &use);
            std::printf("peak-memory-kb %ld\n", use.ru_maxrss);
            std::printf("%s\n", bench::loadAverage().c_str());
            std::fflush(stdout);
            game.quit();
        });
    });
    pace.start(100);
    return program.run();
}

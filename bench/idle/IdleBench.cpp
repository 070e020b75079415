// SPDX-License-Identifier: GPL-3.0-or-later
// The program waiting for its player, as the player meets it: the real services and Qt windows
// on real time, in a data folder of its own. A scripted player takes it to a stage through its
// windows and then leaves it alone; the program's main thread is then watched for a while, and
// its wake-ups (context switches) and processor time are printed. The stages: "start", the start
// window after the start-up; "throws", the first deal waiting for the player's throws while the
// prompt pulses.
//
//     idle_bench STAGE SECONDS DATA_FOLDER
//     wakes-per-second <number>
//     cpu-percent <number>

#include "ProgramPlayer.h"
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "engine/EngineState.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace corvandel;

struct ThreadUse
{
    long long contextSwitches = 0;
    long long cpuTicks = 0;
};

// The main thread's context switches, each a wake-up, and its processor time in clock ticks.
ThreadUse mainThreadUse()
{
    const std::string task = "/proc/self/task/" + std::to_string(::getpid());
    ThreadUse use;
    std::ifstream status(task + "/status");
    std::string key;
    while (status >> key) {
        long long count = 0;
        if (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:") {
            status >> count;
            use.contextSwitches += count;
        }
        status.ignore(1 << 12, '\n');
    }
    std::ifstream stat(task + "/stat");
    const std::string text(
        (std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // utime and stime: the 12th and 13th fields after the command name, which ends with ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11 && fields >> field; ++i) { }
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    use.cpuTicks = user + system;
    return use;
}

bool reached(const std::string& stage, app::App& game)
{
    if (stage == "start") {
        return game.form1().start.Option1Agree.receivesInput();
    }
    return game.engine().DiscardAllowed;
}

// One move towards the stage, when the windows take one now.
void moveOn(testing::ProgramPlayer& player, app::App& game)
{
    windows::Form1& form1 = game.form1();
    const engine::EngineState& s = game.engine();
    std::vector<testing::PlayerStep> candidates {
        player.click(form1.start.Option1Agree), player.click(form1.start.LblLtsPlay)};
    if (!s.CuttingForDeal && s.GamePhase == engine::GamePhase::None) {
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
    if (argc != 4 || (std::string(argv[1]) != "start" && std::string(argv[1]) != "throws")) {
        std::cerr << "usage: idle_bench start|throws SECONDS DATA_FOLDER\n";
        return 2;
    }
    const std::string stage = argv[1];
    const int seconds = std::stoi(argv[2]);
    app::Program program(app::desktopServices(std::filesystem::path(argv[3]), std::cerr));
    app::App& game = program.game();
    testing::ProgramPlayer player(program);

    ThreadUse before;
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (!reached(stage, game)) {
            moveOn(player, game);
            return;
        }
        // The player leaves the program alone; it settles, then it is watched.
        pace.stop();
        QTimer::singleShot(std::chrono::seconds(3), [&] { before = mainThreadUse(); });
        QTimer::singleShot(std::chrono::seconds(3 + seconds), [&] {
            const ThreadUse after = mainThreadUse();
            const double span = seconds;
            std::printf("wakes-per-second %.1f\n",
                static_cast<double>(after.contextSwitches - before.contextSwitches) / span);
            std::printf("cpu-percent %.2f\n",
                100.0 * static_cast<double>(after.cpuTicks - before.cpuTicks)
                    / (static_cast<double>(::sysconf(_SC_CLK_TCK)) * span));
            std::fflush(stdout);
            game.quit();
        });
    });
    pace.start(100);
    return program.run();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The program as main() builds it, on the real platform services but a virtual clock moved on
// quickly, with a scripted player who takes one way out of the game through its Qt windows.
// Usage: scripted_program <way out> <data folder>. It prints "way out taken" as the player
// takes it; its exit status is the program's own.

#include "ProgramPlayer.h"
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "forms/qt/PaintTransfer.h"
#include "windows/Form1.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace corvandel;
using namespace std::chrono_literals;
using testing::PlayerStep;

std::vector<PlayerStep> script(const std::string& wayOut, app::Program& program)
{
    windows::Form1& form1 = program.game().form1();
    const testing::ProgramPlayer player(program);
    const PlayerStep agree = player.click(form1.start.Option1Agree);
    const PlayerStep play = player.click(form1.start.LblLtsPlay);
    if (wayOut == "disagree") {
        return {player.click(form1.start.Option2Disagree)};
    }
    if (wayOut == "start-close-box") {
        return {player.click(form1.start.ImgCloseWndw)};
    }
    if (wayOut == "start-window-closed") {
        return {player.closeByWindowSystem(form1, form1.start.Option1Agree)};
    }
    if (wayOut == "play-window-closed") {
        return {agree, player.closeByWindowSystem(form1, form1.start.LblLtsPlay)};
    }
    if (wayOut == "game-close-box") {
        return {agree, play, player.click(form1.layout.ImgCloseWndw2)};
    }
    if (wayOut == "game-window-closed") {
        return {agree, play, player.closeByWindowSystem(form1, form1.layout.ImgCloseWndw2)};
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    forms::qt::sendPaintedAreasInRequests();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 3) {
        std::cerr << "usage: scripted_program <way out> <data folder>\n";
        return 2;
    }
    app::PlatformServices services =
        app::desktopServices(std::filesystem::path(argv[2]), std::cerr);
    services.clock = std::make_unique<forms::VirtualClock>();
    app::Program program(std::move(services));

    std::vector<PlayerStep> steps = script(argv[1], program);
    if (steps.empty()) {
        std::cerr << "scripted_program: no way out called " << argv[1] << "\n";
        return 2;
    }
    steps.back().act = [wayOut = std::move(steps.back().act)] {
        std::puts("way out taken");
        std::fflush(stdout);
        wayOut();
    };
    testing::ProgramPlayer player(program);
    // Each pass moves the game's time on by a fifth of a second and lets the player act.
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        program.game().scheduler().advance(200ms);
        player.play(steps);
    });
    pace.start(1);
    return program.run();
}

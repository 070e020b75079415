// SPDX-License-Identifier: GPL-3.0-or-later
// How long the side screens take to open as the player meets them: the real services, Qt windows
// and resources, the start-up run on a virtual clock to the game window, then for each screen the
// wall time from the click on its menu entry to its window painted on the screen. Each screen is
// opened several times; the first opening and the slowest of the others are printed.
//
//     screens_bench DATA_FOLDER
//     statistics-open-paint-ms <first> <slowest later>
//     instructions-open-paint-ms <first> <slowest later>
//     about-open-paint-ms <first> <slowest later>

#include "app/App.h"
#include "app/DesktopServices.h"
#include "forms/Clock.h"
#include "forms/Input.h"
#include "forms/qt/Presenter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>

namespace {

using namespace corvandel;

constexpr int kOpenings = 5;

struct Openings
{
    double first = -1;
    double slowestLater = 0;
};

// The openings, from the click to the painted window, in milliseconds; first -1 on a failure.
Openings measureOpenings(app::App& game,
    forms::qt::Presenter& presenter,
    forms::Label& entry,
    const std::function<void()>& close)
{
    Openings openings;
    for (int opening = 0; opening < kOpenings; ++opening) {
        QElapsedTimer clock;
        clock.start();
        if (!forms::click(game.form1().options.LblMainOps) || !forms::click(entry)) {
            std::cerr << "the menu entry " << entry.name() << " took no click\n";
            return {};
        }
        presenter.sync();
        QWidget* shown = presenter.widgetFor(game.form2());
        if (shown == nullptr) {
            std::cerr << "the screen of " << entry.name() << " did not show\n";
            return {};
        }
        shown->repaint();
        const double took = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (opening == 0) {
            openings.first = took;
        } else {
            openings.slowestLater = std::max(openings.slowestLater, took);
        }
        close();
        presenter.sync();
        QCoreApplication::processEvents();
    }
    return openings;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: screens_bench DATA_FOLDER\n";
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // The program's own services on a virtual clock: the timers run only when the bench says.
    app::PlatformServices services = app::desktopServices(argv[1], std::cerr);
    services.clock = std::make_unique<forms::VirtualClock>();

    app::App game(std::move(services));
    forms::qt::Presenter presenter(game.desktop());
    game.start();
    game.scheduler().advance(std::chrono::milliseconds(25000));
    windows::Form1& form1 = game.form1();
    if (!forms::click(form1.start.Option1Agree) || !forms::click(form1.start.LblLtsPlay)) {
        std::cerr << "the game window did not open\n";
        return 1;
    }
    // The game window painted once, as the player sees it before opening a screen.
    presenter.sync();
    if (QWidget* table = presenter.widgetFor(form1)) {
        table->repaint();
    }
    QCoreApplication::processEvents();

    windows::Form2& form2 = game.form2();
    const Openings statistics = measureOpenings(game, presenter, form1.options.LblHighScores, [&] {
        forms::click(form2.statistics.ImgHideScores);
    });
    const Openings instructions = measureOpenings(game, presenter, form1.options.LblInstruct, [&] {
        forms::click(form2.instructions.ImgHideInstruct);
    });
    const Openings about = measureOpenings(game, presenter, form1.options.LblAboutPix, [&] {
        game.scheduler().advance(std::chrono::milliseconds(7000));
    });
    if (statistics.first < 0 || instructions.first < 0 || about.first < 0) {
        return 1;
    }
    for (const auto& [name, openings] : {std::pair {"statistics", statistics},
             std::pair {"instructions", instructions},
             std::pair {"about", about}}) {
        std::cout << name << "-open-paint-ms " << openings.first << ' ' << openings.slowestLater
                  << '\n';
    }
    game.quit();
    return 0;
}

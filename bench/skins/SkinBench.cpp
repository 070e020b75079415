// SPDX-License-Identifier: GPL-3.0-or-later
// How long one skin change takes in the game window at 1024 x 768: the whole work of the
// skin-style entry's click (a new colour set, its pictures, the tiled backgrounds, the new random
// backgrounds and the desktop backdrop), which runs in one event; and the desktop backdrop alone.

#include "app/App.h"
#include "forms/Input.h"
#include "pictures/DesignPictures.h"
#include "support/TestApp.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace {

using namespace std::chrono_literals;
using corvandel::testing::TestApp;

// Takes the game to the game window, no game running.
bool reachTheGameWindow(TestApp& game)
{
    game->start();
    game.advance(25000ms);
    return corvandel::forms::click(game->form1().start.Option1Agree)
        && corvandel::forms::click(game->form1().start.LblLtsPlay);
}

void skinChange(benchmark::State& state, TestApp& game)
{
    for (auto _ : state) {
        game->skin().LblSetColor_Click();
    }
    if (!game->form1().options.LblSetColor.enabled()) {
        state.SkipWithError("the skin change did not end");
    }
}

void skinDesignPictures(benchmark::State& state, TestApp& game)
{
    for (auto _ : state) {
        corvandel::pictures::loadSkinDesignPictures(
            game.resources(), game->form2(), game->form3(), game->frmPeriod(), game->formServer());
    }
}

void desktopBackdrop(benchmark::State& state, TestApp& game)
{
    for (auto _ : state) {
        game->skin().DrawDesktopBackdrop();
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QGuiApplication app(argc, argv);
    TestApp game({{1024, 768}, 7});
    if (!reachTheGameWindow(game)) {
        return 1;
    }
    benchmark::RegisterBenchmark("skinChange", skinChange, std::ref(game))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("skinDesignPictures", skinDesignPictures, std::ref(game))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("desktopBackdrop", desktopBackdrop, std::ref(game))
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// How long a skin change takes in the game window at 1024 x 768: the whole work of the skin-style
// entry's click (a new colour set, its pictures, the backgrounds, the new random backgrounds and
// the desktop backdrop), which runs in one event, and the game window painted after it: the first
// change after a fresh start, as the player meets it, and the changes after it; and the desktop
// backdrop alone. scripts/bench-idle times the same on the real program under a window system.

#include "app/App.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "pictures/DesignPictures.h"
#include "support/TestApp.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;
using corvandel::testing::TestApp;
using corvandel::testing::TestAppOptions;

// Takes the game to the game window, no game running.
bool reachTheGameWindow(TestApp& game)
{
    game->start();
    game.advance(25000ms);
    return corvandel::forms::click(game->form1().start.Option1Agree)
        && corvandel::forms::click(game->form1().start.LblLtsPlay);
}

// The click, and the game window painted as the player then sees it.
bool changeTheSkin(TestApp& game)
{
    game->skin().LblSetColor_Click();
    benchmark::DoNotOptimize(corvandel::forms::paintWindow(game->form1()));
    return game->form1().options.LblSetColor.enabled();
}

void firstSkinChange(benchmark::State& state)
{
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<TestApp>(TestAppOptions {{1024, 768}, seed++});
        if (!reachTheGameWindow(*game)) {
            state.SkipWithError("the game window did not open");
            break;
        }
        benchmark::DoNotOptimize(corvandel::forms::paintWindow((*game)->form1()));
        state.ResumeTiming();
        const bool ended = changeTheSkin(*game);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
        if (!ended) {
            state.SkipWithError("the skin change did not end");
            break;
        }
    }
}

void laterSkinChange(benchmark::State& state, TestApp& game)
{
    for (auto _ : state) {
        if (!changeTheSkin(game)) {
            state.SkipWithError("the skin change did not end");
            break;
        }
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
    benchmark::RegisterBenchmark("firstSkinChange", firstSkinChange)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("laterSkinChange", laterSkinChange, std::ref(game))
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

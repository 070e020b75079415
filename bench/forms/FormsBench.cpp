// SPDX-License-Identifier: GPL-3.0-or-later
// How long the forms runtime takes to paint a full game-sized window, to route a click through
// many controls, and to run a second of busy timers on the virtual clock.

#include "forms/ControlArray.h"
#include "forms/Desktop.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Input.h"
#include "forms/Label.h"
#include "forms/Scheduler.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace corvandel::forms;
using namespace corvandel::forms::literals;
using namespace std::chrono_literals;

// A 1024 x 768 window with a table's worth of controls: 4 frames of 13 stretched cards, 60
// labels and 24 shapes.
struct BusyWindow
{
    // Builds the scene once, so the benchmarks can leave its cost outside their timed loops.
    BusyWindow()
    {
        window.move(0_tw, 0_tw, 1024_px, 768_px);
        QImage face(71, 96, QImage::Format_RGB32);
        face.fill(QColor(250, 250, 240));
        const PicturePtr picture = Picture::fromImage(face);
        for (int f = 0; f < 4; ++f) {
            // The frames start at x = 20, 270, 520 and 770, leaving gaps of 10 pixels; the last
            // ends at 1010, inside the window's 1024.
            frames[f].move(Pixels {20 + 250 * f}, 20_px, 240_px, 300_px);
            for (int c = 1; c <= 13; ++c) {
                cards[f][c].setStretch(true);
                cards[f][c].setPicture(picture);
                // Each card lies 150 twips right of and 60 below the one before, so they overlap
                // like a fan. Card 13 starts at 1950, 930 and its right edge is at 3015.
                cards[f][c].move(Twips {150 * c}, Twips {150 + 60 * c}, 1065_tw, 1440_tw);
            }
        }
        for (int i = 0; i < labels.count(); ++i) {
            // Ten labels to a row, six rows: index 59 lands in column 9, row 5, at x = 902 and y =
            // 550.
            labels[i].move(Pixels {20 + (i % 10) * 98}, Pixels {400 + (i / 10) * 30}, 90_px, 22_px);
            labels[i].setBackStyle(BackStyle::Transparent);
            labels[i].setCaption("Fifteen two, fifteen four");
        }
        // This array is numbered from 1, unlike the labels, so the loop includes count() itself.
        for (int i = 1; i <= shapes.count(); ++i) {
            shapes[i].setShape(ShapeKind::RoundedRectangle);
            shapes[i].setFillStyle(FillStyle::Solid);
            shapes[i].move(Pixels {20 + i * 40}, 640_px, 30_px, 30_px);
        }
        window.show();
    }

    // The order of these members matters: each is constructed from ones declared above it, and
    // destruction runs in reverse.
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "Form1", ScaleMode::Pixels};
    ControlArray<Frame> frames {window, 0, 4, "FrameCards"};
    std::array<ControlArray<Image>, 4> cards {ControlArray<Image>(frames[0], 1, 13, "Img0"),
        ControlArray<Image>(frames[1], 1, 13, "Img1"),
        ControlArray<Image>(frames[2], 1, 13, "Img2"),
        ControlArray<Image>(frames[3], 1, 13, "Img3")};
    ControlArray<Label> labels {window, 0, 60, "Lbl"};
    ControlArray<Shape> shapes {window, 1, 24, "Shape"};
};

void paintBusyWindow(benchmark::State& state)
{
    BusyWindow busy;
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintWindow(busy.window));
    }
}
BENCHMARK(paintBusyWindow)->Unit(benchmark::kMillisecond);

void clickThroughManyControls(benchmark::State& state)
{
    BusyWindow busy;
    int clicks = 0;
    // The handler counts into a local that is passed to DoNotOptimize afterwards, so the clicks
    // keep a visible effect.
    busy.cards[3].onClick = [&](int) { ++clicks; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(click(busy.cards[3][13]));
    }
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(clickThroughManyControls)->Unit(benchmark::kMicrosecond);

void secondOfBusyTimers(benchmark::State& state)
{
    BusyWindow busy;
    std::vector<std::unique_ptr<Timer>> timers;
    int ticks = 0;
    for (int i = 0; i < 20; ++i) {
        timers.push_back(std::make_unique<Timer>(busy.window));
        timers.back()->onTimer = [&] { ++ticks; };
        // Intervals run from 15 to 34 ms, so the timers mostly fall due at different moments
        // instead of all together.
        timers.back()->setInterval(Milliseconds {15 + i});
    }
    for (auto _ : state) {
        // Each iteration continues from the virtual time where the last one stopped; the timers
        // are not restarted.
        busy.scheduler.advance(1000ms);
    }
    benchmark::DoNotOptimize(ticks);
    // The handlers refer to ticks, which is declared after the timers and would be destroyed
    // before them, so the timers go first.
    timers.clear();
}
BENCHMARK(secondOfBusyTimers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application is constructed, which is when Qt chooses its platform. The
    // final 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

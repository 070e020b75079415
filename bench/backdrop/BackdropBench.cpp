// SPDX-License-Identifier: GPL-3.0-or-later
// What one reveal of the decoration cycle costs the game window on a 1920 x 1080 screen: the
// area that Qt repaints for it on screen and the time of the tick with that repaint, beside the
// repaint of the whole window.

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/WindowPainter.h"
#include "forms/qt/Presenter.h"
#include "layout/GameWindowServices.h"
#include "layout/Layout.h"
#include "platform/GeneratorRandom.h"
#include "platform/Machine.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FrmPeriod.h"
#include "windows/frmUpdate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace corvandel;

class BenchMachine final : public platform::Machine
{
public:
    platform::ScreenSize screenSize() const override { return {1920, 1080}; }
    std::string computerName() const override { return "BENCH"; }
    std::filesystem::path homeFolder() const override { return m_folder; }
    const std::filesystem::path& dataFolder() override { return m_folder; }
    bool acquireSingleInstance() override { return true; }

private:
    std::filesystem::path m_folder {"/nonexistent"};
};

class BenchServices final : public layout::GameWindowServices,
                            public layout::StatusPulseServices,
                            public layout::DecorationServices
{
public:
    bool LanguageIsFrench() const override { return false; }
    int CardBackIndex() const override { return 1; }
    void setCardBackIndex(int) override { }
    void stopPlayButtonGlow() override { }
    void DrawDesktopBackdrop() override { }
    forms::PicturePtr thermometerBulb(int) const override { return nullptr; }
    forms::PicturePtr thermometerBar(int) const override { return nullptr; }
    void SonsHear(std::string_view) override { }
    std::string CurrentColourSet() const override { return "White"; }
    std::string CardAreaKind() const override { return "Velour"; }
    std::string cardAreaPatternName(std::string_view) const override { return {}; }
    bool NoGameRunning() const override { return true; }
};

forms::PicturePtr filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return forms::Picture::fromImage(std::move(image));
}

// The game window laid out over the screen after PLAY, its background the backdrop's pattern,
// with the decoration cycle running.
struct GameWindowWithDecorations
{
    GameWindowWithDecorations()
    {
        desktop.setScreenSize(forms::Pixels {1920}, forms::Pixels {1080});
        for (int picture = 1; picture <= 52; ++picture) {
            form3.backdrop.ImgsmSuits[picture].setPicture(
                filled(40, 40, QColor(picture * 4, 90, 200)));
            form2.decorations.Imgsm1[picture].setPicture(
                filled(60, 60, QColor(picture * 4, 200, 90)));
        }
        frmPeriod.load();
        form3.load();
        form3.surface().drawPicture(*filled(1920, 1080, QColor(40, 60, 90)),
            forms::Point {forms::Pixels {0}, forms::Pixels {0}});
        layout.screen().measureScreenAtStart();
        layout.setMainWindowMode("Agree");
        form1.show();
        form1.setEnabled(true);
        layout.play().LblLtsPlay_Click();
        layout.decorations().switchTimerOn();
    }

    // Runs the cycle on to the tick that reveals the next decoration, and forgets what changed
    // on the way.
    void awaitReveal()
    {
        const layout::LayoutState& s = layout.state();
        forms::Timer& timer = form3.backdrop.TimerSuits;
        while (s.DecorationCycleState.empty() || s.DecorationStep >= layout::kDecorationSlots
            || !timer.running()) {
            scheduler.advance(timer.running() ? timer.interval() : forms::Milliseconds {500});
            if (!timer.enabled()) {
                layout.decorations().switchDecorationsOn();
            }
        }
    }

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    windows::Form2 form2 {desktop};
    windows::Form3 form3 {desktop};
    windows::FrmPeriod frmPeriod {desktop};
    windows::frmUpdate formUpdate {desktop};
    BenchMachine machine;
    platform::GeneratorRandom random {42};
    BenchServices services;
    layout::Layout layout {layout::Layout::Windows {form1, form2, form3, frmPeriod, formUpdate},
        layout::Layout::Services {machine, random, services, services, services}};
};

// Paints the game window's widget itself, to time each paint and sum the area painted.
class PaintRecorder final : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        painted += static_cast<QPaintEvent*>(event)->region();
        QElapsedTimer clock;
        clock.start();
        static_cast<QObject*>(watched)->event(event);
        paintSeconds += static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        return true;
    }

    QRegion painted;
    double paintSeconds = 0;
};

double pixelsOf(const QRegion& region)
{
    double pixels = 0;
    for (const QRect& area : region) {
        pixels += double(area.width()) * area.height();
    }
    return pixels;
}

// Lets the changes reach the screen: a sync, and a while for Qt to paint. A reveal of a slot
// parked off the screen paints nothing.
void settle(forms::qt::Presenter& presenter)
{
    presenter.sync();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// One reveal tick shown on screen: the tick, then the repaint Qt makes for it (the time counts
// the two, not the waits between).
void revealTickShownOnScreen(benchmark::State& state)
{
    GameWindowWithDecorations game;
    forms::qt::Presenter presenter(game.desktop);
    presenter.sync();
    QWidget* widget = presenter.widgetFor(game.form1);
    if (widget == nullptr) {
        state.SkipWithError("the game window has no widget");
        return;
    }
    PaintRecorder recorder;
    widget->installEventFilter(&recorder);
    double paintedPixels = 0;
    for (auto _ : state) {
        game.awaitReveal();
        settle(presenter);
        recorder.painted = QRegion();
        recorder.paintSeconds = 0;
        QElapsedTimer tick;
        tick.start();
        game.scheduler.advance(game.form3.backdrop.TimerSuits.interval());
        const double tickSeconds = static_cast<double>(tick.nsecsElapsed()) * 1e-9;
        settle(presenter);
        paintedPixels += pixelsOf(recorder.painted);
        state.SetIterationTime(tickSeconds + recorder.paintSeconds);
    }
    widget->removeEventFilter(&recorder);
    state.counters["paintedPixelsPerTick"] =
        benchmark::Counter(paintedPixels, benchmark::Counter::kAvgIterations);
    state.counters["windowPixels"] = 1920.0 * 1080.0;
}
// Each iteration waits for Qt in real time: a fixed count keeps the run short.
BENCHMARK(revealTickShownOnScreen)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same tick with the whole window painted, for comparison.
void revealTickRepaintingTheWholeWindow(benchmark::State& state)
{
    GameWindowWithDecorations game;
    for (auto _ : state) {
        state.PauseTiming();
        game.awaitReveal();
        state.ResumeTiming();
        game.scheduler.advance(game.form3.backdrop.TimerSuits.interval());
        benchmark::DoNotOptimize(forms::paintWindow(game.form1));
    }
}
BENCHMARK(revealTickRepaintingTheWholeWindow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

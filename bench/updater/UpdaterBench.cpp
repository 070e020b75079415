// SPDX-License-Identifier: GPL-3.0-or-later
// The updater's download as the player meets it, against curl on the same file from the same
// server: a web server in a process of its own (Python's http.server on loopback, port from the
// kernel) serves the version page and a file of MEGABYTES (50 by default). curl fetches the file
// and reports its own transfer time (-w %{time_total}: from its connect to its last byte, none of
// its start-up or exit); the game (real services, real Qt windows, its settings pointing at the
// server) checks the version and downloads the file through the updater window, timed from the
// click on "Download" to the end of the transfer. Each side runs three times; the best times
// count. While the updater downloads, the longest wait between two repaints of the windows is
// measured.
//
//     updater_bench [MEGABYTES]
//     curl-mb-per-s <megabytes a second>
//     updater-mb-per-s <megabytes a second>
//     updater-speed-of-curl <updater speed / curl speed; the goal is 1.0 or more>
//     longest-repaint-gap-ms <milliseconds>
//     main-thread-cpu-in-that-gap-ms <milliseconds>
//     load <the 1, 5 and 15 minute load averages>

#include "LoadAverage.h"
#include "app/App.h"
#include "app/DesktopServices.h"
#include "forms/Input.h"
#include "forms/qt/Presenter.h"
#include "forms/qt/SchedulerDriver.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kVersionPath = "/ZEZadoziva/QVCGVN.html";
constexpr const char* kProgramPath = "/ZEZadoziva/CorvandelCribbage.exe";

[[noreturn]] void giveUp(const std::string& why)
{
    std::cerr << why << "\n";
    std::exit(1);
}

// Runs the event loop until `done` or the deadline; false at the deadline.
bool runUntil(const std::function<bool()>& done, qint64 deadlineMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > deadlineMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The seconds curl itself reports for the transfer; curl writes the file to disk, as the
// updater does.
double curlSeconds(const std::string& url)
{
    QTemporaryDir folder;
    QProcess curl;
    curl.start("curl",
        {"--silent",
            "--fail",
            "--noproxy",
            "*",
            "--write-out",
            "%{time_total}",
            "--output",
            folder.filePath("CorvandelCribbage.exe"),
            QString::fromStdString(url)});
    if (!runUntil([&] { return curl.state() == QProcess::NotRunning; }, 60000)
        || curl.exitCode() != 0) {
        giveUp("curl failed");
    }
    bool number = false;
    const double seconds =
        QString::fromUtf8(curl.readAllStandardOutput()).trimmed().toDouble(&number);
    if (!number || seconds <= 0) {
        giveUp("curl gave no time");
    }
    return seconds;
}

// The web server, in a process of its own, serving `folder`; its address once it listens.
std::string startServer(QProcess& server, const QString& folder)
{
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(
        "python3", {"-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", folder, "0"});
    static const QRegularExpression listening("port (\\d+)");
    QString said;
    const bool started = runUntil(
        [&] {
            said += QString::fromUtf8(server.readAll());
            return listening.match(said).hasMatch() || server.state() == QProcess::NotRunning;
        },
        20000);
    const QRegularExpressionMatch port = listening.match(said);
    if (!started || !port.hasMatch()) {
        giveUp("the web server did not start: " + said.toStdString());
    }
    return "http://127.0.0.1:" + port.captured(1).toStdString();
}

// The site's files: the version page and the program.
void writeSite(const QString& folder, int megabytes)
{
    QDir(folder).mkpath("ZEZadoziva");
    std::ofstream(QString(folder + kVersionPath).toStdString()) << "Version 9.99";
    std::ofstream program(QString(folder + kProgramPath).toStdString(), std::ios::binary);
    const std::string block(1024 * 1024, 'u');
    for (int i = 0; i < megabytes; ++i) {
        program << block;
    }
    if (!program) {
        giveUp("cannot write the site's files");
    }
}

// The processor time the main thread has used, in milliseconds.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

// Records when any widget paints, on the wall clock and on the main thread's processor time.
class PaintClock : public QObject
{
public:
    struct Moment
    {
        double wallMs;
        double cpuMs;
    };

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && recording) {
            paints.push_back(now());
        }
        return QObject::eventFilter(watched, event);
    }
    [[nodiscard]] Moment now() const { return {timer.nsecsElapsed() / 1e6, threadCpuMs()}; }

    QElapsedTimer timer;
    bool recording = false;
    std::vector<Moment> paints;
};

struct UpdaterRun
{
    qint64 milliseconds = 0;
    double longestRepaintGapMs = 0;
    // What the main thread ran during that gap: far less than the gap when the machine, not the
    // game, held the thread up.
    double cpuInThatGapMs = 0;
};

UpdaterRun updaterDownload(const std::string& site, PaintClock& paintClock)
{
    using namespace corvandel;
    QTemporaryDir folder;
    const std::filesystem::path dataFolder = folder.path().toStdString();
    platform::Settings settings;
    settings.WebSiteHost = site;
    if (!platform::saveSettings(dataFolder, settings)) {
        giveUp("cannot write the settings");
    }
    app::App game(app::desktopServices(dataFolder, std::cerr));
    forms::qt::SchedulerDriver driver(game.scheduler());
    forms::qt::Presenter presenter(game.desktop());
    game.start();
    // A player opens the updater from the about box, after start-up has drawn its skin.
    if (!runUntil([&] { return game.shell().StartupState == "CribGameLoaded"; }, 60000)) {
        giveUp("start-up did not end");
    }
    game.updates().Open(nullptr);
    windows::frmUpdate& form = game.updater();
    forms::click(form.LblUpdater);
    if (!runUntil([&] { return form.LblUpdater.caption() == "Download"; }, 20000)) {
        giveUp("the check found no update: " + form.LabelX3.caption());
    }

    paintClock.paints.clear();
    paintClock.timer.start();
    paintClock.paints.push_back(paintClock.now());
    paintClock.recording = true;
    forms::click(form.LblUpdater);
    const bool finished = runUntil([&] { return !game.download().running(); }, 60000);
    paintClock.recording = false;
    paintClock.paints.push_back(paintClock.now());
    if (!finished || form.LblUpdater.caption() != "Finished") {
        giveUp("the download did not finish: " + form.LabelEtat1.caption());
    }
    UpdaterRun run;
    const std::vector<PaintClock::Moment>& paints = paintClock.paints;
    run.milliseconds = static_cast<qint64>(paints.back().wallMs);
    for (std::size_t i = 1; i < paints.size(); ++i) {
        const double gap = paints[i].wallMs - paints[i - 1].wallMs;
        if (gap > run.longestRepaintGapMs) {
            run.longestRepaintGapMs = gap;
            run.cpuInThatGapMs = paints[i].cpuMs - paints[i - 1].cpuMs;
        }
    }
    game.quit();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    QTemporaryDir siteFolder;
    writeSite(siteFolder.path(), megabytes);
    QProcess server;
    const std::string siteAddress = startServer(server, siteFolder.path());
    PaintClock paintClock;
    application.installEventFilter(&paintClock);

    double curlBest = -1;
    double updaterBest = -1;
    UpdaterRun longestGap;
    for (int round = 0; round < 3; ++round) {
        const double curl = curlSeconds(siteAddress + kProgramPath);
        curlBest = curlBest < 0 ? curl : std::min(curlBest, curl);
        const UpdaterRun run = updaterDownload(siteAddress, paintClock);
        const double updater = double(std::max<qint64>(run.milliseconds, 1)) / 1000;
        updaterBest = updaterBest < 0 ? updater : std::min(updaterBest, updater);
        if (run.longestRepaintGapMs > longestGap.longestRepaintGapMs) {
            longestGap = run;
        }
    }
    server.kill();
    server.waitForFinished();
    const double megabytesSent = double(megabytes) * 1024 * 1024 / 1e6;
    std::cout << "curl-mb-per-s " << megabytesSent / curlBest << "\n"
              << "updater-mb-per-s " << megabytesSent / updaterBest << "\n"
              << "updater-speed-of-curl " << curlBest / updaterBest << "\n"
              << "longest-repaint-gap-ms " << longestGap.longestRepaintGapMs << "\n"
              << "main-thread-cpu-in-that-gap-ms " << longestGap.cpuInThatGapMs << "\n"
              << corvandel::bench::loadAverage() << "\n";
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The updater's download as the player meets it, against curl on the same file: a web server on
// loopback serves the version page and a file of MEGABYTES (50 by default); curl fetches the
// file, then the game (real services, real Qt windows, its settings pointing at the server)
// checks the version and downloads it through the updater window. Each side runs three times;
// the best times count. While the updater downloads, the longest wait between two repaints of
// the windows is measured.
//
//     updater_bench [MEGABYTES]
//     curl-ms <milliseconds>
//     updater-ms <milliseconds>
//     updater-speed-of-curl <updater speed / curl speed>
//     longest-repaint-gap-ms <milliseconds>
//     main-thread-cpu-in-that-gap-ms <milliseconds>

#include "app/App.h"
#include "app/DesktopServices.h"
#include "forms/Input.h"
#include "forms/qt/Presenter.h"
#include "forms/qt/SchedulerDriver.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kVersionPath = "/ZEZadoziva/QVCGVN.html";
constexpr const char* kProgramPath = "/ZEZadoziva/CorvandelCribbage.exe";

// Answers each request once, with the version page, the program or 404, and closes.
class LoopbackSite
{
public:
    explicit LoopbackSite(QByteArray program)
        : m_program(std::move(program))
    {
        if (!m_server.listen(QHostAddress::LocalHost, 0)) {
            std::cerr << "cannot listen on loopback\n";
            std::exit(1);
        }
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(
                    socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    [[nodiscard]] std::string address() const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort());
    }

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& received = m_requests[socket];
        received += socket->readAll();
        if (!received.contains("\r\n\r\n")) {
            return;
        }
        const QByteArray path = received.split(' ').value(1);
        m_requests.erase(socket);
        const bool version = path == kVersionPath;
        const bool program = path == kProgramPath;
        const QByteArray body = version ? QByteArray("Version 9.99") : program ? m_program : "none";
        const QByteArray status = version || program ? "200 OK" : "404 Not Found";
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream"
            + "\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n");
        socket->write(body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_program;
    std::map<QTcpSocket*, QByteArray> m_requests;
};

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

// curl writes the file to disk, as the updater does.
qint64 curlMilliseconds(const std::string& url)
{
    QTemporaryDir folder;
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start("curl",
        {"--silent",
            "--fail",
            "--output",
            folder.filePath("CorvandelCribbage.exe"),
            QString::fromStdString(url)});
    if (!runUntil([&] { return curl.state() == QProcess::NotRunning; }, 60000)
        || curl.exitCode() != 0) {
        std::cerr << "curl failed\n";
        std::exit(1);
    }
    return timer.elapsed();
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
        std::cerr << "cannot write the settings\n";
        std::exit(1);
    }
    app::App game(app::desktopServices(dataFolder, std::cerr));
    forms::qt::SchedulerDriver driver(game.scheduler());
    forms::qt::Presenter presenter(game.desktop());
    game.start();
    // A player opens the updater from the about box, after start-up has drawn its skin.
    if (!runUntil([&] { return game.shell().StartupState == "CribGameLoaded"; }, 60000)) {
        std::cerr << "start-up did not end\n";
        std::exit(1);
    }
    game.updates().Open(nullptr);
    windows::frmUpdate& form = game.updater();
    forms::click(form.LblUpdater);
    if (!runUntil([&] { return form.LblUpdater.caption() == "Download"; }, 20000)) {
        std::cerr << "the check found no update: " << form.LabelX3.caption() << "\n";
        std::exit(1);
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
        std::cerr << "the download did not finish: " << form.LabelEtat1.caption() << "\n";
        std::exit(1);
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
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 50;
    // The site answers from a thread of its own, as a remote one would: its writes take nothing
    // from the game's thread.
    QThread siteThread;
    siteThread.start();
    QObject siteContext;
    siteContext.moveToThread(&siteThread);
    std::unique_ptr<LoopbackSite> site;
    std::string siteAddress;
    QMetaObject::invokeMethod(
        &siteContext,
        [&] {
            site = std::make_unique<LoopbackSite>(QByteArray(megabytes * 1024 * 1024, 'u'));
            siteAddress = site->address();
        },
        Qt::BlockingQueuedConnection);
    PaintClock paintClock;
    application.installEventFilter(&paintClock);

    qint64 curlBest = -1;
    qint64 updaterBest = -1;
    UpdaterRun longestGap;
    for (int round = 0; round < 3; ++round) {
        const qint64 curl = curlMilliseconds(siteAddress + kProgramPath);
        curlBest = curlBest < 0 ? curl : std::min(curlBest, curl);
        const UpdaterRun run = updaterDownload(siteAddress, paintClock);
        updaterBest = updaterBest < 0 ? run.milliseconds : std::min(updaterBest, run.milliseconds);
        if (run.longestRepaintGapMs > longestGap.longestRepaintGapMs) {
            longestGap = run;
        }
    }
    std::cout << "curl-ms " << curlBest << "\n"
              << "updater-ms " << updaterBest << "\n"
              << "updater-speed-of-curl "
              << double(curlBest) / double(std::max<qint64>(updaterBest, 1)) << "\n"
              << "longest-repaint-gap-ms " << longestGap.longestRepaintGapMs << "\n"
              << "main-thread-cpu-in-that-gap-ms " << longestGap.cpuInThatGapMs << "\n";
    QMetaObject::invokeMethod(
        &siteContext, [&] { site.reset(); }, Qt::BlockingQueuedConnection);
    siteThread.quit();
    siteThread.wait();
    return 0;
}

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

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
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

qint64 curlMilliseconds(const std::string& url)
{
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(
        "curl", {"--silent", "--fail", "--output", "/dev/null", QString::fromStdString(url)});
    if (!runUntil([&] { return curl.state() == QProcess::NotRunning; }, 60000)
        || curl.exitCode() != 0) {
        std::cerr << "curl failed\n";
        std::exit(1);
    }
    return timer.elapsed();
}

// Records when any widget paints.
class PaintClock : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && recording) {
            paints.push_back(timer.nsecsElapsed() / 1000000.0);
        }
        return QObject::eventFilter(watched, event);
    }

    QElapsedTimer timer;
    bool recording = false;
    std::vector<double> paints;
};

struct UpdaterRun
{
    qint64 milliseconds = 0;
    double longestRepaintGapMs = 0;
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
    game.updates().Open(nullptr);
    windows::frmUpdate& form = game.updater();
    forms::click(form.LblUpdater);
    if (!runUntil([&] { return form.LblUpdater.caption() == "Download"; }, 20000)) {
        std::cerr << "the check found no update: " << form.LabelX3.caption() << "\n";
        std::exit(1);
    }

    paintClock.paints.clear();
    paintClock.timer.start();
    paintClock.recording = true;
    forms::click(form.LblUpdater);
    const bool finished = runUntil([&] { return !game.download().running(); }, 60000);
    const double endMs = paintClock.timer.nsecsElapsed() / 1000000.0;
    paintClock.recording = false;
    if (!finished || form.LblUpdater.caption() != "Finished") {
        std::cerr << "the download did not finish: " << form.LabelEtat1.caption() << "\n";
        std::exit(1);
    }
    UpdaterRun run;
    run.milliseconds = static_cast<qint64>(endMs);
    double last = 0;
    for (const double paint : paintClock.paints) {
        run.longestRepaintGapMs = std::max(run.longestRepaintGapMs, paint - last);
        last = paint;
    }
    run.longestRepaintGapMs = std::max(run.longestRepaintGapMs, endMs - last);
    game.quit();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 50;
    LoopbackSite site(QByteArray(megabytes * 1024 * 1024, 'u'));
    PaintClock paintClock;
    application.installEventFilter(&paintClock);

    qint64 curlBest = -1;
    qint64 updaterBest = -1;
    double longestGap = 0;
    for (int round = 0; round < 3; ++round) {
        const qint64 curl = curlMilliseconds(site.address() + kProgramPath);
        curlBest = curlBest < 0 ? curl : std::min(curlBest, curl);
        const UpdaterRun run = updaterDownload(site.address(), paintClock);
        updaterBest = updaterBest < 0 ? run.milliseconds : std::min(updaterBest, run.milliseconds);
        longestGap = std::max(longestGap, run.longestRepaintGapMs);
    }
    std::cout << "curl-ms " << curlBest << "\n"
              << "updater-ms " << updaterBest << "\n"
              << "updater-speed-of-curl "
              << double(curlBest) / double(std::max<qint64>(updaterBest, 1)) << "\n"
              << "longest-repaint-gap-ms " << longestGap << "\n";
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualScreen.h"

#include "XwdImage.h"
#include "support/Deadline.h"

#include <QDebug>
#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace corvandel::testing {

namespace {

using namespace std::chrono_literals;

// Runs an Xvfb server and, when asked, a desktop on it as child processes, and learns of the
// windows by parsing the text that X command-line tools print. The constructor brings them up in
// order: the server, a trial of the tools, then the desktop; a step that fails leaves its reason
// in m_problem. The window queries go through runTool, which starts a new process each time, so
// every answer is a snapshot and costs time. The tools depend on m_display, which startServer sets
// and stopAll clears.
constexpr int kToolTimeoutMs = 10000;
constexpr int kServerAttempts = 3;
// Ten times what each takes on an idle machine.
constexpr auto kStartDeadline = 30s;

// XFCE's panel as most desktops keep one, along the bottom of the screen, with the list of the
// open windows that a player switches programs by. xfce4-panel reads it from XFCE's settings
// service, which reads it from this file.
constexpr const char* kXfcePanelSettingsFile = "xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml";
// The numbers tie the parts together: the value 1 under "panels" names panel-1, and the 1 in its
// plugin-ids names plugin-1, the tasklist.
constexpr const char* kXfcePanelSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist"/>
  </property>
</channel>
)";

// Every "0x..." of an xprop answer, in its order.
std::vector<XWindow> windowIds(const std::string& answer)
{
    std::vector<XWindow> ids;
    const QString text = QString::fromStdString(answer);
    // Ids are read only from the '#' on: "window id # 0x1a, 0x2b" gives 26 and 43. An answer that
    // the property is not found has no '#' and gives an empty list.
    const qsizetype list = text.indexOf('#');
    if (list < 0) {
        return ids;
    }
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& match : hex.globalMatch(text.mid(list))) {
        bool parsed = false;
        const XWindow id = match.captured().toUInt(&parsed, 16);
        // An id that does not fit 32 bits fails to parse and is left out.
        if (parsed) {
            ids.push_back(id);
        }
    }
    return ids;
}

QString hexId(XWindow window)
{
    return QStringLiteral("0x") + QString::number(window, 16);
}

// Asks the process to end, and kills it when it has not done so in five seconds. A process that
// was never started is left alone, so stopAll may be called at any point of the start.
void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

// Does not throw when the screen fails to stand: after the last attempt m_problem keeps the
// reason, so the caller has to look at problem() before using the screen. The process objects are
// made once and started again on each attempt.
VirtualScreen::VirtualScreen(int width, int height, const std::string& windowManager)
    : m_server(std::make_unique<QProcess>())
    , m_windowManager(std::make_unique<QProcess>())
    , m_sessionBus(std::make_unique<QProcess>())
    , m_panel(std::make_unique<QProcess>())
{
    // A display two servers started at once both reached for can be lost by ours after it named
    // it, or reset as a client leaves: the screen is then started again, on another display.
    for (int attempt = 0; attempt < kServerAttempts; ++attempt) {
        // Whatever a failed attempt left running must end first, since a QProcess that still runs
        // cannot be started again. On the first attempt nothing runs yet.
        stopAll();
        if (startServer(width, height) && toolsReachTheServer()
            && (windowManager.empty() || startDesktop(windowManager)) && serverStillRuns()) {
            break;
        }
    }
}

VirtualScreen::~VirtualScreen()
{
    stopAll();
}

void VirtualScreen::stopAll()
{
    // The desktop's programs before the bus and the server they talk to.
    stop(*m_panel);
    stop(*m_windowManager);
    stop(*m_sessionBus);
    stop(*m_server);
    // A later attempt must not hand out the address of a bus that is gone, and with the display
    // cleared runTool refuses to start anything.
    m_sessionBusAddress.clear();
    m_display.clear();
}

QProcessEnvironment VirtualScreen::environment() const
{
    // Starts from the test's own environment, to keep PATH and the like, and replaces what would
    // lead to the user's display and settings. Both folders are m_home, where startDesktop writes
    // the panel's settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("HOME", QString::fromStdString(m_home.path().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(m_home.path().string()));
    // xprop writes titles in the locale's character set.
    environment.insert("LC_ALL", "C.UTF-8");
    // Known only once startSessionBus has read it, so programs meant to use the bus must be
    // started after that.
    if (!m_sessionBusAddress.isEmpty()) {
        environment.insert("DBUS_SESSION_BUS_ADDRESS", m_sessionBusAddress);
    }
    return environment;
}

std::vector<XWindow> VirtualScreen::clientStacking() const
{
    return windowIds(tool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
}

XWindow VirtualScreen::activeWindow() const
{
    const std::vector<XWindow> ids = windowIds(tool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}));
    // "window id # 0x0", the answer for no active window, parses to 0 as well, so both ways of
    // having none look the same to the caller.
    return ids.empty() ? 0 : ids.front();
}

std::string VirtualScreen::title(XWindow window) const
{
    const QString answer =
        QString::fromStdString(tool("xprop", {"-id", hexId(window), "-notype", "_NET_WM_NAME"}));
    const qsizetype first = answer.indexOf('"');
    const qsizetype last = answer.lastIndexOf('"');
    // From the first quote to the last, so a quote within the title does not cut it short. An
    // empty title has its quotes side by side and gives "", as does an answer without quotes.
    return first >= 0 && last > first ? answer.mid(first + 1, last - first - 1).toStdString()
                                      : std::string();
}

QRect VirtualScreen::geometry(XWindow window) const
{
    const QString answer = QString::fromStdString(tool("xwininfo", {"-id", hexId(window)}));
    // Takes the first number after the label: "Width: 1024" gives 1024. The sign matters for
    // windows that begin left of or above the screen. A missing label gives 0, so a failed
    // xwininfo yields a QRect of no size at 0,0.
    const auto value = [&](const QString& label) {
        static const QRegularExpression number(QStringLiteral("-?[0-9]+"));
        const qsizetype at = answer.indexOf(label);
        return at < 0 ? 0 : number.match(answer, at + label.size()).captured().toInt();
    };
    return QRect(value("Absolute upper-left X:"),
        value("Absolute upper-left Y:"),
        value("Width:"),
        value("Height:"));
}

bool VirtualScreen::viewable(XWindow window) const
{
    // xwininfo says IsUnviewable for a mapped window inside an unmapped one, which this text does
    // not match. A failed run gives "" and so false.
    return QString::fromStdString(tool("xwininfo", {"-id", hexId(window)}))
        .contains(QStringLiteral("Map State: IsViewable"));
}

std::vector<std::string> VirtualScreen::states(XWindow window) const
{
    const QString answer =
        QString::fromStdString(tool("xprop", {"-id", hexId(window), "-notype", "_NET_WM_STATE"}));
    std::vector<std::string> names;
    // "_NET_WM_STATE = A, B" gives "A" and "B" once trimmed. A window without the property has no
    // '=' in its answer and gives no names.
    const qsizetype list = answer.indexOf('=');
    if (list < 0) {
        return names;
    }
    for (const QString& name : answer.mid(list + 1).split(',', Qt::SkipEmptyParts)) {
        names.push_back(name.trimmed().toStdString());
    }
    return names;
}

std::vector<XWindow> VirtualScreen::panels() const
{
    // A panel is a top-level window, or the client of a frame, or the window inside that client
    // (a panel drawn by the window manager itself); the rest is too deep to reserve anything.
    constexpr int kDeepestPanel = 3;
    std::vector<XWindow> found;
    for (const TreeWindow& window : windowTree()) {
        // Each window that passes costs a run of xprop, so those too deep or only a pixel wide or
        // high are dropped first.
        if (window.depth > kDeepestPanel || window.geometry.width() <= 1
            || window.geometry.height() <= 1) {
            continue;
        }
        const std::string struts =
            tool("xprop", {"-id", hexId(window.id), "_NET_WM_STRUT_PARTIAL", "_NET_WM_STRUT"});
        // xprop prints " = " only for a property the window has, so either of the two is enough to
        // make it a panel.
        if (struts.find(" = ") != std::string::npos) {
            found.push_back(window.id);
        }
    }
    return found;
}

bool VirtualScreen::standsAbove(XWindow above, XWindow below) const
{
    const std::vector<TreeWindow> tree = windowTree();
    // Windows in different frames are not siblings, so the stacking is compared between the
    // top-level windows that hold them. Both are looked up in the same tree, or a change between
    // two readings could mix them up.
    const XWindow upper = topLevelOf(tree, above);
    const XWindow lower = topLevelOf(tree, below);
    // Also false when a window is gone or both share one top-level window, so a false answer does
    // not mean that `below` is the upper one.
    if (upper == 0 || lower == 0 || upper == lower) {
        return false;
    }
    // Siblings are listed top first.
    for (const TreeWindow& window : tree) {
        // The first of the two to turn up is the upper one: with top-level windows listed as 7, 5,
        // 3, window 7 stands above 3.
        if (window.depth == 1 && (window.id == upper || window.id == lower)) {
            return window.id == upper;
        }
    }
    return false;
}

std::string VirtualScreen::stackingSeen() const
{
    std::ostringstream seen;
    seen << "stacking, bottom to top:";
    for (const XWindow window : clientStacking()) {
        const QRect place = geometry(window);
        seen << " [0x" << std::hex << window << std::dec << " \"" << title(window) << "\" "
             << place.width() << "x" << place.height() << "]";
    }
    // The stream may stay hexadecimal here, as nothing is written after the id.
    seen << "; active 0x" << std::hex << activeWindow();
    return seen.str();
}

QImage VirtualScreen::screenshot() const
{
    // Uses runTool rather than tool to have the reason for the warning. A failed run has its
    // output emptied, so no half-written picture reaches imageFromXwd.
    const ToolRun run = runTool("xwd", {"-root", "-silent"});
    if (!run.ok) {
        qWarning() << "xwd could not read the screen:" << run.error.c_str();
    }
    return imageFromXwd(run.output);
}

std::vector<XWindow> VirtualScreen::shownWindowsTitled(const std::string& title) const
{
    // xdotool takes the name as a regular expression that may match any part of a title. The
    // anchors demand the whole title, and the escaping makes signs such as "(" or "." stand for
    // themselves.
    const QString pattern = "^" + QRegularExpression::escape(QString::fromStdString(title)) + "$";
    std::vector<XWindow> ids;
    for (const QString& line :
        QString::fromStdString(tool("xdotool", {"search", "--onlyvisible", "--name", pattern}))
            .split('\n', Qt::SkipEmptyParts)) {
        bool parsed = false;
        // xdotool prints its ids in decimal, unlike the hexadecimal ones of xprop and xwininfo.
        const XWindow id = line.trimmed().toUInt(&parsed);
        if (parsed) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Returns once xdotool has ended, and reports no failure. What the program under test makes of the
// input may come later, so a caller has to wait for the effect on the screen.
void VirtualScreen::give(const Input& input) const
{
    switch (input.kind) {
    case Input::Kind::Click:
        (void)tool("xdotool",
            {"mousemove", QString::number(input.x), QString::number(input.y), "click", "1"});
        break;
    case Input::Kind::Keys:
        (void)tool("xdotool", {"key", QString::fromUtf8(input.keys)});
        break;
    case Input::Kind::None:
        break;
    }
}

void VirtualScreen::minimise(XWindow window) const
{
    (void)tool("xdotool", {"windowminimize", QString::number(window)});
}

void VirtualScreen::activate(XWindow window) const
{
    (void)tool("xdotool", {"windowactivate", QString::number(window)});
}

// The keys go to whichever window has the focus, with a delay of 20 milliseconds between them.
void VirtualScreen::type(const std::string& text) const
{
    (void)tool("xdotool", {"type", "--delay", "20", QString::fromStdString(text)});
}

// Lines such as `     0x2000af "Frame": ()  1024x26+0+742  +0+742`, indented by three spaces a
// level below the root's children.
std::vector<VirtualScreen::TreeWindow> VirtualScreen::windowTree() const
{
    // Captures the indent, the id, the size and the last pair of offsets, which is the place on
    // the screen; the pair before it, relative to the parent, is matched but not kept. The greedy
    // middle part passes over any title. Heading lines do not match and are skipped.
    static const QRegularExpression line(
        QStringLiteral("^( +)(0x[0-9a-fA-F]+) .*  ([0-9]+)x([0-9]+)\\+-?[0-9]+\\+-?[0-9]+  "
                       "\\+(-?[0-9]+)\\+(-?[0-9]+)$"));
    constexpr int kRootChildIndent = 5;
    constexpr int kIndentPerLevel = 3;
    std::vector<TreeWindow> tree;
    for (const QString& text :
        QString::fromStdString(tool("xwininfo", {"-root", "-tree"})).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        bool parsed = false;
        TreeWindow window;
        window.id = match.captured(2).toUInt(&parsed, 16);
        // An indent of 5 spaces gives depth 1, of 8 depth 2 and of 11 depth 3.
        window.depth = (match.capturedLength(1) - kRootChildIndent) / kIndentPerLevel + 1;
        // The groups stand in the line as size, then place, while QRect takes the place first.
        window.geometry = QRect(match.captured(5).toInt(),
            match.captured(6).toInt(),
            match.captured(3).toInt(),
            match.captured(4).toInt());
        if (parsed) {
            tree.push_back(window);
        }
    }
    return tree;
}

XWindow VirtualScreen::topLevelOf(const std::vector<TreeWindow>& tree, XWindow window)
{
    // Relies on the order of the tree, where a window's descendants follow it directly: the last
    // entry of depth 1 passed is the one that holds whatever comes next. It is updated before the
    // comparison, so a top-level window is its own answer.
    XWindow topLevel = 0;
    for (const TreeWindow& entry : tree) {
        if (entry.depth == 1) {
            topLevel = entry.id;
        }
        if (entry.id == window) {
            return topLevel;
        }
    }
    return 0;
}

std::string VirtualScreen::tool(const QString& program, const QStringList& arguments) const
{
    return runTool(program, arguments).output;
}

VirtualScreen::ToolRun VirtualScreen::runTool(
    const QString& program, const QStringList& arguments) const
{
    // No server has named its display yet, or stopAll has run: nothing is started, and the caller
    // gets a failed run with a reason.
    if (m_display.isEmpty()) {
        return {false, {}, "no display"};
    }
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    const bool finished = process.waitForFinished(kToolTimeoutMs);
    // The second wait lets the killed process end before its output is read and the QProcess is
    // destroyed.
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    ToolRun run;
    run.output = process.readAllStandardOutput().toStdString();
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    // A program that could not be started counts as not finished; errorString then tells why.
    run.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!run.ok) {
        run.error = (finished ? "exit code " + std::to_string(process.exitCode())
                              : "no answer within the time-out")
            + ", " + process.errorString().toStdString() + ": "
            + QString::fromUtf8(process.readAllStandardError()).toStdString();
        // Half an answer could be parsed as a whole one, with windows missing, so a failed run
        // gives none.
        run.output.clear();
    }
    return run;
}

bool VirtualScreen::toolsReachTheServer()
{
    // The xprop run asks the root window and so needs a working connection to the server. Only the
    // exit code is judged, not whether the property exists, as no window manager runs yet.
    for (const auto& [program, arguments] :
        {std::pair<QString, QStringList> {"xdotool", {"version"}},
            {"xprop", {"-root", "_NET_SUPPORTED"}}}) {
        if (const ToolRun run = runTool(program, arguments); !run.ok) {
            m_problem = program.toStdString() + " could not run on the virtual screen "
                + m_display.toStdString()
                + " (scripts/setup installs xdotool and x11-utils): " + run.error;
            return false;
        }
    }
    // Removes what an earlier attempt left, or a screen that stands would still report a problem.
    m_problem.clear();
    return true;
}

// The server picks a free display itself and names it on its standard output once it takes
// clients, so tests running side by side never meet.
bool VirtualScreen::startServer(int width, int height)
{
    m_server->start("Xvfb",
        {"-displayfd",
            "1",
            "-screen",
            "0",
            QStringLiteral("%1x%2x24").arg(width).arg(height),
            "-nolisten",
            "tcp",
            // Without it the server resets as the last client leaves, and a window manager
            // connecting then is turned away.
            "-noreset"});
    if (!m_server->waitForStarted(10000)) {
        m_problem = "Xvfb could not start (scripts/setup installs the xvfb package): "
            + m_server->errorString().toStdString();
        return false;
    }
    QString said;
    const bool named = waitUntil(
        [&] {
            // The number may arrive in pieces, so they are gathered until the line ends: "1" and
            // then "2\n" make display 12, not 1. A server that exits ends the wait too, instead of
            // using up the deadline.
            said += QString::fromUtf8(m_server->readAllStandardOutput());
            return said.contains('\n') || m_server->state() == QProcess::NotRunning;
        },
        kStartDeadline);
    bool parsed = false;
    const int number = said.trimmed().toInt(&parsed);
    // Covers both the deadline and a server that left without naming a number, where the text does
    // not parse.
    if (!named || !parsed) {
        m_problem = "Xvfb started but gave no display: "
            + QString::fromUtf8(m_server->readAllStandardError()).toStdString();
        return false;
    }
    m_display = QStringLiteral(":%1").arg(number);
    return true;
}

bool VirtualScreen::serverStillRuns()
{
    // Asked last in the constructor, since the server may have left while the desktop was
    // starting.
    if (m_server->state() == QProcess::Running) {
        return true;
    }
    m_problem = "Xvfb left display " + m_display.toStdString() + ": "
        + QString::fromUtf8(m_server->readAllStandardError()).toStdString();
    return false;
}

bool VirtualScreen::startDesktop(const std::string& windowManager)
{
    // Other window managers, openbox for one, get neither a session bus nor a panel.
    if (windowManager != "xfwm4") {
        return startWindowManager(windowManager, {});
    }
    const std::filesystem::path settings = m_home.path() / kXfcePanelSettingsFile;
    std::error_code failed;
    std::filesystem::create_directories(settings.parent_path(), failed);
    // The temporary stream is closed at the end of this statement, so the text is on file when it
    // is read back below. Comparing the whole text also catches a write that failed or stopped
    // short. The file has to be there before the bus starts the settings service that reads it.
    std::ofstream(settings) << kXfcePanelSettings;
    if (failed || fileText(settings) != kXfcePanelSettings) {
        m_problem = "the panel's settings could not be written to " + settings.string();
        return false;
    }
    // The compositor only slows a virtual screen down.
    return startSessionBus() && startWindowManager(windowManager, {"--compositor=off"})
        && startPanel("xfce4-panel");
}

bool VirtualScreen::startWindowManager(const std::string& program, const QStringList& arguments)
{
    // Taken at this moment, so it holds the bus address only when startSessionBus ran before.
    m_windowManager->setProcessEnvironment(environment());
    // Both output channels in one, so that the message of a failure below has all the program
    // said.
    m_windowManager->setProcessChannelMode(QProcess::MergedChannels);
    m_windowManager->start(QString::fromStdString(program), arguments);
    if (!m_windowManager->waitForStarted(10000)) {
        m_problem = program + " could not start (scripts/setup installs it): "
            + m_windowManager->errorString().toStdString();
        return false;
    }
    bool managing = false;
    (void)waitUntil(
        [&] {
            // A window manager that follows the EWMH standard sets this property on the root
            // window when it takes over; a started process alone does not show that windows are
            // managed yet.
            managing = !windowIds(tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"})).empty();
            // Ends the wait for a program that exited as well, so the outcome is read from
            // `managing` and not from waitUntil.
            return managing || m_windowManager->state() == QProcess::NotRunning;
        },
        kStartDeadline);
    if (!managing) {
        m_problem = program + " never took the screen: "
            + QString::fromUtf8(m_windowManager->readAll()).toStdString();
        return false;
    }
    m_problem.clear();
    return true;
}

// The bus names its address on its standard output once it takes clients; the services it
// starts for them (XFCE's settings) inherit the screen's environment from it.
bool VirtualScreen::startSessionBus()
{
    // Has the display but not yet a bus address of this screen, which the bus itself is about to
    // name.
    m_sessionBus->setProcessEnvironment(environment());
    m_sessionBus->start(
        "dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!m_sessionBus->waitForStarted(10000)) {
        m_problem = "dbus-daemon could not start (scripts/setup installs it): "
            + m_sessionBus->errorString().toStdString();
        return false;
    }
    QString said;
    (void)waitUntil(
        [&] {
            said += QString::fromUtf8(m_sessionBus->readAllStandardOutput());
            return said.contains('\n') || m_sessionBus->state() == QProcess::NotRunning;
        },
        kStartDeadline);
    // Without the line end the address may be cut off, whether the deadline passed or the bus
    // exited.
    if (!said.contains('\n')) {
        m_problem = "dbus-daemon gave no address: "
            + QString::fromUtf8(m_sessionBus->readAllStandardError()).toStdString();
        return false;
    }
    // From here on environment() passes the address to every program started, which is how the
    // window manager and the panel come to share this bus.
    m_sessionBusAddress = said.section('\n', 0, 0).trimmed();
    return true;
}

bool VirtualScreen::startPanel(const QString& program)
{
    // Called after the bus and the window manager are up, so this environment holds the address by
    // which the panel finds its settings.
    m_panel->setProcessEnvironment(environment());
    m_panel->setProcessChannelMode(QProcess::MergedChannels);
    m_panel->start(program, {});
    if (!m_panel->waitForStarted(10000)) {
        m_problem = program.toStdString() + " could not start (scripts/setup installs it): "
            + m_panel->errorString().toStdString();
        return false;
    }
    const bool shown =
        waitUntil([&] { return !panels().empty() || m_panel->state() == QProcess::NotRunning; },
            kStartDeadline);
    // The wait also ends when the panel's process exits, so `shown` alone proves nothing: the
    // panels are asked for once more to tell a panel in place from a program that quit.
    if (!shown || panels().empty()) {
        m_problem = program.toStdString() + " reserved no edge of the screen: "
            + QString::fromUtf8(m_panel->readAll()).toStdString();
        return false;
    }
    return true;
}

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen of a test's own: an Xvfb server on a free display, with a window manager when one is
// named (xfwm4 with XFCE's panel along the bottom), all stopped with the object. It reads what the
// window manager says of the windows (xprop, xwininfo, xdotool) and gives input as a player does
// (xdotool).

#include "support/TempFolder.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace corvandel::testing {

using XWindow = std::uint32_t;

// One thing a player does: a left click at a place of the screen, or keys as xdotool names them
// ("alt+F4"); nothing for None.
struct Input
{
    enum class Kind
    {
        None,
        Click,
        Keys,
    };
    Kind kind = Kind::None;
    int x = 0;
    int y = 0;
    const char* keys = "";
};

constexpr Input clickAt(int x, int y)
{
    return {Input::Kind::Click, x, y, ""};
}

constexpr Input pressKeys(const char* keys)
{
    return {Input::Kind::Keys, 0, 0, keys};
}

class VirtualScreen
{
public:
    // `windowManager` is a program such as "openbox", or "" for a bare server. "xfwm4" comes with
    // xfce4-panel along the bottom of the screen, as XFCE shows it: both on a session bus of
    // their own, where XFCE's settings service answers them.
    VirtualScreen(int width, int height, const std::string& windowManager);
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    // Why the screen does not stand, "" when it does.
    [[nodiscard]] const std::string& problem() const { return m_problem; }
    // The environment of a program shown on this screen.
    [[nodiscard]] QProcessEnvironment environment() const;

    // The window manager's list of the managed windows, bottom to top.
    [[nodiscard]] std::vector<XWindow> clientStacking() const;
    // The window manager's active window, 0 for none.
    [[nodiscard]] XWindow activeWindow() const;
    [[nodiscard]] std::string title(XWindow window) const;
    [[nodiscard]] QRect geometry(XWindow window) const;
    // Whether the window and every window holding it are mapped.
    [[nodiscard]] bool viewable(XWindow window) const;
    // What the window manager says of the window's state, as the names of its _NET_WM_STATE
    // atoms ("_NET_WM_STATE_FULLSCREEN").
    [[nodiscard]] std::vector<std::string> states(XWindow window) const;
    // The windows that reserve an edge of the screen for themselves (_NET_WM_STRUT): the
    // desktop's panels and docks.
    [[nodiscard]] std::vector<XWindow> panels() const;
    // Whether `above` stands over `below` in the server's stacking of the top-level windows that
    // hold them (the window manager's frames, for the windows it manages).
    [[nodiscard]] bool standsAbove(XWindow above, XWindow below) const;
    // The stacking with each window's title and size, and the active window, for a failure's
    // message.
    [[nodiscard]] std::string stackingSeen() const;
    // The whole screen as it shows now; a null image when it could not be read.
    [[nodiscard]] QImage screenshot() const;
    // The mapped windows of that exact title, found without a window manager too.
    [[nodiscard]] std::vector<XWindow> shownWindowsTitled(const std::string& title) const;

    void give(const Input& input) const;
    void type(const std::string& text) const;
    // Asks the window manager to minimise the window, as its own key or button would.
    void minimise(XWindow window) const;
    // Asks the window manager to activate the window, as a taskbar or pager does when the player
    // chooses it there.
    void activate(XWindow window) const;

private:
    struct ToolRun
    {
        bool ok = false;
        std::string output;
        std::string error;
    };

    ToolRun runTool(const QString& program, const QStringList& arguments) const;
    // The standard output of an X tool run on this screen; "" when it failed.
    std::string tool(const QString& program, const QStringList& arguments) const;
    bool startServer(int width, int height);
    bool toolsReachTheServer();
    bool serverStillRuns();
    bool startDesktop(const std::string& windowManager);
    bool startWindowManager(const std::string& program, const QStringList& arguments);
    bool startSessionBus();
    // Starts the panel and waits until it reserves its edge of the screen.
    bool startPanel(const QString& program);
    void stopAll();
    // Every window under the root, as xwininfo lists its tree: by depth, each window's
    // children top first.
    struct TreeWindow
    {
        XWindow id = 0;
        int depth = 0;
        QRect geometry;
    };
    std::vector<TreeWindow> windowTree() const;
    // The window directly under the root that holds the window, 0 for none.
    static XWindow topLevelOf(const std::vector<TreeWindow>& tree, XWindow window);

    TempFolder m_home;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    std::unique_ptr<QProcess> m_sessionBus;
    std::unique_ptr<QProcess> m_panel;
    QString m_display;
    // "" when the screen has no session bus of its own.
    QString m_sessionBusAddress;
    std::string m_problem;
};

} // namespace corvandel::testing

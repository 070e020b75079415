// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the desktop's windows as real Qt windows: each shown window becomes a frameless
// top-level widget at its place and size, painted from the model. A change of the model queues
// one sync for the next pass of the event loop, which brings the windows that changed in step
// and repaints only the areas that changed; nothing is polled. The pointer reaches the model
// through the desktop's routing. Destroy it before the desktop's windows.

#include "forms/qt/ModalWindowKeeper.h"

#include <QDeadlineTimer>
#include <QIcon>
#include <QObject>
#include <QRegion>

#include <map>
#include <memory>
#include <vector>

class QWidget;
class QWindow;

namespace corvandel::forms {
class Desktop;
class Window;
} // namespace corvandel::forms

namespace corvandel::forms::qt {

class WindowWidget;

class Presenter : public QObject
{
public:
    explicit Presenter(Desktop& desktop);
    ~Presenter() override;

    // The Qt widget showing a window, or nullptr while it is not shown.
    QWidget* widgetFor(const Window& window) const;
    // Whether a change waits for its sync.
    bool syncQueued() const { return m_syncQueued; }

    // Brings the widgets in step with the model now (it also happens after every change).
    void sync();
    // The icon every window shows in taskbars and window switchers, from now on.
    void setWindowIcon(const QIcon& icon);

private:
    void noteChange(const Window* window, const QRect& area);
    // While the program has the focus, its full-screen windows stand above the desktop's panels,
    // also while a window shown over them is the active one; once another program has the
    // focus, they go back beneath the panels and under that program's windows.
    void keepFullScreenAboveDocks(const QWindow* focus);
    // A window that had the focus goes: the top one left takes it, and takes it back should the
    // window manager hand it to another program in the moments after.
    void giveFocusBack(const std::vector<WindowWidget*>& shown);
    // The shown windows, bottom to top.
    [[nodiscard]] std::vector<WindowWidget*> shownStacking() const;
    // Raises the top shown window that takes the focus and asks for it to be active; with
    // `takeFocus`, it also takes the keyboard focus at once.
    void activateTop(const std::vector<WindowWidget*>& shown, bool takeFocus);
    // The shown widget of the nearest window that the window is shown over, through owners
    // that are hidden.
    QWidget* shownOver(const Window& window) const;

    Desktop& m_desktop;
    std::map<const Window*, std::unique_ptr<WindowWidget>> m_widgets;
    std::vector<WindowWidget*> m_stacking;
    // The windows changed since the last sync, with their areas to repaint.
    std::map<const Window*, QRegion> m_changed;
    bool m_desktopChanged = false;
    bool m_syncQueued = false;
    bool m_aboveDocks = false;
    // Runs from the moment a window that had the focus closes: a window manager (icewm on a
    // busy machine) may still hand its focus to another program then, even after the window
    // under it took it, which that window takes back instead of giving way. Expired at rest,
    // and as soon as a window shows anew.
    QDeadlineTimer m_focusReturn;
    QIcon m_windowIcon;
    ModalWindowKeeper m_modalWindowKeeper;
};

} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/Presenter.h"

#include "forms/Desktop.h"
#include "forms/Window.h"
#include "forms/qt/WindowWidget.h"
#include "forms/qt/X11Requests.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>
#include <vector>

namespace corvandel::forms::qt {

namespace {

// Long enough for a window manager's answer to the close, short enough that a program the player
// chooses right after is left alone.
constexpr std::chrono::milliseconds kFocusReturnTime {3000};

} // namespace

Presenter::Presenter(Desktop& desktop)
    : m_desktop(desktop)
    , m_modalWindowKeeper(desktop, [this](const Window& window) { return widgetFor(window); })
{
    m_desktop.setChangeListener(
        [this](const Window* window, const QRect& area) { noteChange(window, area); });
    m_desktop.setControlGoneListener([this](const Control& control) {
        for (auto& [window, widget] : m_widgets) {
            widget->forgetControl(control);
        }
    });
    m_desktop.setWindowGoneListener([this](const Window& window) {
        m_changed.erase(&window);
        const auto found = m_widgets.find(&window);
        if (found == m_widgets.end()) {
            return;
        }
        std::erase(m_stacking, found->second.get());
        if (found->second->isVisible() && found->second->isActiveWindow()) {
            giveFocusBack(m_stacking);
        }
        // The window may go from inside its own widget's event: let Qt free the widget later.
        found->second.release()->windowGone();
        m_widgets.erase(found);
    });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (focus == nullptr && !m_focusReturn.hasExpired()) {
            activateTop(shownStacking(), true);
            return;
        }
        keepFullScreenAboveDocks(focus);
    });
    sync();
}

Presenter::~Presenter()
{
    m_desktop.setChangeListener({});
    m_desktop.setControlGoneListener({});
    m_desktop.setWindowGoneListener({});
}

QWidget* Presenter::widgetFor(const Window& window) const
{
    const auto found = m_widgets.find(&window);
    if (found == m_widgets.end() || !found->second->isVisible()) {
        return nullptr;
    }
    return found->second.get();
}

void Presenter::sync()
{
    m_syncQueued = false;
    const std::map<const Window*, QRegion> changed = std::exchange(m_changed, {});
    // The desktop's own state (the modal state above all) reaches every window's inputs.
    const bool desktopChanged = std::exchange(m_desktopChanged, false);
    const auto windows = m_desktop.windows();
    // Widgets of windows that are gone.
    std::erase_if(m_widgets, [&](const auto& entry) {
        return std::find(windows.begin(), windows.end(), entry.first) == windows.end();
    });
    std::vector<WindowWidget*> shown;
    std::vector<WindowWidget*> hidden;
    bool restack = false;
    bool activate = false;
    for (Window* window : windows) {
        auto found = m_widgets.find(window);
        if (!window->visible()) {
            if (found != m_widgets.end()) {
                hidden.push_back(found->second.get());
            }
            continue;
        }
        QWidget* const over = shownOver(*window);
        bool mapped = false;
        if (found == m_widgets.end()) {
            found = m_widgets.emplace(window, std::make_unique<WindowWidget>(*window)).first;
            found->second->setWindowIcon(m_windowIcon);
            m_modalWindowKeeper.watch(*found->second);
            mapped = found->second->syncFromModel(QRegion(), over);
        } else if (const auto change = changed.find(window); change != changed.end()) {
            mapped = found->second->syncFromModel(change->second, over);
        } else if (desktopChanged || !found->second->isVisible()) {
            mapped = found->second->syncFromModel(QRegion(), over);
        }
        WindowWidget* const widget = found->second.get();
        // A window maps on top of the others. One that takes the focus ends the wait for the
        // window manager's answer to a close: the focus that leaves it next leaves by the
        // player's choice.
        restack = restack || mapped;
        if (mapped && !window->staysBeneath()) {
            m_focusReturn = QDeadlineTimer();
        }
        if (widget->takeFrontRequest()) {
            restack = true;
            activate = activate || !window->staysBeneath();
        }
        shown.push_back(widget);
    }
    // Back to front, as the desktop orders them: when the order changed, or code brought a
    // window to the front (the window system may have restacked them meanwhile). Raising
    // makes the window system restack, so nothing else does.
    if (restack || shown != m_stacking) {
        for (WindowWidget* widget : shown) {
            widget->raise();
        }
        m_stacking = shown;
    }
    if (activate) {
        activateTop(shown, false);
    }
    // Some window managers (icewm) give the focus of a closing window to the program that had
    // it before, not to the window it stood over, and leave a request for it unanswered: the
    // window under it takes the focus before it goes.
    const bool focusLeaves = std::any_of(hidden.begin(), hidden.end(), [](const QWidget* widget) {
        return widget->isVisible() && widget->isActiveWindow();
    });
    if (focusLeaves && !activate) {
        giveFocusBack(shown);
    }
    // Last: a window that hides as another shows (the splash giving way to the start window)
    // leaves the focus to a window already there, not to nobody until the new one is active.
    for (WindowWidget* widget : hidden) {
        widget->hide();
    }
}

void Presenter::setWindowIcon(const QIcon& icon)
{
    m_windowIcon = icon;
    for (auto& [window, widget] : m_widgets) {
        widget->setWindowIcon(icon);
    }
}

void Presenter::keepFullScreenAboveDocks(const QWindow* focus)
{
    // Asked again at every change of the focus: a window may have gone full screen meanwhile,
    // and xfwm4 puts a full-screen window back under the panels whenever the focus leaves it,
    // also for a window of its own program.
    const bool above = focus != nullptr;
    const bool givesWay = m_aboveDocks && !above;
    m_aboveDocks = above;
    bool asked = false;
    for (auto& [window, widget] : m_widgets) {
        if (window->fullScreen() && !window->staysBeneath() && widget->isVisible()) {
            keepAboveDocks(*widget->windowHandle(), above);
            asked = true;
        }
    }
    if (!asked) {
        return;
    }
    const std::vector<WindowWidget*> shown = shownStacking();
    if (above) {
        // A window that changes its layer keeps its place among the others in some window
        // managers (xfwm4) until it is raised: the windows stand again in their order, each
        // window shown over another above it.
        for (WindowWidget* widget : shown) {
            widget->raise();
        }
    } else if (givesWay) {
        // A window that another program mapped meanwhile went under them: the program's windows
        // give way to the one the player chose. Window managers keep a window shown over
        // another above it as it goes down; lowered before the window under it, it would stay
        // alone on its layer in icewm, above the chosen one.
        for (WindowWidget* widget : shown) {
            widget->lower();
        }
    }
}

void Presenter::giveFocusBack(const std::vector<WindowWidget*>& shown)
{
    activateTop(shown, true);
    m_focusReturn.setRemainingTime(kFocusReturnTime);
}

std::vector<WindowWidget*> Presenter::shownStacking() const
{
    std::vector<WindowWidget*> shown;
    std::copy_if(m_stacking.begin(),
        m_stacking.end(),
        std::back_inserter(shown),
        [](const WindowWidget* widget) { return widget->isVisible(); });
    return shown;
}

void Presenter::activateTop(const std::vector<WindowWidget*>& shown, bool takeFocus)
{
    const auto top = std::find_if(shown.rbegin(), shown.rend(), [](const WindowWidget* widget) {
        return !widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    });
    if (top == shown.rend()) {
        return;
    }
    (*top)->raise();
    (*top)->activateWindow();
    if (takeFocus) {
        takeInputFocus(*(*top)->windowHandle());
    }
}

QWidget* Presenter::shownOver(const Window& window) const
{
    for (const Window* owner = window.owner(); owner != nullptr; owner = owner->owner()) {
        // A widget of a window that the model hid goes only at the end of the sync.
        if (QWidget* widget = owner->visible() ? widgetFor(*owner) : nullptr) {
            return widget;
        }
    }
    return nullptr;
}

void Presenter::noteChange(const Window* window, const QRect& area)
{
    if (window == nullptr) {
        m_desktopChanged = true;
    } else {
        QRegion& region = m_changed[window];
        if (!area.isEmpty()) {
            region += area;
        }
    }
    if (!m_syncQueued) {
        m_syncQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { sync(); }, Qt::QueuedConnection);
    }
}

} // namespace corvandel::forms::qt

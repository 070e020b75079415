// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/Presenter.h"

#include "forms/Desktop.h"
#include "forms/Window.h"
#include "forms/qt/WindowWidget.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace corvandel::forms::qt {

Presenter::Presenter(Desktop& desktop)
    : m_desktop(desktop)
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
        // The window may go from inside its own widget's event: let Qt free the widget later.
        found->second.release()->windowGone();
        m_widgets.erase(found);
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
    for (Window* window : windows) {
        auto found = m_widgets.find(window);
        if (!window->visible()) {
            if (found != m_widgets.end()) {
                found->second->hide();
            }
            continue;
        }
        if (found == m_widgets.end()) {
            found = m_widgets.emplace(window, std::make_unique<WindowWidget>(*window)).first;
            found->second->syncFromModel(QRegion());
        } else if (const auto change = changed.find(window); change != changed.end()) {
            found->second->syncFromModel(change->second);
        } else if (desktopChanged || !found->second->isVisible()) {
            found->second->syncFromModel(QRegion());
        }
        shown.push_back(found->second.get());
    }
    // Back to front, as the desktop orders them; only when the order changed, as raising
    // makes the window system restack.
    if (shown != m_stacking) {
        for (WindowWidget* widget : shown) {
            widget->raise();
        }
        m_stacking = shown;
    }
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

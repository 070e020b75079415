// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/ModalWindowKeeper.h"

#include "forms/Desktop.h"
#include "forms/Window.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace corvandel::forms::qt {

ModalWindowKeeper::ModalWindowKeeper(const Desktop& desktop, WidgetOf widgetOf)
    : m_desktop(desktop)
    , m_widgetOf(std::move(widgetOf))
{ }

void ModalWindowKeeper::watch(QWidget& widget)
{
    widget.installEventFilter(this);
}

bool ModalWindowKeeper::eventFilter(QObject*, QEvent* event)
{
    // This comes for restoring and maximising as well as minimising, so bringBackAlone looks at
    // the state afresh when the queued call runs.
    if (event->type() == QEvent::WindowStateChange) {
        // Once the window system's other news of the moment is in: the window under it may be
        // minimised in the same breath.
        QMetaObject::invokeMethod(
            this, [this] { bringBackAlone(); }, Qt::QueuedConnection);
    }
    return false;
}

void ModalWindowKeeper::bringBackAlone()
{
    const Window* modal = m_desktop.modalWindow();
    QWidget* const shown = modal != nullptr ? m_widgetOf(*modal) : nullptr;
    if (shown == nullptr || !shown->isMinimized()) {
        return;
    }
    QWidget* under = nullptr;
    // Goes up the owners to the nearest one with a shown widget; owners for which m_widgetOf gives
    // nullptr are passed over.
    for (const Window* owner = modal->owner(); owner != nullptr && under == nullptr;
         owner = owner->owner()) {
        under = m_widgetOf(*owner);
    }
    if (under == nullptr || under->isMinimized()) {
        return;
    }
    // Clears the minimised bit alone, so a window that was also maximised or full screen comes
    // back that way. It must be restored before it can take the focus.
    shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
    shown->raise();
    shown->activateWindow();
}

} // namespace corvandel::forms::qt

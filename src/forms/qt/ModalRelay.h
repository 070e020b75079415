// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On X11, the focus that falls on a window that a modal window shuts out (the player chose it in
// a taskbar or clicked it, or the window manager gave it the focus as the modal window went) goes
// on to the modal window, which comes back on top. Qt relays it itself, but only to a modal
// window that shows: one that the player minimised on its own would leave the window under it
// disabled, with nothing to answer. Other platforms send no X11 events: there it does nothing.

#include <QAbstractNativeEventFilter>
#include <QtGui/qwindowdefs.h>

#include <functional>

namespace corvandel::forms::qt {

class ModalRelay : public QAbstractNativeEventFilter
{
public:
    // Whether the native window of that id is shut out by a modal window.
    using ShutOut = std::function<bool(WId id)>;
    // Brings the modal window back on top with the focus; called from inside the window
    // system's event, so it should only ask for what follows.
    using BringBack = std::function<void()>;

    // Watches the application's native events until it goes.
    ModalRelay(ShutOut shutOut, BringBack bringBack);
    ModalRelay(const ModalRelay&) = delete;
    ModalRelay& operator=(const ModalRelay&) = delete;
    ~ModalRelay() override;

    // Never takes the event from Qt.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    ShutOut m_shutOut;
    BringBack m_bringBack;
};

} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/ModalRelay.h"

#include <QByteArray>
#include <QCoreApplication>

#include <utility>
#include <xcb/xcb.h>

namespace corvandel::forms::qt {

ModalRelay::ModalRelay(ShutOut shutOut, BringBack bringBack)
    : m_shutOut(std::move(shutOut))
    , m_bringBack(std::move(bringBack))
{
    // The application object must exist before the relay is made and must outlive it, as the
    // destructor takes the filter off that same object.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ModalRelay::~ModalRelay()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ModalRelay::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event that a client sent with SendEvent. Masked off, a sent focus
    // event, 0x89, reads as 9, XCB_FOCUS_IN, like one from the server itself.
    if ((event->response_type & ~0x80) != XCB_FOCUS_IN) {
        return false;
    }
    const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
    // One sent only because the pointer is over the window while the focus is elsewhere.
    if (focus->detail != XCB_NOTIFY_DETAIL_POINTER && m_shutOut(WId {focus->event})) {
        m_bringBack();
    }
    return false;
}

} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/X11Connection.h"

#include <QGuiApplication>

namespace corvandel::forms::qt {

// Yields the X11 connection only while Qt runs on its xcb platform; callers must take nullptr as
// having no server to ask.
xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace corvandel::forms::qt

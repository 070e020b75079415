// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/PaintTransfer.h"

#include <QtGlobal>

namespace corvandel::forms::qt {

void sendPaintedAreasInRequests()
{
    // A variable set to an empty value counts as set, so it is kept too.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
}

} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackPort.h"

#include <QHostAddress>
#include <QTcpServer>

namespace corvandel::testing {

std::uint16_t freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 0)) {
        return 0;
    }
    return probe.serverPort();
}

} // namespace corvandel::testing

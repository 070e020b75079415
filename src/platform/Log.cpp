// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Log.h"

#include <QDebug>
#include <QString>

namespace corvandel::platform {

void logWarning(std::string_view message)
{
    qWarning().noquote() << QString::fromUtf8(message.data(), qsizetype(message.size()));
}

} // namespace corvandel::platform

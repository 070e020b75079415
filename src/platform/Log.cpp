// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Log.h"

#include <QDebug>
#include <QString>

namespace corvandel::platform {

void logWarning(std::string_view message)
{
    qWarning().noquote() << QString::fromUtf8(message.data(), qsizetype(message.size()));
}

std::string quotedForLog(std::string_view text, std::size_t limit)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : text.substr(0, limit)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            quoted += "\\x";
            quoted += kDigits[byte >> 4];
            quoted += kDigits[byte & 0x0F];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    if (text.size() > limit) {
        quoted += "...";
    }
    return quoted;
}

} // namespace corvandel::platform

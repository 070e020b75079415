// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Log.h"

#include <QDebug>
#include <QString>

#include <limits>
#include <utility>

namespace corvandel::platform {

// Warnings go out through Qt's message log here, either directly or through a counter that
// silences a repeating source after its first few. warn() asks admit(), which counts every call,
// and finish() reports the total, the destructor calling it too. Outside text is made fit for a
// line by quotedForLog().
void logWarning(std::string_view message)
{
    qWarning().noquote() << QString::fromUtf8(message.data(), qsizetype(message.size()));
}

CappedWarnings::CappedWarnings(std::string source)
    : m_source(std::move(source))
{ }

CappedWarnings::~CappedWarnings()
{
    finish();
}

void CappedWarnings::warn(std::string_view message)
{
    if (admit()) {
        logWarning(message);
    }
}

bool CappedWarnings::admit()
{
    const bool logged = m_count < kLoggedWarnings;
    // The count stops at the largest int: overflowing a signed int is undefined.
    if (m_count < std::numeric_limits<int>::max()) {
        ++m_count;
    }
    return logged;
}

void CappedWarnings::finish()
{
    if (m_count > kLoggedWarnings) {
        logWarning(m_source + ": " + std::to_string(m_count) + " warnings in all, the first "
            + std::to_string(kLoggedWarnings) + " logged");
    }
    // Back at zero, the destructor's own finish() adds no second closing line.
    m_count = 0;
}

std::string quotedForLog(std::string_view text, std::size_t limit)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : text.substr(0, limit)) {
        // Where char is signed, a byte such as 0xE9 would be negative and index outside kDigits;
        // unsigned, it becomes \xE9.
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

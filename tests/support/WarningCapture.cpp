// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WarningCapture.h"

#include <QString>

#include <algorithm>

namespace corvandel::testing {
namespace {

// Qt's handler is a plain function, so the lines live here; one capture at a time.
std::vector<std::string>& capturedLines()
{
    static std::vector<std::string> lines;
    return lines;
}

void keepLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLines().push_back(message.toStdString());
}

} // namespace

WarningCapture::WarningCapture()
{
    capturedLines().clear();
    m_previous = qInstallMessageHandler(&keepLine);
}

WarningCapture::~WarningCapture()
{
    qInstallMessageHandler(m_previous);
}

const std::vector<std::string>& WarningCapture::warnings() const
{
    return capturedLines();
}

int WarningCapture::countHolding(std::string_view part) const
{
    return static_cast<int>(std::count_if(capturedLines().begin(),
        capturedLines().end(),
        [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the warnings Qt is given while one lives, in place of printing them: a test reads what
// reached the log.

#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

namespace corvandel::testing {

class WarningCapture
{
public:
    WarningCapture();
    ~WarningCapture();
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    // Every line given so far, in order.
    [[nodiscard]] const std::vector<std::string>& warnings() const;
    // How many of them hold `part`.
    [[nodiscard]] int countHolding(std::string_view part) const;

private:
    QtMessageHandler m_previous = nullptr;
};

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's name and the watch on the screen size.

#include "platform/Machine.h"
#include "shell/UtilitiesState.h"

#include <string>

namespace corvandel::shell {

class SystemUtilities
{
public:
    SystemUtilities(UtilitiesState& state, const platform::Machine& machine);
    SystemUtilities(const SystemUtilities&) = delete;
    SystemUtilities& operator=(const SystemUtilities&) = delete;

    // The computer's network name, "" when it cannot be read.
    [[nodiscard]] std::string ComputerName() const;

    // ScreenChanged: "Change" when the screen now differs from `lastMeasure` (the screen size
    // kept at the last measure), else "".
    void CheckScreenResolution(platform::ScreenSize lastMeasure);

private:
    UtilitiesState& m_state;
    const platform::Machine& m_machine;
};

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SystemUtilities.h"

namespace corvandel::shell {

// Passes on the computer's name, and compares the screen's present size with one the caller kept,
// leaving the answer as a word in the shared state.
SystemUtilities::SystemUtilities(UtilitiesState& state, const platform::Machine& machine)
    : m_state(state)
    , m_machine(machine)
{ }

std::string SystemUtilities::ComputerName() const
{
    return m_machine.computerName();
}

void SystemUtilities::CheckScreenResolution(platform::ScreenSize lastMeasure)
{
    m_state.ScreenChanged = m_machine.screenSize() == lastMeasure ? "" : "Change";
}

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeMachine.h"

namespace corvandel::testing {

// Holds the values the test gives; m_homeFolder copies the member, since the parameter is already
// moved from.
FakeMachine::FakeMachine(
    std::filesystem::path dataFolder, platform::ScreenSize screen, std::string computerName)
    : m_dataFolder(std::move(dataFolder))
    , m_homeFolder(m_dataFolder)
    , m_screen(screen)
    , m_computerName(std::move(computerName))
{ }

const std::filesystem::path& FakeMachine::dataFolder()
{
    // A folder that cannot be made is no error here: its path is still returned.
    std::error_code ignored;
    std::filesystem::create_directories(m_dataFolder, ignored);
    return m_dataFolder;
}

} // namespace corvandel::testing

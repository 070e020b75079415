// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FileUtilities.h"

#include <fstream>
#include <system_error>

namespace corvandel::shell {

// Checks for a file, makes it if it is missing, and answers through the shared state. A caller
// told "Again" repeats the call: the first makes the file, the second finds it.
FileUtilities::FileUtilities(UtilitiesState& state, std::filesystem::path dataFolder)
    : m_state(state)
    , m_dataFolder(std::move(dataFolder))
{ }

std::filesystem::path FileUtilities::dataFile(std::string_view CheckFileName) const
{
    return m_dataFolder / CheckFileName;
}

void FileUtilities::EnsureFileExists(const std::filesystem::path& CheckFilePath)
{
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as missing.
    if (std::filesystem::is_regular_file(CheckFilePath, error)) {
        m_state.FileCheckResult = "YES";
        return;
    }
    m_state.FileCheckResult = "NO";
    if (m_state.FileCreateBlock.empty()) {
        // Appending makes the file without emptying one that appeared meanwhile.
        const std::ofstream file(CheckFilePath, std::ios::binary | std::ios::app);
        if (!file) {
            return;
        }
    }
    m_state.FileCheckResult = "Again";
}

} // namespace corvandel::shell

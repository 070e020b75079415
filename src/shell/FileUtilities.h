// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes sure a data or temporary file exists before it is used, answering in FileCheckResult.

#include "shell/UtilitiesState.h"

#include <filesystem>
#include <string_view>

namespace corvandel::shell {

class FileUtilities
{
public:
    FileUtilities(UtilitiesState& state, std::filesystem::path dataFolder);
    FileUtilities(const FileUtilities&) = delete;
    FileUtilities& operator=(const FileUtilities&) = delete;

    // The full path of a file of the data folder, as callers pass it to EnsureFileExists.
    [[nodiscard]] std::filesystem::path dataFile(std::string_view CheckFileName) const;

    // FileCheckResult: "YES" when a file is at `CheckFilePath`; otherwise it is made empty, unless
    // FileCreateBlock holds anything, and the answer is "Again" (ask once more); "NO" when making
    // it failed. Callers go on only on "YES".
    void EnsureFileExists(const std::filesystem::path& CheckFilePath);

private:
    UtilitiesState& m_state;
    std::filesystem::path m_dataFolder;
};

} // namespace corvandel::shell

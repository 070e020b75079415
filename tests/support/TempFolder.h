// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh empty folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <memory>
#include <string>

class QTemporaryDir;

namespace corvandel::testing {

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::filesystem::path m_path;
};

// The whole content of a file, "" when it cannot be read.
[[nodiscard]] std::string fileText(const std::filesystem::path& path);

} // namespace corvandel::testing

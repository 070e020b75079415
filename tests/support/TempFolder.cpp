// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvandel::testing {

// Creates the folder through QTemporaryDir, which removes it on destruction; a failure is reported
// but does not throw.
TempFolder::TempFolder()
    : m_folder(std::make_unique<QTemporaryDir>())
{
    if (!m_folder->isValid()) {
        ADD_FAILURE() << "no temporary folder: " << m_folder->errorString().toStdString();
    }
    m_path = m_folder->path().toStdString();
}

// Defined here because the header only declares QTemporaryDir, and unique_ptr needs the whole type
// to delete it.
TempFolder::~TempFolder() = default;

std::string fileText(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

} // namespace corvandel::testing

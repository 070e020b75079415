// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvandel::testing {

TempFolder::TempFolder()
    : m_folder(std::make_unique<QTemporaryDir>())
{
    if (!m_folder->isValid()) {
        ADD_FAILURE() << "no temporary folder: " << m_folder->errorString().toStdString();
    }
    m_path = m_folder->path().toStdString();
}

TempFolder::~TempFolder() = default;

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopMachine.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QSysInfo>

#include <cerrno>
#include <ostream>
#include <system_error>
#include <unistd.h>

namespace corvandel::platform {
namespace {

constexpr const char* kFolderName = "corvandel-cribbage";
constexpr const char* kLockFileName = "corvandel-cribbage.lock";

} // namespace

DesktopMachine::DesktopMachine(std::filesystem::path dataFolder, std::ostream& diagnostics)
    : m_dataFolder(std::move(dataFolder))
    , m_diagnostics(diagnostics)
{ }

DesktopMachine::~DesktopMachine() = default;

std::filesystem::path DesktopMachine::defaultDataFolder()
{
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(shared.toStdString()) / kFolderName;
}

std::filesystem::path DesktopMachine::homeFolder() const
{
    return QDir::homePath().toStdString();
}

ScreenSize DesktopMachine::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    return {screen->size().width(), screen->size().height()};
}

std::string DesktopMachine::computerName() const
{
    return QSysInfo::machineHostName().toStdString();
}

const std::filesystem::path& DesktopMachine::dataFolder()
{
    if (m_folderChecked) {
        return m_dataFolder;
    }
    m_folderChecked = true;
    std::error_code error;
    std::filesystem::create_directories(m_dataFolder, error);
    if (!error && !std::filesystem::is_directory(m_dataFolder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (!error && ::access(m_dataFolder.c_str(), W_OK) != 0) {
        error = std::error_code(errno, std::generic_category());
    }
    if (error) {
        m_diagnostics << "Corvandel Cribbage: cannot use the data folder " << m_dataFolder.string()
                      << " (" << error.message()
                      << "); the game runs, but statistics and settings will not be saved.\n";
    }
    return m_dataFolder;
}

bool DesktopMachine::acquireSingleInstance()
{
    if (m_lock) {
        return true;
    }
    const std::filesystem::path lockPath = dataFolder() / kLockFileName;
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(lockPath.string()));
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    // Only a lock held by a living copy refuses; a folder where no lock can be made must not
    // keep the player from playing.
    return lock->error() != QLockFile::LockFailedError;
}

} // namespace corvandel::platform

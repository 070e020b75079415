// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopMachine.h"

#include "platform/SingleInstanceLock.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QSysInfo>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <system_error>
#include <unistd.h>

namespace corvandel::platform {
namespace {

constexpr const char* kFolderName = "corvandel-cribbage";
constexpr const char* kLockFileName = "corvandel-cribbage.lock";
constexpr const char* kProbeFileName = "corvandel-cribbage.probe";

// Writes a few kilobytes to the disk and takes them away again: a full disk says so here, not
// at the end of the first game won.
std::error_code probeWrite(const std::filesystem::path& folder)
{
    const std::filesystem::path probe = folder / kProbeFileName;
    // O_TRUNC lets a probe file left by a run that ended early be used again.
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return std::error_code(errno, std::generic_category());
    }
    const std::array<char, 4096> block {};
    std::error_code error;
    // A write alone may stop in the system's cache and leave its error for later; fsync forces the
    // block out, so the error shows here. It runs only after a complete write.
    if (::write(descriptor, block.data(), block.size()) != static_cast<ssize_t>(block.size())
        || ::fsync(descriptor) != 0) {
        error = std::error_code(errno != 0 ? errno : ENOSPC, std::generic_category());
    }
    ::close(descriptor);
    ::unlink(probe.c_str());
    return error;
}

} // namespace

// Only notes the wanted folder; the disk is not touched until dataFolder() is first called. The
// stream is held by reference and must outlive this object.
DesktopMachine::DesktopMachine(
    std::optional<std::filesystem::path> dataFolder, std::ostream& diagnostics)
    : m_wantedFolder(std::move(dataFolder))
    , m_diagnostics(diagnostics)
{ }

// Defined here because the header only declares the lock and QTemporaryDir, and unique_ptr needs
// their full types to delete them. Members die in reverse order, so the lock goes before the
// private folder that may hold its file.
DesktopMachine::~DesktopMachine() = default;

std::optional<std::filesystem::path> DesktopMachine::defaultDataFolder()
{
    return dataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// With XDG_DATA_HOME "data" and HOME "/home/player", the first is relative and passed over, which
// gives /home/player/.local/share/corvandel-cribbage.
std::optional<std::filesystem::path> DesktopMachine::dataFolderFor(
    const char* xdgDataHome, const char* home)
{
    // A relative XDG_DATA_HOME is to be ignored; a relative or missing home leads nowhere.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / kFolderName;
    }
    if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    }
    return std::nullopt;
}

std::filesystem::path DesktopMachine::homeFolder() const
{
    return QDir::homePath().toStdString();
}

ScreenSize DesktopMachine::screenSize() const
{
    // Qt gives the size in device-independent pixels: a 3840 by 2160 screen at a scale of 2 counts
    // as 1920 by 1080.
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
    // Set before the checks, so that they run once whether they pass or fail: the message is
    // printed once and the path stays the same for the whole run.
    m_folderChecked = true;
    if (!m_wantedFolder) {
        m_privateFolder = std::make_unique<QTemporaryDir>();
        m_dataFolder = m_privateFolder->path().toStdString();
        m_problem.kind = DataFolderProblem::Kind::NoHomeFolder;
        m_diagnostics << "Corvandel Cribbage: there is no home folder; the game runs, but "
                         "statistics and settings will not be saved.\n";
        return m_dataFolder;
    }
    m_dataFolder = *m_wantedFolder;
    std::error_code error;
    // A folder that already exists is no error. Each later check runs only while no error is set,
    // so the first one found is the one reported.
    std::filesystem::create_directories(m_dataFolder, error);
    if (!error && !std::filesystem::is_directory(m_dataFolder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (!error && ::access(m_dataFolder.c_str(), W_OK) != 0) {
        error = std::error_code(errno, std::generic_category());
    }
    if (!error) {
        // The access check covers permission only; a disk without room shows up when something is
        // really written.
        error = probeWrite(m_dataFolder);
    }
    if (error) {
        m_problem = {DataFolderProblem::Kind::Unusable, m_dataFolder, error};
        m_diagnostics << "Corvandel Cribbage: cannot use the data folder " << m_dataFolder.string()
                      << " (" << error.message()
                      << "); the game runs, but statistics and settings will not be saved.\n";
    }
    return m_dataFolder;
}

// Runs the folder check first, so the answer does not depend on whether dataFolder() was called
// before.
DataFolderProblem DesktopMachine::dataFolderProblem()
{
    (void)dataFolder();
    return m_problem;
}

bool DesktopMachine::acquireSingleInstance()
{
    // The lock object is kept in the member, so it lives as long as the machine and a second call
    // asks the same one again.
    if (!m_lock) {
        m_lock = std::make_unique<SingleInstanceLock>(dataFolder() / kLockFileName);
    }
    // Only a lock held by a living copy refuses; a folder where no lock can be made must not
    // keep the player from playing.
    return m_lock->acquire() != SingleInstanceLock::Outcome::HeldElsewhere;
}

} // namespace corvandel::platform

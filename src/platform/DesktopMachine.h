// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real computer: Qt's primary screen and host name, a lock file for the single copy.

#include "platform/Machine.h"

#include <iosfwd>
#include <memory>
#include <optional>

class QTemporaryDir;

namespace corvandel::platform {

class SingleInstanceLock;

class DesktopMachine final : public Machine
{
public:
    // `dataFolder` is made when first asked for; when it cannot be made or written the reason
    // goes to `diagnostics` (stderr in the program) and to dataFolderProblem(), and the game goes
    // on without saving. Without a folder the game keeps its files in a private temporary one,
    // removed at the end.
    explicit DesktopMachine(
        std::optional<std::filesystem::path> dataFolder, std::ostream& diagnostics);
    ~DesktopMachine() override;

    // The data folder of the environment: $XDG_DATA_HOME/corvandel-cribbage, or
    // $HOME/.local/share/corvandel-cribbage when XDG_DATA_HOME is not an absolute path; none
    // without an absolute HOME either.
    [[nodiscard]] static std::optional<std::filesystem::path> defaultDataFolder();
    [[nodiscard]] static std::optional<std::filesystem::path> dataFolderFor(
        const char* xdgDataHome, const char* home);

    [[nodiscard]] ScreenSize screenSize() const override;
    [[nodiscard]] std::string computerName() const override;
    [[nodiscard]] std::filesystem::path homeFolder() const override;
    [[nodiscard]] const std::filesystem::path& dataFolder() override;
    [[nodiscard]] DataFolderProblem dataFolderProblem() override;
    [[nodiscard]] bool acquireSingleInstance() override;

private:
    std::optional<std::filesystem::path> m_wantedFolder;
    std::filesystem::path m_dataFolder;
    std::ostream& m_diagnostics;
    bool m_folderChecked = false;
    DataFolderProblem m_problem;
    std::unique_ptr<QTemporaryDir> m_privateFolder;
    std::unique_ptr<SingleInstanceLock> m_lock;
};

} // namespace corvandel::platform

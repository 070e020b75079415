// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real computer: Qt's primary screen and host name, a lock file for the single copy.

#include "platform/Machine.h"

#include <iosfwd>
#include <memory>

class QLockFile;

namespace corvandel::platform {

class DesktopMachine final : public Machine
{
public:
    // `dataFolder` is made when first asked for; when it cannot be made or written the player
    // reads why on `diagnostics` (stderr in the program) and the game goes on without saving.
    explicit DesktopMachine(std::filesystem::path dataFolder, std::ostream& diagnostics);
    ~DesktopMachine() override;

    // $XDG_DATA_HOME/corvandel-cribbage, or its default under the home folder.
    [[nodiscard]] static std::filesystem::path defaultDataFolder();

    [[nodiscard]] ScreenSize screenSize() const override;
    [[nodiscard]] std::string computerName() const override;
    [[nodiscard]] std::filesystem::path homeFolder() const override;
    [[nodiscard]] const std::filesystem::path& dataFolder() override;
    [[nodiscard]] bool acquireSingleInstance() override;

private:
    std::filesystem::path m_dataFolder;
    std::ostream& m_diagnostics;
    bool m_folderChecked = false;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace corvandel::platform

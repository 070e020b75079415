// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computer whose screen, name, home folder and other running copy the test sets; its data
// folder is the folder the test gives, which is also its home folder until the test sets one.

#include "platform/Machine.h"

namespace corvandel::testing {

class FakeMachine final : public platform::Machine
{
public:
    explicit FakeMachine(std::filesystem::path dataFolder,
        platform::ScreenSize screen = {1024, 768},
        std::string computerName = "TESTPC");

    void setScreenSize(platform::ScreenSize screen) { m_screen = screen; }
    void setComputerName(std::string name) { m_computerName = std::move(name); }
    void setOtherCopyRunning(bool running) { m_otherCopyRunning = running; }
    void setDataFolderProblem(platform::DataFolderProblem problem)
    {
        m_dataFolderProblem = std::move(problem);
    }
    void setHomeFolder(std::filesystem::path folder) { m_homeFolder = std::move(folder); }

    [[nodiscard]] platform::ScreenSize screenSize() const override { return m_screen; }
    [[nodiscard]] std::string computerName() const override { return m_computerName; }
    [[nodiscard]] std::filesystem::path homeFolder() const override { return m_homeFolder; }
    [[nodiscard]] const std::filesystem::path& dataFolder() override;
    [[nodiscard]] platform::DataFolderProblem dataFolderProblem() override
    {
        return m_dataFolderProblem;
    }
    [[nodiscard]] bool acquireSingleInstance() override { return !m_otherCopyRunning; }

private:
    std::filesystem::path m_dataFolder;
    std::filesystem::path m_homeFolder;
    platform::ScreenSize m_screen;
    std::string m_computerName;
    bool m_otherCopyRunning = false;
    platform::DataFolderProblem m_dataFolderProblem;
};

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopMachine.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace corvandel::platform {
namespace {

TEST(DesktopMachineTest, DataFolderIsMadeOnFirstUseWithoutAMessage)
{
    testing::TempFolder folder;
    const auto dataFolder = folder.path() / "share" / "corvandel-cribbage";
    std::ostringstream messages;
    DesktopMachine machine(dataFolder, messages);
    EXPECT_FALSE(std::filesystem::exists(dataFolder));

    EXPECT_EQ(machine.dataFolder(), dataFolder);
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder));
    EXPECT_EQ(messages.str(), "");
}

TEST(DesktopMachineTest, UnusableDataFolderIsToldOnceAndTheGameGoesOn)
{
    testing::TempFolder folder;
    std::ofstream(folder.path() / "plain-file") << "x";
    const auto dataFolder = folder.path() / "plain-file" / "corvandel-cribbage";
    std::ostringstream messages;
    DesktopMachine machine(dataFolder, messages);

    EXPECT_EQ(machine.dataFolder(), dataFolder);
    EXPECT_EQ(machine.dataFolder(), dataFolder);
    EXPECT_TRUE(machine.acquireSingleInstance());

    const std::string told = messages.str();
    EXPECT_NE(told.find("cannot use the data folder " + dataFolder.string()), std::string::npos)
        << told;
    EXPECT_NE(told.find("will not be saved"), std::string::npos) << told;
    EXPECT_EQ(told.find("cannot use", told.find("cannot use") + 1), std::string::npos)
        << "told more than once: " << told;
}

TEST(DesktopMachineTest, DefaultDataFolderFollowsXdgDataHome)
{
    EXPECT_EQ(DesktopMachine::defaultDataFolder().filename(), "corvandel-cribbage");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0') {
        EXPECT_EQ(
            DesktopMachine::defaultDataFolder().parent_path(), std::filesystem::path(dataHome));
    }
}

TEST(DesktopMachineTest, SecondCopyIsRefusedWhileTheFirstRuns)
{
    testing::TempFolder folder;
    std::ostringstream messages;
    auto first = std::make_unique<DesktopMachine>(folder.path(), messages);
    DesktopMachine second(folder.path(), messages);

    EXPECT_TRUE(first->acquireSingleInstance());
    EXPECT_TRUE(first->acquireSingleInstance());
    EXPECT_FALSE(second.acquireSingleInstance());

    first.reset();
    EXPECT_TRUE(second.acquireSingleInstance());
}

TEST(DesktopMachineTest, ScreenIsTheOffscreenPrimaryScreen)
{
    std::ostringstream messages;
    const DesktopMachine machine("/nonexistent", messages);
    // Tests run on Qt's offscreen platform, whose one screen is 800 x 800.
    EXPECT_EQ(machine.screenSize(), (ScreenSize {800, 800}));
}

TEST(DesktopMachineTest, ComputerNameIsTheHostName)
{
    char hostName[256] = {};
    ASSERT_EQ(gethostname(hostName, sizeof hostName - 1), 0);
    std::ostringstream messages;
    const DesktopMachine machine("/nonexistent", messages);
    EXPECT_EQ(machine.computerName(), hostName);
}

} // namespace
} // namespace corvandel::platform

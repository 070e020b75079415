// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopMachine.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace corvandel::platform {
namespace {

// Checks how DesktopMachine chooses, makes and locks its data folder, and what it reports of the
// screen and the computer. The folder follows from two environment values, is made on the first
// dataFolder call and is held by one machine at a time through acquireSingleInstance. When no
// lasting folder can be used, a message goes to the stream given at construction,
// dataFolderProblem keeps the reason, and the instance can still be acquired. Two machines on one
// folder stand, within one process, for two copies of the game.
TEST(DesktopMachineTest, DataFolderIsMadeOnFirstUseWithoutAMessage)
{
    testing::TempFolder folder;
    // Neither of the two levels exists yet, so the first use has to make the parent as well.
    const auto dataFolder = folder.path() / "share" / "corvandel-cribbage";
    std::ostringstream messages;
    DesktopMachine machine(dataFolder, messages);
    // Constructing the machine alone must not touch the disk.
    EXPECT_FALSE(std::filesystem::exists(dataFolder));

    EXPECT_EQ(machine.dataFolder(), dataFolder);
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder));
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(machine.dataFolderProblem(), DataFolderProblem {});
    // The check of the disk leaves nothing behind.
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder));
}

TEST(DesktopMachineTest, UnusableDataFolderIsToldOnceAndTheGameGoesOn)
{
    testing::TempFolder folder;
    // A plain file in the parent's place makes the folder impossible to create, whatever the
    // user's permissions. The temporary stream closes at the end of the statement, so the file is
    // there before the machine looks.
    std::ofstream(folder.path() / "plain-file") << "x";
    const auto dataFolder = folder.path() / "plain-file" / "corvandel-cribbage";
    std::ostringstream messages;
    DesktopMachine machine(dataFolder, messages);

    EXPECT_EQ(machine.dataFolder(), dataFolder);
    // Asking again, and then acquiring the instance, gives the message two more chances to be
    // repeated.
    EXPECT_EQ(machine.dataFolder(), dataFolder);
    EXPECT_TRUE(machine.acquireSingleInstance());

    const std::string told = messages.str();
    EXPECT_NE(told.find("cannot use the data folder " + dataFolder.string()), std::string::npos)
        << told;
    EXPECT_NE(told.find("will not be saved"), std::string::npos) << told;
    // Searches again from one past the first hit. If there was no first hit, npos + 1 wraps to 0
    // and the search simply finds nothing again.
    EXPECT_EQ(told.find("cannot use", told.find("cannot use") + 1), std::string::npos)
        << "told more than once: " << told;
    const DataFolderProblem problem = machine.dataFolderProblem();
    EXPECT_EQ(problem.kind, DataFolderProblem::Kind::Unusable);
    EXPECT_EQ(problem.folder, dataFolder);
    EXPECT_EQ(problem.error, std::errc::not_a_directory) << problem.error.message();
}

struct DataFolderRow
{
    const char* name;
    const char* xdgDataHome; // nullptr: not set
    const char* home;
    const char* folder; // nullptr: none
};

// An absolute XDG_DATA_HOME wins. Unset, empty or relative, it gives way to .local/share under the
// home folder, and a home that is itself unset, empty or relative leaves no folder at all.
constexpr DataFolderRow kDataFolders[] = {
    {"XdgDataHome", "/data/share", "/home/ann", "/data/share/corvandel-cribbage"},
    {"HomeWithoutXdgDataHome", nullptr, "/home/ann", "/home/ann/.local/share/corvandel-cribbage"},
    {"EmptyXdgDataHome", "", "/home/ann", "/home/ann/.local/share/corvandel-cribbage"},
    {"RelativeXdgDataHomeIsIgnored",
        "share",
        "/home/ann",
        "/home/ann/.local/share/corvandel-cribbage"},
    {"NoHomeKeepsNothing", nullptr, nullptr, nullptr},
    {"EmptyHomeKeepsNothing", "", "", nullptr},
    {"RelativeHomeKeepsNothing", "share", "ann", nullptr},
};

class DataFolderTest : public ::testing::TestWithParam<DataFolderRow>
{ };

TEST_P(DataFolderTest, FollowsTheXdgRules)
{
    const DataFolderRow& row = GetParam();
    const auto folder = DesktopMachine::dataFolderFor(row.xdgDataHome, row.home);
    // Null is sorted out first, because a path must not be built from a null pointer.
    if (row.folder == nullptr) {
        // The folder is dereferenced only when the check fails, which is when it holds a value.
        EXPECT_FALSE(folder.has_value()) << *folder;
    } else {
        // An empty optional compares unequal to a path, so a missing folder fails here without
        // being dereferenced.
        EXPECT_EQ(folder, std::filesystem::path(row.folder));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolderTest, ::testing::ValuesIn(kDataFolders), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(DesktopMachineTest, WithoutAFolderNothingIsKeptAndNothingIsWrittenAtTheRoot)
{
    std::ostringstream messages;
    std::filesystem::path used;
    {
        DesktopMachine machine(std::nullopt, messages);
        used = machine.dataFolder();
        EXPECT_TRUE(used.is_absolute());
        EXPECT_NE(used.parent_path(), std::filesystem::path("/"));
        EXPECT_TRUE(std::filesystem::is_directory(used));
        EXPECT_EQ(machine.dataFolderProblem().kind, DataFolderProblem::Kind::NoHomeFolder);
        EXPECT_TRUE(machine.acquireSingleInstance());
    }
    EXPECT_FALSE(std::filesystem::exists(used));
    EXPECT_NE(messages.str().find("will not be saved"), std::string::npos);
}

TEST(DesktopMachineTest, SecondCopyIsRefusedWhileTheFirstRuns)
{
    testing::TempFolder folder;
    std::ostringstream messages;
    // Held by pointer so that the first copy can end in the middle of the test while the second
    // lives on.
    auto first = std::make_unique<DesktopMachine>(folder.path(), messages);
    DesktopMachine second(folder.path(), messages);

    EXPECT_TRUE(first->acquireSingleInstance());
    // The holder may ask again: its own lock does not refuse it.
    EXPECT_TRUE(first->acquireSingleInstance());
    EXPECT_FALSE(second.acquireSingleInstance());

    first.reset();
    EXPECT_TRUE(second.acquireSingleInstance());
}

struct LockRow
{
    const char* name;
    const char* folderName; // its bytes as the system takes them
    bool staleLock; // left by a copy that was killed
    bool readOnly;
};

// GoogleTest finds this by the argument's type; without it, a failing row would be printed as raw
// bytes.
void PrintTo(const LockRow& row, std::ostream* out)
{
    *out << row.name;
}

// The last folder name is not valid UTF-8. Its literal is split after \xe9 because the e that
// follows is a hex digit and would be read as part of the escape.
constexpr LockRow kLocks[] = {
    {"PlainFolder", "corvandel-cribbage", false, false},
    {"StaleLockOfAKilledCopy", "corvandel-cribbage", true, false},
    {"ReadOnlyFolderWithAStaleLock", "corvandel-cribbage", true, true},
    {"FolderNameNotUtf8",
        "donn\xe9"
        "es-\xff",
        false,
        false},
};

class SingleCopyTest : public ::testing::TestWithParam<LockRow>
{ };

TEST_P(SingleCopyTest, OneCopyRunsUntilItEnds)
{
    const LockRow& row = GetParam();
    testing::TempFolder home;
    const std::filesystem::path folder = home.path() / row.folderName;
    const std::filesystem::path lockFile = folder / "corvandel-cribbage.lock";
    std::filesystem::create_directory(folder);
    // What a killed copy leaves: its lock file naming a process that is gone.
    const std::string staleText = "999999999\ncorvandel-cribbage\n";
    // Linux process numbers stay below 4194304, so 999999999 cannot match a running process.
    if (row.staleLock) {
        std::ofstream(lockFile) << staleText;
    }
    // Made writable again before the folder is removed, whatever the test found.
    const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)>
        writableAgain(&folder, [](const std::filesystem::path* path) {
            // The form with an error code does not throw, as an exception leaving a smart
            // pointer's destructor would end the program. The guard is declared after home, so it
            // runs before home is removed.
            std::error_code ignored;
            std::filesystem::permissions(*path,
                std::filesystem::perms::owner_all,
                std::filesystem::perm_options::add,
                ignored);
        });
    // Comes after the stale lock is written, since no file can be created in the folder once its
    // write permission is gone.
    if (row.readOnly) {
        std::filesystem::permissions(folder,
            std::filesystem::perms::owner_write | std::filesystem::perms::group_write
                | std::filesystem::perms::others_write,
            std::filesystem::perm_options::remove);
    }

    std::ostringstream messages;
    auto first = std::make_unique<DesktopMachine>(folder, messages);
    DesktopMachine second(folder, messages);
    EXPECT_TRUE(first->acquireSingleInstance());
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    if (row.staleLock) {
        // The stale file serves as it is: nothing in the folder had to be written.
        EXPECT_EQ(testing::fileText(lockFile), staleText);
    }
    EXPECT_FALSE(second.acquireSingleInstance());

    // Ending the first copy is what frees the folder; the second then succeeds with the same
    // object that was refused before.
    first.reset();
    EXPECT_TRUE(second.acquireSingleInstance());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SingleCopyTest, ::testing::ValuesIn(kLocks), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(DesktopMachineTest, ScreenIsTheOffscreenPrimaryScreen)
{
    std::ostringstream messages;
    // The folder is made only on use, so a path that does not exist does not matter to a test that
    // asks about the screen.
    const DesktopMachine machine("/nonexistent", messages);
    // Tests run on Qt's offscreen platform, whose one screen is 800 x 800.
    EXPECT_EQ(machine.screenSize(), (ScreenSize {800, 800}));
}

TEST(DesktopMachineTest, ComputerNameIsTheHostName)
{
    char hostName[256] = {};
    // One byte less than the array is offered, so the last zero stays in place even if a long name
    // is cut off without a terminator.
    ASSERT_EQ(gethostname(hostName, sizeof hostName - 1), 0);
    std::ostringstream messages;
    const DesktopMachine machine("/nonexistent", messages);
    EXPECT_EQ(machine.computerName(), hostName);
}

} // namespace
} // namespace corvandel::platform

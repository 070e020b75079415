// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FileUtilities.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvandel::shell {
namespace {

// Puts a path into a known condition, calls EnsureFileExists on it twice and compares the answer
// left in the state after each call, then looks at what is on disk. The second call matters
// because a missing file is made by the first, which answers Again, and is found by the second,
// which answers YES.
enum class Before
{
    FileWithText,
    Nothing,
    Folder,
    NoParentFolder,
};

struct Row
{
    const char* name;
    Before before;
    // With "noCreate" a missing file is not made, so both answers stay Again; an existing file
    // still gives YES.
    const char* FileCreateBlock;
    const char* firstAnswer;
    const char* secondAnswer;
    bool fileAfter;
    const char* textAfter;
};

constexpr Row kRows[] = {
    {"ExistingFileIsYesAndUntouched", Before::FileWithText, "", "YES", "YES", true, "record"},
    {"BlockedExistingFileIsYes", Before::FileWithText, "noCreate", "YES", "YES", true, "record"},
    {"MissingFileIsMadeEmptyThenYes", Before::Nothing, "", "Again", "YES", true, ""},
    {"BlockedMissingFileIsAgainAndNotMade",
        Before::Nothing,
        "noCreate",
        "Again",
        "Again",
        false,
        ""},
    {"FolderAtThePathIsNo", Before::Folder, "", "NO", "NO", false, ""},
    {"MissingParentFolderIsNo", Before::NoParentFolder, "", "NO", "NO", false, ""},
};

class FileUtilitiesTest : public ::testing::TestWithParam<Row>
{
protected:
    // Declaration order counts: files is built from state and folder, so both must come before it.
    testing::TempFolder folder;
    UtilitiesState state;
    FileUtilities files {state, folder.path()};
};

TEST_P(FileUtilitiesTest, AnswersAndLeavesTheFileAsExpected)
{
    const Row& row = GetParam();
    std::filesystem::path path = files.dataFile("QVXmix.tmp");
    switch (row.before) {
    case Before::FileWithText:
        // The temporary stream closes at the end of the statement, so the text is written before
        // the first check.
        std::ofstream(path) << "record";
        break;
    case Before::Folder:
        std::filesystem::create_directory(path);
        break;
    case Before::NoParentFolder:
        path = folder.path() / "gone" / "QVXmix.tmp";
        break;
    case Before::Nothing:
        break;
    }
    state.FileCreateBlock = row.FileCreateBlock;

    files.EnsureFileExists(path);
    EXPECT_EQ(state.FileCheckResult, row.firstAnswer);
    files.EnsureFileExists(path);
    EXPECT_EQ(state.FileCheckResult, row.secondAnswer);

    // A folder is not a regular file, so the Folder row expects false although something exists at
    // the path.
    EXPECT_EQ(std::filesystem::is_regular_file(path), row.fileAfter);
    if (row.fileAfter) {
        std::ostringstream text;
        // Streaming an empty file inserts nothing and sets the fail bit, but str() still returns
        // "", as the newly made file needs.
        text << std::ifstream(path).rdbuf();
        EXPECT_EQ(text.str(), row.textAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileUtilitiesTest, ::testing::ValuesIn(kRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(FileUtilitiesPathTest, DataFileIsInTheDataFolder)
{
    UtilitiesState state;
    const FileUtilities files(state, "/home/player/.local/share/corvandel-cribbage");
    EXPECT_EQ(files.dataFile("QVXcribstats.bin"),
        std::filesystem::path("/home/player/.local/share/corvandel-cribbage/QVXcribstats.bin"));
}

} // namespace
} // namespace corvandel::shell

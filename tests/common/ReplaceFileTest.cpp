// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ReplaceFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace corvandel::common {
namespace {

namespace fs = std::filesystem;

// Checks that replaceFile puts new bytes into the file a name leads to, whether the name is
// missing, a plain file or a symbolic link. Each row builds its standing in a fresh temporary
// folder, calls replaceFile once, then looks at the name, at the file in "kept" and for leftover
// "record.new" files. A separate test covers links that lead back to each other.
const std::vector<std::uint8_t> kNewBytes {'n', 'e', 'w'};

// The stream is a temporary, so it is flushed and closed at the end of the statement and the text
// is on file before the next step reads or links it.
void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Where the file written stands: the name itself, or a link to the player's file elsewhere.
enum class Standing
{
    Missing,
    PlainFile,
    RelativeLink, // to "kept/record" beside it
    AbsoluteLink,
    LinkToALink,
    LinkToAMissingFile
};

struct ReplaceRow
{
    const char* name;
    Standing standing;
    bool linkKept; // else the name is a plain file afterwards
};

void PrintTo(const ReplaceRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr ReplaceRow kReplaceRows[] = {
    {"MissingFileIsCreated", Standing::Missing, false},
    {"PlainFileIsReplaced", Standing::PlainFile, false},
    {"RelativeLinkIsWrittenThrough", Standing::RelativeLink, true},
    {"AbsoluteLinkIsWrittenThrough", Standing::AbsoluteLink, true},
    {"ChainOfLinksIsWrittenThrough", Standing::LinkToALink, true},
    {"LinkToAMissingFileCreatesIt", Standing::LinkToAMissingFile, true},
};

class ReplaceFileTest : public ::testing::TestWithParam<ReplaceRow>
{
protected:
    testing::TempFolder folder;
};

TEST_P(ReplaceFileTest, TheFileTheNameLeadsToTakesTheNewBytes)
{
    const ReplaceRow& row = GetParam();
    const fs::path name = folder.path() / "record";
    const fs::path kept = folder.path() / "kept" / "record";
    fs::create_directory(kept.parent_path());
    // This file exists in nearly every row, linked or not, so that a row without a link can show
    // that it still holds "old" afterwards.
    writeText(kept, "old");
    switch (row.standing) {
    case Standing::Missing:
        break;
    case Standing::PlainFile:
        writeText(name, "old");
        break;
    case Standing::RelativeLink:
        // A relative target is resolved from the folder that holds the link, not from the working
        // directory, so this leads to the same file as the absolute link.
        fs::create_symlink("kept/record", name);
        break;
    case Standing::AbsoluteLink:
        fs::create_symlink(kept, name);
        break;
    case Standing::LinkToALink:
        // The chain runs from "record" to "kept/between" to "kept/record", mixing a relative link
        // with an absolute one.
        fs::create_symlink(kept, folder.path() / "kept" / "between");
        fs::create_symlink("kept/between", name);
        break;
    case Standing::LinkToAMissingFile:
        // Only the file goes; its folder stays, so the target can be created through the dangling
        // link.
        fs::remove(kept);
        fs::create_symlink(kept, name);
        break;
    }

    ASSERT_TRUE(replaceFile(name, kNewBytes).ok());
    // Reading the name follows links, so this holds for a link and a plain file alike. The next
    // check tells whether the link itself survived.
    EXPECT_EQ(testing::fileText(name), "new");
    EXPECT_EQ(fs::is_symlink(name), row.linkKept);
    EXPECT_EQ(testing::fileText(kept), row.linkKept ? "new" : "old");
    // No new file is left behind, beside the name or beside the target.
    EXPECT_FALSE(fs::exists(folder.path() / "record.new"));
    EXPECT_FALSE(fs::exists(folder.path() / "kept" / "record.new"));
}

INSTANTIATE_TEST_SUITE_P(
    Standings, ReplaceFileTest, ::testing::ValuesIn(kReplaceRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(ReplaceFileLoopTest, LinksInALoopFailAndChangeNothing)
{
    const testing::TempFolder folder;
    const fs::path name = folder.path() / "record";
    // Both links can be made although neither target exists yet, since creating a symbolic link
    // does not check where it points.
    fs::create_symlink("other", name);
    fs::create_symlink("record", folder.path() / "other");
    const Status written = replaceFile(name, kNewBytes);
    ASSERT_FALSE(written.ok());
    // Error codes are equal only when value and category both match, so ELOOP has to arrive in the
    // generic category.
    EXPECT_EQ(written.errorCode(), std::error_code(ELOOP, std::generic_category()));
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_EQ(fs::read_symlink(name), "other");
}

} // namespace
} // namespace corvandel::common

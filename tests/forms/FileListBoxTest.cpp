// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FileListBox.h"

#include "forms/Desktop.h"
#include "forms/DirListBox.h"
#include "forms/Input.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace corvandel::forms {
namespace {

using namespace literals;

// Checks file name patterns, the file list and the folder list against a real temporary folder.
// The pattern suite needs no window. The other tests share a fixture that fills the folder and
// shows both lists side by side, then set a path and compare the lines. Where a line must be
// clicked, its height is found by asking the list which item lies at each point.
struct PatternRow
{
    std::string_view name;
    std::string_view fileName;
    std::string_view pattern;
    bool matches;
};

// Patterns are separated by semicolons, letter case is ignored, and each must cover the whole
// name. "*.*" also takes a name without a dot.
constexpr std::array kPatternRows {
    PatternRow {"ExtensionInAList", "Deck.GIF", "*.bmp;*.gif;*.jpg;*.wmf", true},
    PatternRow {"ExtensionNotInTheList", "notes.txt", "*.bmp;*.gif;*.jpg;*.wmf", false},
    PatternRow {"StarDotStarTakesAll", "README", "*.*", true},
    PatternRow {"QuestionMarkIsOneCharacter", "a1.png", "a?.png", true},
    PatternRow {"QuestionMarkNeedsACharacter", "a.png", "a?.png", false},
    PatternRow {"ExtensionMustEndTheName", "x.gif.bak", "*.gif", false},
};

class FilePattern : public ::testing::TestWithParam<PatternRow>
{ };

TEST_P(FilePattern, MatchesAsTheListsDo)
{
    const PatternRow& row = GetParam();
    EXPECT_EQ(matchesPattern(std::string(row.fileName), std::string(row.pattern)), row.matches);
}

INSTANTIATE_TEST_SUITE_P(
    FileListBox, FilePattern, ::testing::ValuesIn(kPatternRows), [](const auto& info) {
        return std::string(info.param.name);
    });

class FileListBoxTest : public ::testing::Test
{
protected:
    FileListBoxTest()
    {
        // Created out of order and with mixed case, so that sorting and matching have something to
        // show.
        for (const char* name : {"b.jpg", "a.GIF", "c.txt"}) {
            std::ofstream(folder() / name) << "x";
        }
        std::filesystem::create_directory(folder() / "sub");
        window.move(0_tw, 0_tw, 6000_tw, 6000_tw);
        files.move(0_tw, 0_tw, 3000_tw, 3000_tw);
        folders.move(3000_tw, 0_tw, 3000_tw, 3000_tw);
        window.show();
    }

    std::filesystem::path folder() const { return dir.path().toStdString(); }

    // Declared first so that it outlives the lists; QTemporaryDir deletes the folder when it is
    // destroyed.
    QTemporaryDir dir;
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Twips};
    FileListBox files {window, "File1"};
    DirListBox folders {window, "Dir1"};
};

TEST_F(FileListBoxTest, ListsMatchingFilesByNameAndClickPicksOne)
{
    files.setPattern("*.gif;*.jpg");
    ASSERT_TRUE(files.setPath(folder().string()).ok());
    // c.txt fails the pattern and the folder "sub" is no file, so neither is listed.
    EXPECT_EQ(files.items(), (std::vector<std::string> {"a.GIF", "b.jpg"}));
    EXPECT_EQ(files.fileName(), "");

    std::string picked;
    files.onClick = [&] { picked = files.fileName(); };
    int secondLineY = 0;
    while (files.itemAt(Point {300_tw, Pixels {secondLineY}}) != 1) {
        // Steps down a pixel at a time until the second line is met; the limit ends the test if it
        // never is.
        ASSERT_LT(++secondLineY, 200);
    }
    ASSERT_TRUE(clickAt(window, Point {300_tw, Pixels {secondLineY}}));
    EXPECT_EQ(picked, "b.jpg");
}

TEST_F(FileListBoxTest, UnreadableFolderListsNothingAndSaysSo)
{
    EXPECT_FALSE(files.setPath((folder() / "missing").string()).ok());
    EXPECT_TRUE(files.items().empty());
}

TEST_F(FileListBoxTest, FolderListOpensAFolderOnDoubleClickAndRunsChange)
{
    // Must not appear among the lines compared below.
    std::filesystem::create_directory(folder() / ".hidden");
    std::vector<std::string> opened;
    folders.onChange = [&] { opened.push_back(folders.path()); };
    ASSERT_TRUE(folders.setPath(folder().string()).ok());

    // The branch from the root down to the open folder, then its own folders one step further in.
    std::vector<std::string> lines {"/"};
    std::vector<std::string> paths {"/"};
    std::filesystem::path walked = "/";
    for (const auto& part : folder().relative_path()) {
        walked /= part;
        // The line count so far is the depth, at two spaces a level. For /tmp/x this gives "/",
        // then tmp after 2 spaces and x after 4; sub follows after 6.
        lines.push_back(std::string(2 * (lines.size()), ' ') + part.string());
        paths.push_back(walked.string());
    }
    // Taken before "sub" is added, so it is the open folder's line.
    const int openLine = static_cast<int>(lines.size()) - 1;
    lines.push_back(std::string(2 * lines.size(), ' ') + "sub");
    EXPECT_EQ(folders.items(), lines);
    EXPECT_EQ(folders.openFolderIndex(), openLine);
    EXPECT_EQ(folders.listIndex(), openLine);
    EXPECT_EQ(folders.pathOf(0), "/");
    EXPECT_EQ(folders.pathOf(openLine), folder().string());

    const int subLine = openLine + 1;
    int y = 0;
    while (folders.itemAt(Point {300_tw, Pixels {y}}) != subLine) {
        ASSERT_LT(++y, 600);
    }
    // itemAt counts from the list's corner but the click from the window's, hence 3000 + 300.
    ASSERT_TRUE(doubleClickAt(window, Point {3300_tw, Pixels {y}}));

    // setPath runs the handler as well, which accounts for the first entry.
    EXPECT_EQ(opened, (std::vector<std::string> {folder().string(), (folder() / "sub").string()}));
    // `lines` now includes sub, so its size less one is sub's depth: it keeps its indent after
    // being opened.
    EXPECT_EQ(folders.items().back(), std::string(2 * lines.size() - 2, ' ') + "sub");
    EXPECT_EQ(folders.openFolderIndex(), subLine);

    // A line of the branch opens that folder again.
    ASSERT_TRUE(folders.setPath(folders.pathOf(openLine)).ok());
    EXPECT_EQ(folders.path(), folder().string());
}

TEST_F(FileListBoxTest, FolderListRefusesAFolderThatCannotBeRead)
{
    ASSERT_TRUE(folders.setPath(folder().string()).ok());
    const std::vector<std::string> before = folders.items();

    EXPECT_FALSE(folders.setPath((folder() / "gone").string()).ok());

    // A refused folder leaves the previous path and lines in place, unlike the file list, which
    // empties.
    EXPECT_EQ(folders.path(), folder().string());
    EXPECT_EQ(folders.items(), before);
}

} // namespace
} // namespace corvandel::forms

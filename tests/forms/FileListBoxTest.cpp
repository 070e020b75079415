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

struct PatternRow
{
    std::string_view name;
    std::string_view fileName;
    std::string_view pattern;
    bool matches;
};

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
    EXPECT_EQ(files.items(), (std::vector<std::string> {"a.GIF", "b.jpg"}));
    EXPECT_EQ(files.fileName(), "");

    std::string picked;
    files.onClick = [&] { picked = files.fileName(); };
    int secondLineY = 0;
    while (files.itemAt(Point {300_tw, Pixels {secondLineY}}) != 1) {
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
    std::vector<std::string> opened;
    folders.onChange = [&] { opened.push_back(folders.path()); };
    ASSERT_TRUE(folders.setPath(folder().string()).ok());
    EXPECT_EQ(folders.items(), (std::vector<std::string> {"sub"}));

    // The first line is at the top of the list.
    ASSERT_TRUE(doubleClickAt(window, Point {3300_tw, 5_px}));

    EXPECT_EQ(opened, (std::vector<std::string> {folder().string(), (folder() / "sub").string()}));
    EXPECT_TRUE(folders.items().empty());
}

} // namespace
} // namespace corvandel::forms

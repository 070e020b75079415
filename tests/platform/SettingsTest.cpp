// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include "support/TempFolder.h"
#include "support/WarningCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace corvandel::platform {
namespace {

using testing::fileText;

// Checks how settings are read from and written to settings.ini in a folder of their own for each
// test. Loading takes the file line by line: a good line sets its field, a bad one logs a warning
// and leaves the field as it was, and a missing file is created with the defaults. Saving refuses
// values that loading would not take back, and a failed save leaves the old file as it was. The
// tables pair file text with the expected settings or the expected warning, and the log is read
// through a capture that has to exist before the load.
TEST(SettingsTest, MissingFileGivesTheSafeDefaultsAndWritesThem)
{
    testing::TempFolder folder;
    const Settings settings = loadSettings(folder.path());

    EXPECT_EQ(settings.WebSiteHost, "corvandel-cribbage.example");
    EXPECT_EQ(settings.LobbyPassValue, "");
    EXPECT_EQ(settings.PeerPort, 6464);
    // The whole text is compared, so the heading, the order of the keys and the empty values are
    // all fixed: a new setting has to be added here too.
    EXPECT_EQ(fileText(folder.path() / "settings.ini"),
        "# Corvandel Cribbage settings\n"
        "WebSiteHost=corvandel-cribbage.example\n"
        "LobbyHost=\n"
        "LobbyPassValue=\n"
        "PeerPort=6464\n"
        "LocalAddress=\n");
}

TEST(SettingsTest, SavedSettingsLoadBackAndLeaveNoWorkFile)
{
    testing::TempFolder folder;
    // The fields are given in the order WebSiteHost, LobbyPassValue, PeerPort, LobbyHost,
    // LocalAddress, which is not the order of the lines in the file. All five differ from their
    // defaults, so a field that is not written or not read back shows up.
    const Settings saved {
        "lobby.example.org:8080", "Ab3De6Gh9K", 7070, "http://192.168.1.20:8080", "127.0.0.2"};
    ASSERT_TRUE(saveSettings(folder.path(), saved));

    EXPECT_EQ(loadSettings(folder.path()), saved);
    // The save goes through settings.ini.new, which must be gone once the save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.ini.new"));
}

TEST(SettingsTest, SettingsThatWouldBreakTheFileAreRefused)
{
    testing::TempFolder folder;
    // Each call breaks exactly one field: a path in the host, a line break in the pass value, port
    // 0, a scheme other than http for the lobby, and a name where an IP address belongs. The line
    // break matters most for the file itself, since the rest of the value would be read back as a
    // line of its own.
    EXPECT_FALSE(saveSettings(folder.path(), {"host/path", "", 6464}));
    EXPECT_FALSE(saveSettings(folder.path(), {"example.org", "two\nlines", 6464}));
    EXPECT_FALSE(saveSettings(folder.path(), {"example.org", "", 0}));
    EXPECT_FALSE(saveSettings(folder.path(), {"example.org", "", 6464, "ftp://lobby.example"}));
    EXPECT_FALSE(saveSettings(folder.path(), {"example.org", "", 6464, "", "localhost"}));
    // The refusal comes before anything is written, so not even a partial file is left.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.ini"));
}

TEST(SettingsTest, UnwritableFolderFailsToSave)
{
    testing::TempFolder folder;
    // A plain file stands where the folder should be. This fails for every user, whereas a folder
    // without write permission would still let root write.
    std::ofstream(folder.path() / "plain-file") << "x";
    EXPECT_FALSE(saveSettings(folder.path() / "plain-file", Settings {}));
}

// A row gives the file's whole text and the complete settings it must lead to. Fields left out at
// the end of expected take their defaults, so each row also checks that other settings stay
// untouched.
struct SettingsRow
{
    const char* name;
    const char* fileText;
    Settings expected;
};

// Rows with a bad value expect the default for that field: 70000 is above the highest port, 65535,
// and 64x must not be read as 64. The last row shows that a repeated key takes the later value.
const SettingsRow kSettingsRows[] = {
    {"AllThreeRead",
        "WebSiteHost=www.example.net\nLobbyPassValue=Q1w2E3r4T5\nPeerPort=7000\n",
        {"www.example.net", "Q1w2E3r4T5", 7000}},
    {"SpacesAroundKeysAndValuesTrimmed",
        "  WebSiteHost =  www.example.net  \r\nPeerPort= 7000\r\n",
        {"www.example.net", "", 7000}},
    {"CommentsBlankLinesAndSectionsSkipped",
        "# note\n; old note\n\n[General]\nLobbyPassValue=abc\n",
        {"corvandel-cribbage.example", "abc", 6464}},
    {"PortOutOfRangeKeepsTheDefault", "PeerPort=70000\n", {"corvandel-cribbage.example", "", 6464}},
    {"PortZeroKeepsTheDefault", "PeerPort=0\n", {"corvandel-cribbage.example", "", 6464}},
    {"PortWithLettersKeepsTheDefault", "PeerPort=64x\n", {"corvandel-cribbage.example", "", 6464}},
    {"HostWithAPathKeepsTheDefault",
        "WebSiteHost=evil.example/x?y=\n",
        {"corvandel-cribbage.example", "", 6464}},
    {"HostWithUserPartKeepsTheDefault",
        "WebSiteHost=me@evil.example\n",
        {"corvandel-cribbage.example", "", 6464}},
    {"HostWithHttpSchemeRead",
        "WebSiteHost=http://127.0.0.1:8080\n",
        {"http://127.0.0.1:8080", "", 6464}},
    {"HostWithAnotherSchemeKeepsTheDefault",
        "WebSiteHost=file://evil.example\n",
        {"corvandel-cribbage.example", "", 6464}},
    {"EmptyHostKeepsTheDefault", "WebSiteHost=\n", {"corvandel-cribbage.example", "", 6464}},
    {"UnknownKeyAndLineWithoutEqualsIgnored",
        "Colour=Blue\nnonsense\nPeerPort=6500\n",
        {"corvandel-cribbage.example", "", 6500}},
    {"LobbyHostOnItsOwnNetwork",
        "LobbyHost=http://192.168.1.20:8080\n",
        {"corvandel-cribbage.example", "", 6464, "http://192.168.1.20:8080"}},
    {"LobbyHostWithoutSchemeUsesHttps",
        "LobbyHost=lobby.example.org\n",
        {"corvandel-cribbage.example", "", 6464, "lobby.example.org"}},
    {"LobbyHostWithAPathKeepsTheDefault",
        "LobbyHost=http://evil.example/x?y=\n",
        {"corvandel-cribbage.example", "", 6464, ""}},
    {"LobbyHostWithOtherSchemeKeepsTheDefault",
        "LobbyHost=file://lobby\n",
        {"corvandel-cribbage.example", "", 6464, ""}},
    {"SecondCopyOnOneMachine",
        "LocalAddress=127.0.0.2\n",
        {"corvandel-cribbage.example", "", 6464, "", "127.0.0.2"}},
    {"LocalAddressMustBeAnAddress",
        "LocalAddress=my-laptop\n",
        {"corvandel-cribbage.example", "", 6464, "", ""}},
    {"LaterLineWins", "PeerPort=6500\nPeerPort=6600\n", {"corvandel-cribbage.example", "", 6600}},
};

class SettingsFileTest : public ::testing::TestWithParam<SettingsRow>
{ };

TEST_P(SettingsFileTest, ReadsWhatTheFileHolds)
{
    const SettingsRow& row = GetParam();
    testing::TempFolder folder;
    // The temporary stream is closed at the end of this statement, so the text is completely on
    // disk before loadSettings() opens the file.
    std::ofstream(folder.path() / "settings.ini", std::ios::binary) << row.fileText;
    EXPECT_EQ(loadSettings(folder.path()), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileTest, ::testing::ValuesIn(kSettingsRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(SettingsTest, PipeInPlaceOfTheFileGivesTheDefaultsWithoutWaiting)
{
    // Opening a pipe with no writer for reading would block the start for ever.
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings.ini";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);

    // That this call returns at all is the main check; a blocking open would hang the test here.
    const Settings settings = loadSettings(folder.path());

    EXPECT_EQ(settings.WebSiteHost, "corvandel-cribbage.example");
    EXPECT_EQ(settings.PeerPort, 6464);
    // A missing file gets the defaults written, but a pipe counts as present and must not be
    // replaced by a new file.
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST(SettingsTest, FailedSaveLeavesTheOldFileWhole)
{
    testing::TempFolder folder;
    const Settings before {"www.example.net", "abc", 7000};
    ASSERT_TRUE(saveSettings(folder.path(), before));
    // The new file cannot be made where a folder of its name stands.
    std::filesystem::create_directory(folder.path() / "settings.ini.new");
    EXPECT_FALSE(saveSettings(folder.path(), Settings {}));
    // The save above tried to write defaults, so finding the three old values proves that
    // settings.ini was not touched before the new file could be made.
    EXPECT_EQ(loadSettings(folder.path()), before);
}

TEST(SettingsTest, BadLineIsReportedShortenedAndEscaped)
{
    testing::TempFolder folder;
    // The text holds terminal sequences that clear the screen and set the window title, which
    // would take effect if the log were shown raw. It has no equals sign, so the line is reported
    // as a whole.
    const std::string bad = "\x1b[2J\x1b]0;owned\x07" + std::string(500, 'z');
    std::ofstream(folder.path() / "settings.ini", std::ios::binary) << bad << "\nPeerPort=6500\n";
    const testing::WarningCapture capture;
    // The good line after the bad one still counts: a bad line is skipped and does not end the
    // reading.
    EXPECT_EQ(loadSettings(folder.path()).PeerPort, 6500);
    ASSERT_EQ(capture.warnings().size(), 1U);
    const std::string& told = capture.warnings()[0];
    EXPECT_NE(told.find(R"(no '=' in the line "\x1B[2J\x1B]0;owned\x07zzz)"), std::string::npos)
        << told;
    EXPECT_EQ(told.find('\x1b'), std::string::npos) << "an escape reached the log";
    // The path is part of the warning and its length varies with the temporary folder, so only the
    // remainder is held below 200 characters, far less than the 500 letters in the line.
    EXPECT_LT(told.size(), 200U + (folder.path() / "settings.ini").string().size());
    // The dots stand outside the closing quote, which tells a shortened text from one that really
    // ends in dots.
    EXPECT_EQ(told.substr(told.size() - 4), "\"...");
}

// A file of junk lines costs the log eleven lines, and the good lines among them still count.
TEST(SettingsTest, ManyBadLinesLogTheFirstTenAndTheirCount)
{
    testing::TempFolder folder;
    std::string text;
    // Even rounds write a line without an equals sign and odd rounds an unknown key, 2500 of each.
    // The first ten warnings are therefore five of each kind.
    for (int i = 0; i < 5000; ++i) {
        text += i % 2 == 0 ? "junk line\n" : "Colour=Blue\n";
    }
    // The second port is out of range and adds the last warning: 5000 + 1 = 5001. It must leave
    // the 6500 of the line before it in place and not bring back the default.
    text += "PeerPort=6500\nPeerPort=70000\n";
    std::ofstream(folder.path() / "settings.ini", std::ios::binary) << text;
    const testing::WarningCapture capture;
    EXPECT_EQ(loadSettings(folder.path()).PeerPort, 6500);
    ASSERT_EQ(capture.warnings().size(), 11U);
    EXPECT_EQ(capture.countHolding("no '=' in the line \"junk line\""), 5);
    EXPECT_EQ(capture.countHolding("unknown setting \"Colour\""), 5);
    // The closing line counts all warnings, including those that were not logged, and comes after
    // the ten as the eleventh.
    EXPECT_EQ(capture.warnings().back(),
        (folder.path() / "settings.ini").string() + ": 5001 warnings in all, the first 10 logged");
}

// A player who keeps settings.ini elsewhere behind a link keeps the link.
TEST(SettingsTest, LinkedFileIsWrittenThroughTheLink)
{
    testing::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "kept");
    // The target is relative to the folder that holds the link, and it does not exist yet, so the
    // save has to create the file at the far end of the link.
    std::filesystem::create_symlink("kept/settings.ini", folder.path() / "settings.ini");
    const Settings saved {"www.example.net", "abc", 7000};
    ASSERT_TRUE(saveSettings(folder.path(), saved));
    // Renaming a new file onto the link's own path would put a plain file in its place; this
    // catches that.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "settings.ini"));
    EXPECT_EQ(fileText(folder.path() / "kept" / "settings.ini"),
        fileText(folder.path() / "settings.ini"));
    EXPECT_EQ(loadSettings(folder.path()), saved);
}

// Every key's warning shows outside text shortened and escaped, so that no line of the file can
// flood or garble the log.
struct SettingWarningRow
{
    const char* name;
    // The line's key; "" puts the outside text in the key's place.
    const char* key;
    // The warning around the quoted text; none when `before` is null.
    const char* before;
    // The text after the shortened value. It follows the dots directly, so it brings its own
    // leading space.
    const char* after;
};

// Each key that checks its value has a row. LobbyPassValue has no warning to expect, and the last
// row puts the outside text before the equals sign to test the key itself.
constexpr SettingWarningRow kSettingWarnings[] = {
    {"WebSiteHost", "WebSiteHost", "WebSiteHost ", " is no host name"},
    {"LobbyHost", "LobbyHost", "LobbyHost ", " is no host name"},
    {"LocalAddress", "LocalAddress", "LocalAddress ", " is no IP address"},
    {"PeerPort", "PeerPort", "PeerPort ", " is no port number"},
    {"LobbyPassValueTakesAnyText", "LobbyPassValue", nullptr, nullptr},
    {"UnknownKey", "", "unknown setting ", ""},
};

class SettingWarningTest : public ::testing::TestWithParam<SettingWarningRow>
{ };

TEST_P(SettingWarningTest, OutsideTextIsShortenedAndEscaped)
{
    const SettingWarningRow& row = GetParam();
    testing::TempFolder folder;
    // More than a megabyte in one line, so a warning that carried the whole value would be plain
    // to see.
    const std::string outside = "\x1b[2J\x1b]0;owned\x07" + std::string(1 << 20, 'z');
    const std::string line =
        *row.key != '\0' ? std::string(row.key) + "=" + outside : outside + "=value";
    // The good port comes on the next line, which shows that the long line was consumed to its
    // end. In the PeerPort row it also shows that a rejected value does not block a later one.
    std::ofstream(folder.path() / "settings.ini", std::ios::binary) << line << "\nPeerPort=6500\n";
    const testing::WarningCapture capture;
    EXPECT_EQ(loadSettings(folder.path()).PeerPort, 6500);
    if (row.before == nullptr) {
        // The pass value may hold control characters and be of this length without a word in the
        // log.
        EXPECT_TRUE(capture.warnings().empty());
        return;
    }
    ASSERT_EQ(capture.warnings().size(), 1U);
    // The first 60 bytes, escaped, then "...".
    const std::string shown = R"("\x1B[2J\x1B]0;owned\x07)" + std::string(46, 'z') + "\"...";
    // Comparing the whole warning fixes the cut as well: the control sequences take 14 bytes
    // before escaping, and 14 + 46 letters make the 60 shown.
    EXPECT_EQ(capture.warnings()[0],
        (folder.path() / "settings.ini").string() + ": " + row.before + shown + row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SettingWarningTest, ::testing::ValuesIn(kSettingWarnings), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::platform

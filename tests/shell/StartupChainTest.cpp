// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartupChain.h"

#include "engine/StatisticsFile.h"
#include "forms/Input.h"
#include "forms/MessageBox.h"
#include "forms/Window.h"
#include "platform/Machine.h"
#include "shell/StartupRig.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace corvandel::shell {
namespace {

using namespace std::chrono_literals;
using testing::StartupRig;

// Which windows are loaded and shown at a moment after the launch.
struct TimelineRow
{
    // Joins the test's name through the suite's name function, and GoogleTest needs such names
    // unique in the table and free of spaces and punctuation.
    const char* name;
    int atMs;
    bool frmPeriodLoaded;
    bool form3Loaded;
    bool formServerLoaded;
    bool formClientLoaded;
    bool form1Loaded;
    bool splashShown;
    bool form1Shown;
    bool form1Enabled;
    int form1HeightTwips; // 0 while the main window is not loaded
};

// Staged loading ticks once a second from the launch, so its third, seventh and tenth ticks fall
// at 3000, 7000 and 10000 ms. The setup timer starts when the main window loads at 10000 ms and
// ticks every 1500 ms: its seventh tick falls at 10000 + 7 * 1500 = 20500 ms, its tenth at 25000
// ms. The rows at 2999, 6999, 20499 and 24999 ms pin those steps to the exact millisecond.
constexpr TimelineRow kTimeline[] = {
    {"Launch", 0, true, false, false, false, false, true, false, false, 0},
    {"BeforeThirdSecond", 2999, true, false, false, false, false, true, false, false, 0},
    {"BackdropAtThirdSecond", 3000, true, true, false, false, false, true, false, false, 0},
    {"BeforeSeventhSecond", 6999, true, true, false, false, false, true, false, false, 0},
    {"ServerAtSeventhSecond", 7000, true, true, true, false, false, true, false, false, 0},
    {"LobbyAndMainAtTenthSecond", 10000, true, true, true, true, true, true, false, false, 2775},
    {"SplashUntilSetupTickSeven", 20499, true, true, true, true, true, true, false, false, 2775},
    {"StartWindowAtSetupTickSeven", 20500, true, true, true, true, true, false, true, false, 2775},
    {"StillSmallBeforeTickTen", 24999, true, true, true, true, true, false, true, false, 2775},
    {"StartPanelAtSetupTickTen", 25000, true, true, true, true, true, false, true, true, 3760},
    {"LaterStillTheSame", 60000, true, true, true, true, true, false, true, true, 3760},
};

class StartupTimelineTest : public ::testing::TestWithParam<TimelineRow>
{ };

TEST_P(StartupTimelineTest, LoadsAndShowsTheWindowsInStages)
{
    const TimelineRow& row = GetParam();
    StartupRig rig;
    rig.script({});
    rig.launch();
    rig.advanceTo(std::chrono::milliseconds(row.atMs));

    EXPECT_TRUE(rig.form2.loaded());
    EXPECT_EQ(rig.form2.visible(), row.splashShown);
    EXPECT_EQ(rig.form2.about.FrameAbout.visible(), row.splashShown);
    EXPECT_EQ(rig.frmPeriod.loaded(), row.frmPeriodLoaded);
    EXPECT_FALSE(rig.frmPeriod.visible());
    EXPECT_EQ(rig.form3.loaded(), row.form3Loaded);
    EXPECT_EQ(rig.formServer.loaded(), row.formServerLoaded);
    EXPECT_EQ(rig.formClient.loaded(), row.formClientLoaded);
    EXPECT_EQ(rig.form1.loaded(), row.form1Loaded);
    EXPECT_EQ(rig.form1.visible(), row.form1Shown);
    EXPECT_EQ(rig.form1.enabled(), row.form1Enabled);
    // The size is compared only once the main window is loaded, so the 0 in the earlier rows is
    // not checked. The width is fixed, while the height goes from 2775 to 3760 twips at the tenth
    // setup tick.
    if (row.form1Loaded) {
        EXPECT_EQ(rig.form1.height().twips().value, row.form1HeightTwips);
        EXPECT_EQ(rig.form1.width().twips().value, 4800);
    }
    EXPECT_FALSE(rig.formUpdate.loaded());
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, StartupTimelineTest, ::testing::ValuesIn(kTimeline), [](const auto& info) {
        return std::string(info.param.name);
    });

// Follows one start-up through setup ticks five, seven and ten: the skin, the change from splash
// to start window, then the finished start panel. The checks share one rig, so they must stay in
// time order.
TEST(StartupChainTest, SetupStepsRunOnTheirTicks)
{
    StartupRig rig;
    rig.script({});
    rig.launch();

    rig.advanceTo(10000ms);
    EXPECT_EQ(rig.state.StartupStage, "SetupLoading");
    EXPECT_EQ(rig.state.SetupTicks, 0);
    EXPECT_TRUE(rig.form1.start.TimerSetupz.running());

    rig.advanceTo(17499ms);
    EXPECT_EQ(rig.services.musicStarts, 0);
    EXPECT_EQ(rig.state.StartupSkinDone, "");
    rig.advanceTo(17500ms);
    EXPECT_EQ(rig.services.musicStarts, 1);
    EXPECT_EQ(rig.state.StartupSkinDone, "Done");

    rig.advanceTo(20500ms);
    EXPECT_EQ(rig.state.SplashHidden, "Done");
    EXPECT_TRUE(rig.form2.enabled());
    EXPECT_FALSE(rig.form1.start.ImgCloseWndw.visible());

    EXPECT_TRUE(rig.audio.soundsPlayed().empty());
    rig.advanceTo(25000ms);
    ASSERT_EQ(rig.audio.soundsPlayed().size(), 1u);
    EXPECT_EQ(rig.utilities.SoundName, "KXBFRMZ");
    EXPECT_TRUE(rig.form1.start.ImgCloseWndw.visible());
    EXPECT_EQ(rig.form1.start.ImgCloseWndw.left().twips().value, 4600);
    EXPECT_EQ(rig.form1.start.LblPeriodTtl.caption(), "Play Corvandel Cribbage Game");
    EXPECT_EQ(rig.state.LoadingGameMarker, "LoadingGame");
    EXPECT_EQ(rig.state.StartupState, "CribGameLoaded");
    EXPECT_EQ(rig.state.StartupStage, "Completed");
    // Not the number of ticks that have passed, which is ten: the last step leaves the counter at
    // 16 and stops the timer.
    EXPECT_EQ(rig.state.SetupTicks, 16);
    EXPECT_FALSE(rig.form1.start.TimerSetupz.running());
    EXPECT_EQ(rig.services.musicStarts, 1);
}

struct GrownTitleRow
{
    const char* name;
    platform::ScreenSize screen;
    bool french;
    const char* title;
    const char* afterSwitch; // once the language link is clicked
};

constexpr GrownTitleRow kGrownTitles[] = {
    {"SmallEnglish",
        {800, 599},
        false,
        "Screen size must be at least 800 x 600",
        "Écran doit être au moins à 800 x 600"},
    {"SmallFrench",
        {800, 599},
        true,
        "Écran doit être au moins à 800 x 600",
        "Screen size must be at least 800 x 600"},
    {"LargeEnough",
        {800, 600},
        false,
        "Play Corvandel Cribbage Game",
        "Jouer au Rideror de Corvandel"},
};

class GrownTitleTest : public ::testing::TestWithParam<GrownTitleRow>
{ };

// The record must be in the folder before the start-up, because the language is read when the main
// window loads. A height of 599 is one pixel too low, while exactly 800 x 600 gets the ordinary
// title. The click checks that the warning is translated and does not give way to that title.
TEST_P(GrownTitleTest, WarnsWhileTheScreenIsTooSmall)
{
    const GrownTitleRow& row = GetParam();
    StartupRig rig(row.screen);
    engine::StatisticsRecord record;
    record.languageCode = engine::StatisticsRecord::languageCodeFor(row.french);
    ASSERT_TRUE(engine::writeStatisticsFile(rig.folder.path(), record));
    rig.startUp();
    EXPECT_EQ(rig.form1.start.LblPeriodTtl.caption(), row.title);
    ASSERT_TRUE(forms::click(rig.form1.start.LblTranslate));
    EXPECT_EQ(rig.form1.start.LblPeriodTtl.caption(), row.afterSwitch);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GrownTitleTest, ::testing::ValuesIn(kGrownTitles), [](const auto& info) {
        return std::string(info.param.name);
    });

// Twelve ticks are counted by 12000 ms. The thirteenth, at 13000 ms, stops the timer without
// adding to the count, so StagedLoadTicks stays at 12.
TEST(StartupChainTest, StagedLoadingStopsAfterItsThirteenthTick)
{
    StartupRig rig;
    rig.script({});
    rig.launch();
    rig.advanceTo(12000ms);
    EXPECT_EQ(rig.state.StagedLoadTicks, 12);
    EXPECT_TRUE(rig.frmPeriod.loading.TimerNext.running());
    rig.advanceTo(13000ms);
    EXPECT_EQ(rig.state.StagedLoadTicks, 12);
    EXPECT_FALSE(rig.frmPeriod.loading.TimerNext.running());
}

// The third tick is the one that loads form3, but here the window is loaded before it. The load
// count stays at 1 and the ticks go on to 5.
TEST(StartupChainTest, StagedLoadingLeavesALoadedBackdropAlone)
{
    StartupRig rig;
    int backdropLoads = 0;
    rig.form3.onLoad = [&] { ++backdropLoads; };
    rig.script({});
    rig.launch();
    rig.form3.load();
    rig.advanceTo(5000ms);
    EXPECT_EQ(backdropLoads, 1);
    EXPECT_EQ(rig.state.StagedLoadTicks, 5);
}

// The clock is not advanced after the launch, so the values checked are the work of form2's load
// itself. The computer name must therefore be set beforehand.
TEST(StartupChainTest, PanelWindowLoadSetsVersionAndComputerName)
{
    StartupRig rig;
    rig.machine.setComputerName("parlour");
    rig.script({});
    rig.launch();
    EXPECT_EQ(rig.state.ProgramVersion, "4.78");
    EXPECT_EQ(rig.state.LocalComputerName, "parlour");
    EXPECT_EQ(rig.state.CreditsState, "done");
    EXPECT_TRUE(rig.form2.enabled());
    EXPECT_EQ(rig.form2.width().twips().value, 3320);
    EXPECT_EQ(rig.form2.height().twips().value, 3620);
    EXPECT_EQ(rig.form2.backColor(), forms::colours::kWhite);
    // Pictures decode from memory: no temporary picture file is made.
    EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / "QVXmix.tmp"));
}

struct SplashRow
{
    const char* name;
    int draw;
    const char* foreground;
    const char* background;
    const char* window;
};

constexpr SplashRow kSplashRows[] = {
    {"FirstBlue", 1, "BX-BLU-1", "CM-BLU-1", "SCRBCKBLU"},
    {"LastWhite", 7, "BX-WHT-3", "CM-WHT-3", "SCRBCKWHT"},
    {"Gold", 12, "BX-GOLD-2", "CM-GOLD-2", "SCRBCKGOLD"},
    {"Pink", 13, "BX-PINK", "CM-PINK", "SCRBCKPINK"},
    {"LastGreen", 17, "BX-GRN-2", "CM-GRN-2", "SCRBCKGRN"},
};

class SplashPicturesTest : public ::testing::TestWithParam<SplashRow>
{ };

// One draw picks a matching set of three pictures. The whole request list is compared right after
// the launch, before the main window asks for its board, so an extra request or another order
// fails too.
TEST_P(SplashPicturesTest, RequestsTheDrawnColourVariant)
{
    const SplashRow& row = GetParam();
    StartupRig rig;
    rig.script({row.draw});
    rig.launch();
    using Request = std::pair<std::string, std::string>;
    const std::vector<Request> expected = {
        {"BX-pic", row.foreground}, {"CM-pic", row.background}, {"Form2About", row.window}};
    EXPECT_EQ(rig.pictures.requests, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SplashPicturesTest, ::testing::ValuesIn(kSplashRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// A screen in pixels and the window positions it must give in twips. For 1024 x 768 the splash,
// 3320 by 3620 twips, lies at (15360 - 3320) / 2 = 6020 and (11520 - 3620) / 2 = 3950.
struct ScreenRow
{
    const char* name;
    platform::ScreenSize screen;
    // Depends on width and height alike: 1024 x 768 is large, 1024 x 600 is not.
    bool LargeLayout;
    int splashLeft;
    int splashTop;
    int startLeft;
    // Centred for the grown height of 3760 twips, not for the 2775 the window has when this is
    // checked: (11520 - 3760) / 2 = 3880.
    int startTop;
};

// Twips: 15 a pixel. Halves go to the even twip.
constexpr ScreenRow kScreens[] = {
    {"Xga", {1024, 768}, true, 6020, 3950, 5280, 3880},
    {"Sxga", {1280, 1024}, true, 7940, 5870, 7200, 5800},
    {"Svga", {800, 600}, false, 4340, 2690, 3600, 2620},
    {"WideButLow", {1024, 600}, false, 6020, 2690, 5280, 2620},
    {"Xga864", {1152, 864}, true, 6980, 4670, 6240, 4600},
    {"OddWidthRoundsHalfToEven", {1025, 769}, true, 6028, 3958, 5288, 3888},
    {"TooSmallForEither", {200, 200}, false, 0, 0, 0, 0},
};

class StartScreenTest : public ::testing::TestWithParam<ScreenRow>
{ };

// The splash is placed by the launch, the main window by its load at 10000 ms. A width of 1025
// pixels gives (15375 - 3320) / 2 = 6027.5 for the splash, which goes to 6028. On the 200 x 200
// screen the same sum gives -160, and the position stops at 0.
TEST_P(StartScreenTest, MeasuresTheScreenAndCentresTheWindows)
{
    const ScreenRow& row = GetParam();
    StartupRig rig(row.screen);
    rig.script({});
    rig.launch();
    EXPECT_EQ(rig.services.screen, row.screen);
    EXPECT_EQ(rig.state.StartHeightPx, row.screen.heightPx);
    EXPECT_EQ(rig.form2.left().twips().value, row.splashLeft);
    EXPECT_EQ(rig.form2.top().twips().value, row.splashTop);

    rig.advanceTo(10000ms);
    EXPECT_EQ(rig.form1.left().twips().value, row.startLeft);
    EXPECT_EQ(rig.form1.top().twips().value, row.startTop);
    const int tableWidth = row.LargeLayout ? 984 : 760;
    EXPECT_EQ(rig.form1.table.FrameBoxes.width().pixels().value, tableWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartScreenTest, ::testing::ValuesIn(kScreens), [](const auto& info) {
        return std::string(info.param.name);
    });

// A refused unload returns false and leaves form2 loaded and visible. A close request must not end
// the program either.
TEST(StartupChainTest, PanelWindowRefusesToClose)
{
    StartupRig rig;
    rig.script({});
    rig.launch();
    EXPECT_FALSE(rig.form2.unload());
    EXPECT_TRUE(rig.form2.loaded());
    EXPECT_TRUE(rig.form2.visible());

    // The window system's close keystroke on the splash changes nothing either.
    rig.form2.requestClose();
    EXPECT_TRUE(rig.form2.visible());
    EXPECT_EQ(rig.services.programEnds, 0);
}

struct NotKeptRow
{
    const char* name;
    bool french;
    platform::DataFolderProblem::Kind kind;
    int error; // for a folder that cannot be used
    const char* text;
};

using enum platform::DataFolderProblem::Kind;

// The English reason matches the system's own text for EACCES, while EROFS and ENOSPC have French
// words. An error without such words falls back to its number, as ECHILD does with 10.
constexpr NotKeptRow kNotKept[] = {
    {"English",
        false,
        NoHomeFolder,
        0,
        "Statistics and settings will not be kept: there is no home folder."},
    {"French",
        true,
        NoHomeFolder,
        0,
        "Les statistiques et les réglages ne seront pas conservés : il n'y a pas de dossier "
        "personnel."},
    {"EnglishUnusableFolder",
        false,
        Unusable,
        EACCES,
        "Statistics and settings will not be kept: the data folder /data/corvandel-cribbage "
        "cannot be used (Permission denied)."},
    {"FrenchUnusableFolder",
        true,
        Unusable,
        EROFS,
        "Les statistiques et les réglages ne seront pas conservés : le dossier de données "
        "/data/corvandel-cribbage ne peut pas servir (disque en lecture seule)."},
    {"FrenchFullDisk",
        true,
        Unusable,
        ENOSPC,
        "Les statistiques et les réglages ne seront pas conservés : le dossier de données "
        "/data/corvandel-cribbage ne peut pas servir (disque plein)."},
    {"FrenchReasonWithoutWords",
        true,
        Unusable,
        ECHILD, // no folder or file call gives it
        "Les statistiques et les réglages ne seront pas conservés : le dossier de données "
        "/data/corvandel-cribbage ne peut pas servir (erreur système 10)."},
};

class DataFolderNoticeTest : public ::testing::TestWithParam<NotKeptRow>
{ };

// The path in the problem only appears in the notice. The record lies in the rig's own folder, and
// the notice takes its language from there. Once answered, the notice must not come back in the 95
// seconds that are played on from 25000 ms.
TEST_P(DataFolderNoticeTest, TellsThePlayerOnceOnScreenThatNothingIsKept)
{
    const NotKeptRow& row = GetParam();
    StartupRig rig;
    rig.machine.setDataFolderProblem({row.kind,
        "/data/corvandel-cribbage",
        std::error_code(row.error, std::generic_category())});
    engine::StatisticsRecord record;
    record.languageCode = engine::StatisticsRecord::languageCodeFor(row.french);
    ASSERT_TRUE(engine::writeStatisticsFile(rig.folder.path(), record));
    rig.startUp();

    // The cast gives null when no modal window is open as well as when it is of another kind, so
    // the assertion below covers both.
    auto* notice = dynamic_cast<forms::MessageBox*>(rig.desktop.modalWindow());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), row.text);
    EXPECT_TRUE(notice->visible());
    EXPECT_FALSE(rig.form1.receivesInput());

    ASSERT_TRUE(forms::click(notice->button(forms::MessageAnswer::Ok)));
    EXPECT_EQ(rig.desktop.modalWindow(), nullptr);
    EXPECT_TRUE(rig.form1.receivesInput());
    rig.advanceTo(120000ms);
    EXPECT_EQ(rig.desktop.modalWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DataFolderNoticeTest, ::testing::ValuesIn(kNotKept), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(StartupChainTest, DataFolderThatKeepsTheFilesIsNotMentioned)
{
    StartupRig rig;
    rig.startUp();
    EXPECT_EQ(rig.desktop.modalWindow(), nullptr);
    EXPECT_TRUE(rig.form1.receivesInput());
}

// The rig starts at 1024 x 768 and the screen shrinks at 30000 ms. Nothing reacts until the check
// at 60000 ms, which marks the change and adapts the layout once.
TEST(StartupChainTest, ScreenCheckAdaptsTheLayoutOnlyWhenTheScreenChanged)
{
    StartupRig rig;
    rig.startUp();
    rig.advanceTo(30000ms);
    EXPECT_EQ(rig.utilities.ScreenChanged, "");
    EXPECT_EQ(rig.services.resizes, 0);

    rig.setScreen({800, 600});
    rig.advanceTo(59999ms);
    EXPECT_EQ(rig.services.resizes, 0);
    rig.advanceTo(60000ms);
    EXPECT_EQ(rig.utilities.ScreenChanged, "Change");
    EXPECT_EQ(rig.services.resizes, 1);
}

TEST(StartupChainTest, SkinAlreadyDrawnIsNotDrawnAgain)
{
    StartupRig rig;
    rig.state.StartupSkinDone = "Done";
    rig.script({});
    rig.launch();
    rig.advanceTo(25000ms);
    EXPECT_EQ(rig.services.musicStarts, 0);
    EXPECT_EQ(rig.state.StartupState, "CribGameLoaded");
}

// The tenth tick's step normally sets this marker, so setting it beforehand makes the timer pass
// over the step that would have stopped it. The timer runs on to 10000 + 24 * 1500 = 46000 ms and
// leaves the counter at 16, as the normal ending does. The start panel has not grown, so the
// window stays low and disabled.
TEST(StartupChainTest, WithoutItsTickTenStepTheSetupTimerStopsAtItsTwentyFourthTick)
{
    StartupRig rig;
    rig.state.LoadingGameMarker = "LoadingGame";
    rig.script({});
    rig.launch();
    rig.advanceTo(10000ms + 23 * 1500ms);
    EXPECT_TRUE(rig.form1.start.TimerSetupz.running());
    EXPECT_EQ(rig.state.SetupTicks, 23);
    rig.advanceTo(10000ms + 24 * 1500ms);
    EXPECT_FALSE(rig.form1.start.TimerSetupz.running());
    EXPECT_EQ(rig.state.SetupTicks, 16);
    EXPECT_EQ(rig.form1.height().twips().value, 2775);
    EXPECT_FALSE(rig.form1.enabled());
}

TEST(StartupChainTest, SecondCopyQuitsAtTheFirstSetupTickWithoutTouchingTheDataFolder)
{
    StartupRig rig;
    rig.machine.setOtherCopyRunning(true);
    // The second copy takes just the splash draw. The other four belong to the settings, which it
    // does not restore, so they are not queued.
    rig.random.pushRoll(1, 17);
    rig.launch();

    // The first setup tick falls at 10000 + 1500 = 11500 ms. The marker is set before it, and the
    // tick itself ends the program.
    rig.advanceTo(11499ms);
    EXPECT_EQ(rig.state.SecondInstanceMarker, "Loading Twice");
    EXPECT_EQ(rig.services.programEnds, 0);
    rig.advanceTo(11500ms);
    EXPECT_EQ(rig.state.SecondInstanceMarker, "Unload");
    EXPECT_EQ(rig.services.programEnds, 1);
    EXPECT_FALSE(rig.form1.loaded());
    EXPECT_EQ(rig.services.restores, 0);
    // An empty folder shows that not even the empty statistics file of a first start was made.
    EXPECT_TRUE(std::filesystem::is_empty(rig.folder.path()));
}

} // namespace
} // namespace corvandel::shell

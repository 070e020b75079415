// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game's start on the virtual clock, from the launch to the enabled start window, in
// the language the statistics file keeps; and the start window painted in each language.

#include "app/App.h"
#include "engine/StatisticsFile.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

using testing::kStartWindowReady;

// The start sound and the faces of the four packs, as small stand-ins of the built-in ones.
void provideStartResources(testing::TestApp& game)
{
    game.resources().replace("KXBFRMZ", {'R', 'I', 'F', 'F', 'S', 'T'});
    QImage face(8, 12, QImage::Format_RGB32);
    face.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    face.save(&buffer, "PNG");
    const std::vector<unsigned char> bytes(png.begin(), png.end());
    for (const char* pack : {"DECKONE", "DECKTWO", "DECKTHREE", "DECKFOUR"}) {
        for (int card = 1; card <= 52; ++card) {
            game.resources().replace(pack + std::to_string(card), bytes);
        }
    }
}

void storeLanguage(const testing::TestApp& game, bool french)
{
    engine::StatisticsRecord record;
    record.languageCode = engine::StatisticsRecord::languageCodeFor(french);
    record.statistics.PlayerGamesWon = 3;
    ASSERT_TRUE(engine::writeStatisticsFile(game.dataFolder(), record));
}

struct StartLanguageRow
{
    const char* name;
    bool french;
    const char* title;
    const char* link;
    const char* rulesHeading;
};

constexpr StartLanguageRow kLanguages[] = {
    {"English", false, "Play Corvandel Cribbage Game", "Francais", "Warning !"},
    {"French", true, "Jouer au Rideror de Corvandel", "English", "Avertissement !"},
};

class AppStartupTest : public ::testing::TestWithParam<StartLanguageRow>
{ };

TEST_P(AppStartupTest, ShowsTheSplashThenTheStartWindowInTheStoredLanguage)
{
    const StartLanguageRow& row = GetParam();
    testing::TestApp game;
    provideStartResources(game);
    storeLanguage(game, row.french);
    game->start();
    EXPECT_TRUE(game->form2().visible());
    EXPECT_FALSE(game->form1().loaded());

    game.advance(kStartWindowReady);
    EXPECT_FALSE(game->form2().visible());
    EXPECT_TRUE(game->form1().visible());
    EXPECT_TRUE(game->form1().enabled());
    EXPECT_EQ(game->shell().LanguageIsFrench, row.french);
    EXPECT_EQ(game->startStatistics().statistics().PlayerGamesWon, 3);
    const windows::Form1Start& start = game->form1().start;
    EXPECT_EQ(start.LblPeriodTtl.caption(), row.title);
    EXPECT_EQ(start.LblTranslate.caption(), row.link);
    EXPECT_EQ(start.LblWarning.caption(), row.rulesHeading);
    EXPECT_FALSE(game->shell().CardPackName.empty());
    EXPECT_EQ(game->picturesState().LoadedPackName, game->shell().CardPackName);
    EXPECT_EQ(game.soundNamesPlayed(), std::vector<std::string> {"KXBFRMZ"});

    // The start window as the player sees it, for people to look at.
    const QImage painted = forms::paintWindow(game->form1());
    EXPECT_EQ(painted.width(), 320);
    EXPECT_EQ(painted.height(), 251);
    EXPECT_TRUE(painted.save(QString::fromStdString(
        testing::testOutputPath(std::string("start-window-") + row.name + ".png"))));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AppStartupTest, ::testing::ValuesIn(kLanguages), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(AppStartupTest, SplashPaintsWhileTheGameLoads)
{
    testing::TestApp game;
    game->start();
    const QImage painted = forms::paintWindow(game->form2());
    // 3320 x 3620 twips, to the nearest pixel.
    EXPECT_EQ(painted.width(), 221);
    EXPECT_EQ(painted.height(), 241);
    EXPECT_TRUE(painted.save(QString::fromStdString(testing::testOutputPath("splash.png"))));
}

TEST(AppStartupTest, AgreeingAndPlayTurnTheStartWindowIntoTheGameWindow)
{
    testing::TestApp game;
    game->start();
    game.advance(kStartWindowReady);
    ASSERT_TRUE(forms::click(game->form1().start.Option1Agree));
    EXPECT_EQ(game->layout().state().MainWindowMode, "Agree");
    ASSERT_TRUE(forms::click(game->form1().start.LblLtsPlay));
    EXPECT_EQ(game->layout().state().MainWindowMode, "Play");
    EXPECT_EQ(game->form1().width().pixels().value, 1024);
}

TEST(AppStartupTest, ScreenCheckLaysTheWindowsOutForAChangedScreen)
{
    testing::TestApp game;
    game->start();
    game.advance(kStartWindowReady);
    EXPECT_TRUE(game->layout().state().LargeLayout);
    game.machine().setScreenSize({800, 600});
    game.advance(30000ms - kStartWindowReady);
    EXPECT_EQ(game->layout().state().ScreenHeightPx.value, 600);
    EXPECT_FALSE(game->layout().state().LargeLayout);
    EXPECT_EQ(game->utilities().ScreenChanged, "");
}

TEST(AppStartupTest, DisagreeingEndsTheProgram)
{
    testing::TestApp game;
    int quits = 0;
    game->setOnQuit([&] { ++quits; });
    game->start();
    game.advance(kStartWindowReady);
    ASSERT_TRUE(forms::click(game->form1().start.Option2Disagree));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(game->quitRequested());
    EXPECT_FALSE(game->form1().loaded());
    EXPECT_FALSE(game->form2().loaded());
}

} // namespace
} // namespace corvandel::app

// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game's start on the virtual clock, from the launch to the enabled start window, in
// the language the statistics file keeps; and the start window painted in each language.

#include "app/App.h"
#include "engine/StatisticsFile.h"
#include "forms/Input.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/TextWrap.h"
#include "forms/WindowPainter.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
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

// A line of `container` drawn across `inked` (window pixels), with its thickness.
bool crossedByALine(const forms::Container& container, const QRect& inked)
{
    for (const forms::Control* control : container.children()) {
        const auto* line = dynamic_cast<const forms::Line*>(control);
        if (line == nullptr || !line->visible()) {
            continue;
        }
        const QRect drawn = line->areaInWindow().adjusted(1, 1, -1, -1);
        if (drawn.intersects(inked)) {
            return true;
        }
    }
    return false;
}

// The labels of a window that show less than their text: lines beyond the label's height or
// width, or a line that reaches past the inside of the window, frame or picture box that holds
// it (its edge or border cuts the text). `inside` is the container's inside, in window pixels.
std::vector<std::string> clippedLabels(const forms::Container& container, const QRect& inside)
{
    std::vector<std::string> clipped;
    for (const forms::Control* control : container.children()) {
        if (!control->visible()) {
            continue;
        }
        const forms::Point at = control->positionInWindow();
        const QRect area(at.x.pixels().value,
            at.y.pixels().value,
            control->width().pixels().value,
            control->height().pixels().value);
        if (const auto* inner = dynamic_cast<const forms::Container*>(control)) {
            const int border = inner->clientOrigin().x.pixels().value;
            const auto innerClipped =
                clippedLabels(*inner, area.adjusted(border, 0, -border, 0) & inside);
            clipped.insert(clipped.end(), innerClipped.begin(), innerClipped.end());
        }
        const auto* label = dynamic_cast<const forms::Label*>(control);
        if (label == nullptr || label->caption().empty()) {
            continue;
        }
        const QFontMetrics metrics(forms::toQFont(label->font()));
        const QRect text = label->textArea(area);
        const QString caption = QString::fromStdString(label->caption());
        const bool wraps = label->wordWrap() || !label->autoSize();
        const QStringList lines =
            wraps ? forms::wrapText(caption, metrics, text.width()) : caption.split(QChar(u'\n'));
        int widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        // Where the widest line lies across the inside of the container.
        const int textLeft = label->alignment() == forms::Alignment::Left ? text.left()
            : label->alignment() == forms::Alignment::Right
            ? text.left() + text.width() - widest
            : text.left() + (text.width() - widest) / 2;
        const QRect inked(
            textLeft, text.top(), widest, static_cast<int>(lines.size()) * metrics.height());
        const bool fits = inked.height() <= text.height() && widest <= text.width()
            && textLeft >= inside.left() && inked.right() < inside.left() + inside.width()
            && !crossedByALine(container, inked);
        if (!fits) {
            clipped.push_back(label->name() + ": " + label->caption());
        }
    }
    return clipped;
}

// The inside of a window, in its own pixels.
QRect insideOf(const forms::Window& window)
{
    return QRect(0, 0, window.width().pixels().value, window.height().pixels().value);
}

TEST_P(AppStartupTest, NoTextOfTheSplashOrTheStartWindowIsClipped)
{
    const StartLanguageRow& row = GetParam();
    testing::TestApp game;
    provideStartResources(game);
    storeLanguage(game, row.french);
    game->start();
    // The captions of the stored language reach the splash as the main window loads.
    game.advance(15000ms);
    ASSERT_TRUE(game->form2().visible());
    EXPECT_EQ(clippedLabels(game->form2(), insideOf(game->form2())), std::vector<std::string> {});
    EXPECT_TRUE(forms::paintWindow(game->form2())
                    .save(QString::fromStdString(
                        testing::testOutputPath(std::string("splash-") + row.name + ".png"))));

    game.advance(kStartWindowReady - 15000ms);
    ASSERT_TRUE(game->form1().visible());
    EXPECT_EQ(clippedLabels(game->form1(), insideOf(game->form1())), std::vector<std::string> {});
}

// The splash's title and rights notice lie on its foreground picture: no line of the picture
// crosses the band of either text, in any of its seventeen colours; the band shows the card's deep
// field alone, which the light texts read on.
TEST(AppStartupTest, NoLineOfTheSplashPictureCrossesItsTitleOrItsRightsNotice)
{
    for (int variant = 1; variant <= 17; ++variant) {
        testing::TestApp game;
        game.random().pushRoll(variant, 17);
        game->start();
        const windows::Form2About& about = game->form2().about;
        ASSERT_TRUE(about.ImgNow.picture()) << variant;
        const QRect picture = about.ImgNow.areaInWindow().adjusted(1, 1, -1, -1);
        const QImage shown = about.ImgNow.picture()->image().scaled(
            picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const forms::Label* text : {&about.Label30, &about.Label34}) {
            const QRect band = text->areaInWindow().adjusted(1, 1, -1, -1).intersected(picture);
            // The middle half of the band's width, where the text lies.
            const QRect middle(
                band.left() + band.width() / 4, band.top(), band.width() / 2, band.height());
            int lightest = 0;
            for (int y = middle.top(); y <= middle.bottom(); ++y) {
                for (int x = middle.left(); x <= middle.right(); ++x) {
                    lightest = std::max(lightest,
                        shown.pixelColor(x - picture.left(), y - picture.top()).lightness());
                }
            }
            EXPECT_LT(lightest, 60) << text->name() << " crossed in variant " << variant;
        }
    }
}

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

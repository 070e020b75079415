// SPDX-License-Identifier: GPL-3.0-or-later
// The deck the player cuts from, painted as the player sees it in every colour set, with the set's
// card back and with the player's own picture as back: wherever the highlight jumps, in the cut for
// the deal as in the start card's, it lies on the fan's cards, and the fan and the deck card behind
// it show one back, the one in use. Each cut is left under the build folder for people to look at:
// "cut-Green-own-back.png", "start-cut-Purple-own-back.png".

#include "app/App.h"
#include "app/testing/TablePlay.h"
#include "app/testing/TextReader.h"
#include "pictures/CribPileDrawing.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

struct CutCase
{
    pictures::ColourSet set;
    bool ownBack;
};

std::vector<CutCase> cutCases()
{
    std::vector<CutCase> cases;
    for (const pictures::ColourSet set : pictures::kColourSets) {
        cases.push_back({set, false});
        cases.push_back({set, true});
    }
    return cases;
}

std::string caseName(const CutCase& row)
{
    return std::string(pictures::colourSetWord(row.set))
        + (row.ownBack ? "-own-back" : "-set-back");
}

std::string testName(const CutCase& row)
{
    std::string name = caseName(row);
    std::erase(name, '-');
    return name;
}

// The mean difference of the colour channels of `painted` from `expected` over the pixels where
// `where` holds, both images placed at the same origin; -1 when no pixel counts.
template <typename Where>
double meanDifference(const QImage& painted, QPoint origin, const QImage& expected, Where where)
{
    long total = 0;
    long pixels = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (!where(x, y)) {
                continue;
            }
            const QColor a = painted.pixelColor(origin + QPoint(x, y));
            const QColor b = expected.pixelColor(x, y);
            total += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                + std::abs(a.blue() - b.blue());
            ++pixels;
        }
    }
    return pixels == 0 ? -1 : static_cast<double>(total) / (3.0 * static_cast<double>(pixels));
}

// Two colours alike but for the rounding of a stretched picture.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b))
        < 96;
}

// A picture as a stretched image shows it in `rect`.
QImage asShownIn(const forms::PicturePtr& picture, QRect rect)
{
    return picture->image()
        .scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

class CutFanTest : public ::testing::TestWithParam<CutCase>
{
protected:
    void SetUp() override
    {
        const std::filesystem::path home = game.dataFolder() / "home";
        std::filesystem::create_directories(home);
        game.machine().setHomeFolder(home);
        // Warm stripes, far from every set's back.
        QImage picture(120, 170, QImage::Format_RGB32);
        QPainter painter(&picture);
        for (int y = 0; y < 170; y += 20) {
            painter.fillRect(0, y, 120, 10, QColor(230, 120, 30));
            painter.fillRect(0, y + 10, 120, 10, QColor(250, 220, 60));
        }
        painter.end();
        ASSERT_TRUE(picture.save(QString::fromStdString((home / "stripes.png").string()), "PNG"));

        testing::launchInColourSet(game, GetParam().set, pictures::SkinVariantPicks {1, 1, 1, 1});
        ASSERT_TRUE(forms::click(game->form1().start.Option1Agree));
        ASSERT_TRUE(forms::click(game->form1().start.LblLtsPlay));
        if (GetParam().ownBack) {
            chooseOwnBack();
        }
        testing::beginFromThePanel(game, 1);
        const engine::EngineState& s = game->engine();
        for (auto waited = 0ms; waited < 30s && !(s.CuttingForDeal && s.ComputerCutDone);
             waited += testing::kStep) {
            game.advance(testing::kStep);
        }
        ASSERT_TRUE(s.CuttingForDeal && s.ComputerCutDone) << "the player's cut never came";
    }

    void chooseOwnBack()
    {
        windows::Form1Options& options = game->form1().options;
        ASSERT_TRUE(forms::click(options.LblMainOps));
        ASSERT_TRUE(forms::click(options.LblBoardColor));
        windows::Form2& panel = game->form2();
        ASSERT_TRUE(forms::click(panel.chooser.LblBcksChx[0]));
        ASSERT_EQ(panel.chooser.File1.items(), std::vector<std::string> {"stripes.png"});
        panel.chooser.File1.setListIndex(0);
        ASSERT_TRUE(forms::click(panel.chooser.LblPickFile));
        ASSERT_TRUE(forms::click(panel.chooser.ImgHidePuzz));
    }

    // Follows the highlight for up to 160 ticks of its timer while the cut lasts (expecting it at
    // `leastPlaces` places at least), paints the cut as
    // `picture`, and expects the fan's cards under the whole square at every place it took: with
    // the square away, the painted pixels there are the fan's own opaque ones.
    void expectTheHighlightOnTheCards(
        const std::string& picture, std::size_t leastPlaces, const std::function<bool()>& cutting)
    {
        windows::Form1Table& table = game->form1().table;
        std::set<std::tuple<int, int, int, int>> places;
        for (int tick = 0; tick < 160 && cutting(); ++tick) {
            if (table.ShapeCutCards.shown()) {
                const QRect r = table.ShapeCutCards.rectInWindow();
                places.emplace(r.left(), r.top(), r.width(), r.height());
            }
            game.advance(250ms);
        }
        ASSERT_GE(places.size(), leastPlaces) << "the highlight hardly moved";
        ASSERT_TRUE(table.ShapeCutCards.shown());

        const QImage shown = forms::paintWindow(game->form1());
        EXPECT_TRUE(shown.save(QString::fromStdString(testing::testOutputPath(picture))));
        const QRect square = table.ShapeCutCards.rectInWindow();
        const forms::Colour colour = table.ShapeCutCards.fillColor();
        EXPECT_EQ(shown.pixelColor(square.center()), QColor(colour.red, colour.green, colour.blue))
            << "no solid highlight painted";

        table.ShapeCutCards.setVisible(false);
        const QImage painted = forms::paintWindow(game->form1());
        const QRect fanRect = table.ImgCutCards.rectInWindow();
        const QImage fan = asShownIn(table.ImgCutCards.picture(), fanRect);
        for (const auto& [left, top, width, height] : places) {
            int offCards = 0;
            for (int y = top; y < top + height; ++y) {
                for (int x = left; x < left + width; ++x) {
                    const QPoint at = QPoint(x, y) - fanRect.topLeft();
                    const bool onCard = fan.rect().contains(at) && fan.pixelColor(at).alpha() == 255
                        && near(painted.pixel(x, y), fan.pixel(at));
                    offCards += onCard ? 0 : 1;
                }
            }
            EXPECT_EQ(offCards, 0)
                << "the highlight at " << left << "," << top << " lies off the cards";
        }
    }

    testing::TestApp game;
};

// The highlight jumps for the player until he cuts: at every place it takes, the fan's cards
// lie under the whole of it.
TEST_P(CutFanTest, TheHighlightLiesOnTheFansCardsWhereverItJumps)
{
    const engine::EngineState& s = game->engine();
    expectTheHighlightOnTheCards(
        "cut-" + caseName(GetParam()) + ".png", 30, [&s] { return s.CuttingForDeal; });
}

// The start card's cut takes the same fan with spots of its own.
class StartCardCutFanTest : public CutFanTest
{ };

TEST_P(StartCardCutFanTest, TheHighlightLiesOnTheFansCardsWhereverItJumps)
{
    const engine::EngineState& s = game->engine();
    // The player's own cut, on the computer's deal, lets the highlight run until he clicks.
    const auto playersCut = [&s] {
        return s.CuttingStartCard && s.StartCardCutState == engine::StartCardCutState::Playerdo;
    };
    for (auto played = 0ms; played < 30min && !playersCut(); played += testing::kStep) {
        if (!testing::playerActs(game)) {
            game.advance(testing::kStep);
        }
    }
    ASSERT_TRUE(playersCut()) << "the player's cut for the start card never came";
    expectTheHighlightOnTheCards("start-cut-" + caseName(GetParam()) + ".png", 20, playersCut);
}

// The fan is drawn from the back in use, and so is the deck card that shows around it.
TEST_P(CutFanTest, TheFanAndTheDeckBehindShowTheBackInUse)
{
    windows::Form1& form1 = game->form1();
    windows::Form1Table& table = form1.table;
    const int inUse = GetParam().ownBack ? 0 : game->skin().state().CardBackIndex;
    const int other = GetParam().ownBack ? game->skin().state().CardBackIndex : 0;
    const forms::PicturePtr back = form1.options.imgCardBack[inUse].picture();
    const forms::PicturePtr otherBack = form1.options.imgCardBack[other].picture();
    ASSERT_TRUE(back);
    ASSERT_TRUE(otherBack);

    table.ShapeCutCards.setVisible(false);
    const QImage painted = forms::paintWindow(form1);
    const QRect fanRect = table.ImgCutCards.rectInWindow();
    const QImage fan = asShownIn(table.ImgCutCards.picture(), fanRect);
    const auto fanOf = [&fanRect](const forms::PicturePtr& picture) {
        return asShownIn(pictures::drawFannedDeck(*picture), fanRect);
    };
    const QImage expectedFan = fanOf(back);
    const QImage otherFan = fanOf(otherBack);
    const auto onCards = [&](int x, int y) {
        return fan.pixelColor(x, y).alpha() == 255 && expectedFan.pixelColor(x, y).alpha() == 255
            && otherFan.pixelColor(x, y).alpha() == 255;
    };
    const double fanFromBack = meanDifference(painted, fanRect.topLeft(), expectedFan, onCards);
    const double fanFromOther = meanDifference(painted, fanRect.topLeft(), otherFan, onCards);
    EXPECT_GE(fanFromBack, 0);
    EXPECT_LT(fanFromBack, 12) << "the fan is not made of the back in use";
    EXPECT_GT(fanFromOther, 2 * fanFromBack + 10) << "the check cannot tell the backs apart";

    // The deck card behind the fan, where the fan leaves it seen.
    ASSERT_TRUE(table.imgDeckBackCrib.shown());
    EXPECT_EQ(table.imgDeckBackCrib.picture(), back);
    const QRect deckRect = table.imgDeckBackCrib.rectInWindow();
    const QImage deck = asShownIn(back, deckRect);
    const auto seenAroundTheFan = [&](int x, int y) {
        const QPoint at = deckRect.topLeft() + QPoint(x, y) - fanRect.topLeft();
        return deck.pixelColor(x, y).alpha() == 255
            && (!fan.rect().contains(at) || fan.pixelColor(at).alpha() == 0);
    };
    const double deckFromBack = meanDifference(painted, deckRect.topLeft(), deck, seenAroundTheFan);
    EXPECT_GE(deckFromBack, 0);
    EXPECT_LT(deckFromBack, 12) << "the deck card behind the fan shows another back";
}

INSTANTIATE_TEST_SUITE_P(Sets, CutFanTest, ::testing::ValuesIn(cutCases()), [](const auto& info) {
    return testName(info.param);
});

INSTANTIATE_TEST_SUITE_P(Sets,
    StartCardCutFanTest,
    ::testing::Values(
        CutCase {pictures::ColourSet::Green, false}, CutCase {pictures::ColourSet::Purple, true}),
    [](const auto& info) { return testName(info.param); });

} // namespace
} // namespace corvandel::app

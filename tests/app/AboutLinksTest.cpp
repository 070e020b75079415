// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's three links sit on their buttons, on the splash and in the box the menu opens,
// in every colour set and both languages: every pixel of a caption's ink lies on its button's
// face, and the caption reads against each pixel of the face under it, the button's gloss and rim
// included, not only against their median.

#include "app/App.h"
#include "app/testing/StartupSkinScript.h"
#include "engine/StatisticsFile.h"
#include "forms/Contrast.h"
#include "forms/Image.h"
#include "forms/Input.h"
#include "forms/Label.h"
#include "pictures/ColourSet.h"
#include "support/TestApp.h"
#include "support/TextGround.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using pictures::ColourSet;

// One test case: a colour set and a language. The name generator at the end and PrintTo both read
// it, the first for the test's name and the second for the text of a failure.
struct LinkRow
{
    ColourSet set;
    bool french;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in LinkRow's namespace.
// Without it a failure would print the row as raw bytes.
void PrintTo(const LinkRow& row, std::ostream* out)
{
    *out << pictures::colourSetWord(row.set) << (row.french ? " in French" : " in English");
}

// The full cross product, English before French within each set, so a colour set added to
// kColourSets gets its two rows without a change here.
std::vector<LinkRow> setsAndLanguages()
{
    std::vector<LinkRow> rows;
    for (const ColourSet set : pictures::kColourSets) {
        for (const bool french : {false, true}) {
            rows.push_back({set, french});
        }
    }
    return rows;
}

class AboutLinksTest : public ::testing::TestWithParam<LinkRow>
{ };

// Each link's caption over its button as the window shows them now.
void expectLinksOnTheirButtons(windows::Form2About& about, const std::string& where)
{
    // Each caption is paired with the picture it has to lie on. A link missing from this list goes
    // unchecked.
    const std::vector<std::pair<forms::Label*, const forms::Image*>> links {
        {&about.LabelGetVer, &about.ImgUpdater},
        {&about.LblWebsitehome, &about.ImgUpdater2},
        {&about.LblSupport, &about.ImgUpdater3},
    };
    for (const auto& [link, button] : links) {
        const std::string name = where + ", " + link->name();
        // A fatal assertion here leaves only this helper: the links after it are skipped, but the
        // calling test carries on with its next step.
        const std::optional<TextGround> text = textGround(*link);
        ASSERT_TRUE(text) << name << " shows no caption";
        ASSERT_TRUE(button->picture()) << name;
        const QRect place = button->rectInWindow();
        // The picture is brought to the button's size in the window, so one face pixel stands for
        // one window pixel. With the button at (10, 20), the ink pixel (13, 25) is looked up at
        // (3, 5) of the face.
        const QImage face = button->picture()->image().scaled(
            place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int offTheFace = 0;
        // 21 is the highest contrast ratio there is, black on white, so the first pixel measured
        // can only keep or lower it.
        double weakest = 21.0;
        for (int y = text->box.top(); y <= text->box.bottom(); ++y) {
            for (int x = text->box.left(); x <= text->box.right(); ++x) {
                const QPoint at = QPoint(x, y) - place.topLeft();
                // The bounds are tested first because a pixel outside the image cannot be read. A
                // partly transparent pixel counts as off the face too, since whatever lies behind
                // the button would show through it.
                if (!face.rect().contains(at) || qAlpha(face.pixel(at)) < 255) {
                    ++offTheFace;
                    continue;
                }
                const QRgb pixel = face.pixel(at);
                weakest = std::min(weakest,
                    forms::contrastRatio(
                        text->text, forms::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel))));
            }
        }
        EXPECT_EQ(offTheFace, 0) << name << ": of its ink's box at " << text->box.x() << ","
                                 << text->box.y() << " " << text->box.width() << "x"
                                 << text->box.height() << ", pixels off its button at " << place.x()
                                 << "," << place.y() << " " << place.width() << "x"
                                 << place.height();
        EXPECT_GE(weakest, forms::neededContrast(text->font))
            << name << " against the lightest pixel of its button under it";
    }
}

TEST_P(AboutLinksTest, CaptionsLieWhollyOnTheirButtonsAndRead)
{
    const LinkRow& row = GetParam();
    TestApp game;
    engine::StatisticsRecord record;
    record.languageCode = engine::StatisticsRecord::languageCodeFor(row.french);
    // The language has to be on disk before start(), which is what the first check's captions
    // depend on.
    ASSERT_TRUE(engine::writeStatisticsFile(game.dataFolder(), record));
    game->start();
    windows::Form2About& about = game->form2().about;
    game.advance(kBeforeStartupSkin);
    expectLinksOnTheirButtons(about, "splash in its language");
    pictures::SkinVariantPicks picks;
    // The variants are fixed so that the rows differ in colour set and language alone.
    picks.BarVariant = 1;
    picks.ButtonVariant = 1;
    picks.TubeVariant = 1;
    picks.VelourVariant = 1;
    scriptStartupSkin(game, row.set, picks);
    // advance() takes a span, while both constants count from the launch, hence the difference.
    game.advance(kSplashLastShown - kBeforeStartupSkin);
    ASSERT_TRUE(about.FrameAbout.shown());
    expectLinksOnTheirButtons(about, "splash in the start-up skin");

    game.advance(kStartWindowReady - kSplashLastShown);
    windows::Form1& form1 = game->form1();
    ASSERT_TRUE(forms::click(form1.start.Option1Agree));
    ASSERT_TRUE(forms::click(form1.start.LblLtsPlay));
    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    ASSERT_TRUE(forms::click(form1.options.LblAboutPix));
    ASSERT_TRUE(about.FrameAbout.shown());
    expectLinksOnTheirButtons(about, "about box");
}

// GoogleTest allows only letters, digits and underscores in these names, so the language is joined
// on without the space that PrintTo writes.
INSTANTIATE_TEST_SUITE_P(
    SetLanguage, AboutLinksTest, ::testing::ValuesIn(setsAndLanguages()), [](const auto& info) {
        return std::string(pictures::colourSetWord(info.param.set))
            + (info.param.french ? "French" : "English");
    });

} // namespace
} // namespace corvandel::testing

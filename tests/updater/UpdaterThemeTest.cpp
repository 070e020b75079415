// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/UpdaterTheme.h"

#include "UpdaterRig.h"
#include "forms/Contrast.h"
#include "forms/Input.h"
#include "support/ColourChecks.h"
#include "support/FakeDownload.h"
#include "support/FakePageText.h"
#include "support/TextGround.h"

#include <QImage>
#include <gtest/gtest.h>

namespace corvandel::updater {
namespace {

using testing::plainPicture;
using testing::TextGround;
using testing::textGround;
using testing::UpdaterRig;

// Pale colours, each reading at seven to one or more on the rig's dark backdrops where the rules
// give them, so that the rules' choices show as they are.
constexpr forms::Colour kText = forms::rgb(255, 255, 201);
// The six skin colours differ from one another and from white, so a label's colour tells which
// field of the skin it was taken from.
constexpr forms::Colour kAccent = forms::rgb(255, 202, 255);
constexpr forms::Colour kPanel = forms::rgb(203, 255, 255);
constexpr forms::Colour kTubeFrame = forms::rgb(240, 240, 240);
constexpr forms::Colour kStats = forms::rgb(255, 230, 204);
constexpr forms::Colour kTitle = forms::rgb(240, 230, 200);

// The updater opened over the game window, with a skin the test sets; the dice of the look are
// scripted before the sound's die of the opening.
class UpdaterThemeTest : public ::testing::Test
{
protected:
    UpdaterThemeTest()
    {
        rig.form1.show();
        // The fields are filled by position: colour set, tube variant 2, button variant 3, tube
        // and velour names, then six colours. Those six share one type, so two of them in the
        // wrong order would still compile. Tests change single fields before they open the window.
        rig.look.skin = {"Pink",
            2,
            3,
            "TUBEPINK",
            "BCKPINK2",
            kText,
            kAccent,
            kPanel,
            kTubeFrame,
            kStats,
            kTitle};
    }

    // The window shows the tubes behind a glass of their own hue, as even as the plain tubes
    // themselves: no plate lies under any text, shown or not. Bright tubes are darkened to the
    // glass's depth; deep ones show as they are.
    static void expectBehindGlass(const forms::PicturePtr& shown, const forms::PicturePtr& tubes)
    {
        // A failed ASSERT leaves this helper only, and the calling test goes on with its next
        // line. It guards the dereference below.
        ASSERT_NE(shown, nullptr);
        // Compares the pointers: the glass must be a new picture, not the tubes' own one handed
        // through.
        EXPECT_NE(shown, tubes);
        const QImage& image = shown->image();
        const QImage& original = tubes->image();
        ASSERT_EQ(image.size(), original.size());
        // One pixel can stand for the whole picture: the tubes are plain, and the loop below
        // checks that the glass is just as even.
        const QColor tube(original.pixel(0, 0));
        const QColor glass(image.pixel(0, 0));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ASSERT_EQ(image.pixel(x, y), glass.rgb()) << x << "," << y;
            }
        }
        EXPECT_EQ(glass.hue(), tube.hue());
        EXPECT_LE(glass.value(), tube.value());
        const double luminance =
            forms::relativeLuminance(forms::rgb(glass.red(), glass.green(), glass.blue()));
        // By the usual contrast formula, white on a ground of luminance 0.05 reads at 1.05 / 0.10
        // = 10.5 to one, and text needs a luminance of 0.65 to reach seven to one there.
        EXPECT_LE(luminance, 0.05);
        // Tubes at or below that limit already must come through with their exact colour; for
        // brighter ones hue, value and luminance are checked instead.
        if (forms::relativeLuminance(forms::rgb(tube.red(), tube.green(), tube.blue())) <= 0.05) {
            EXPECT_EQ(glass, tube);
        }
    }

    // Every text of the window but the title and the button.
    std::vector<forms::Colour> textColours() const
    {
        // The expected lists repeat one colour, so these comparisons demand that all the labels
        // agree, and the order of the labels does not matter.
        std::vector<forms::Colour> colours;
        for (const forms::Label* label : {&form.LblCIV,
                 &form.LblADV,
                 &form.LabelX1,
                 &form.LabelX2,
                 &form.LabelX3,
                 &form.LabelX6,
                 &form.LabelEtat1,
                 &form.LabelEtat2}) {
            colours.push_back(label->foreColor());
        }
        return colours;
    }
    static std::vector<forms::Colour> all(forms::Colour colour)
    {
        // The 8 is the number of labels in textColours(). A label added there needs this count
        // raised, or the comparisons fail on size alone.
        return std::vector<forms::Colour>(8, colour);
    }

    // The order of these members matters: the rig is built from the two fakes and form refers into
    // the rig. Being destroyed in reverse order, the fakes outlast the rig.
    testing::FakePageText pages;
    testing::FakeDownload download;
    UpdaterRig rig {pages, download};
    windows::frmUpdate& form = rig.form;
};

TEST_F(UpdaterThemeTest, SkinOfTheGameWindowIsCopied)
{
    windows::Form1& form1 = rig.form1;
    // Four different pictures, set before the opening that reads them. The checks compare
    // pointers, so a picture that lands in the wrong place shows up.
    form1.layout.ImgIcoTtl2.setPicture(plainPicture(Qt::red));
    form1.layout.ImgXoutA.setPicture(plainPicture(Qt::green));
    form1.start.ImgBottom.setPicture(plainPicture(Qt::darkBlue));
    form1.options.ImgBegin.setPicture(plainPicture(Qt::yellow));

    form1.layout.ShapeFramePlyr.setBorderColor(forms::rgb(50, 60, 70));
    // Dark text on the yellow button picture reads at over twelve to one, so it can be expected
    // back unchanged.
    form1.options.LblBegin.setForeColor(forms::rgb(40, 45, 50));

    rig.open();

    EXPECT_EQ(form.ImgRedPyer.picture(), form1.layout.ImgIcoTtl2.picture());
    EXPECT_EQ(form.ImgCloseWndw.picture(), form1.layout.ImgXoutA.picture());
    EXPECT_EQ(form.ImgTop.picture(), form1.start.ImgBottom.picture());
    EXPECT_EQ(form.ImgUpdater.picture(), form1.options.ImgBegin.picture());
    EXPECT_EQ(form.LblPeriodTtl.foreColor(), kTitle);
    EXPECT_EQ(form.LblUpdater.foreColor(), forms::rgb(40, 45, 50));
    for (const forms::Line* line :
        {&form.Line1, &form.Line2, &form.Line3, &form.Line4, &form.Line5}) {
        EXPECT_EQ(line->borderColor(), forms::rgb(50, 60, 70));
    }
}

TEST_F(UpdaterThemeTest, MarbleShowsTheColourSetsScoreBoardBackdropOverTheMainPanelOnly)
{
    // The rolls are scripted in the order the opening asks for them, each with its number of
    // faces: the six-sided one picks the kind, here 5 for marble, the four-sided one follows, and
    // the twenty-sided one draws the Pink suit. They match the arguments of chooseBackdrop.
    rig.random.pushRoll(5, 6);
    rig.random.pushRoll(1, 4);
    rig.random.pushRoll(1, 20);

    rig.open();

    EXPECT_EQ(form.ImgRedPyer.tag(), "Marble");
    // The whole list is compared, so the marble must be asked for exactly once, under a name that
    // ends with the colour set.
    EXPECT_EQ(rig.look.marbleRequests, std::vector<std::string> {"SCRBCKPINK"});
    EXPECT_EQ(form.ImgBack.picture(), rig.look.marble);
    // Checked first because a missing picture would also differ from the marble and let the next
    // line pass.
    ASSERT_NE(form.ImgBack1.picture(), nullptr);
    EXPECT_NE(form.ImgBack1.picture(), rig.look.marble) << "the download panel keeps the design";
    EXPECT_EQ(textColours(), all(kStats));
}

TEST_F(UpdaterThemeTest, WhiteVelourGivesEveryTextTheTubeFrameColour)
{
    rig.look.skin.CurrentColourSet = "White";
    rig.look.skin.velourName = "BCKWHT2";
    rig.random.pushRoll(3, 6);
    rig.random.pushRoll(4, 4);
    // A velour opening takes one more four-sided roll than a marble one, the number that
    // velourTextColour gets as its last argument.
    rig.random.pushRoll(2, 4);

    rig.open();

    EXPECT_EQ(form.ImgRedPyer.tag(), "Velour");
    EXPECT_EQ(form.ImgBack.picture(), rig.look.velour);
    // Velour lies under both panels, unlike marble, which leaves the download panel as it is.
    EXPECT_EQ(form.ImgBack1.picture(), rig.look.velour);
    EXPECT_EQ(textColours(), all(kTubeFrame));
}

TEST_F(UpdaterThemeTest, PinkVelourTakesTheColourOfItsDraw)
{
    // With the fixture's BCKPINK2 and button 3 this is the table's row
    // Pink2HighDrawButtonThreePanel, seen through the window.
    rig.random.pushRoll(4, 6);
    rig.random.pushRoll(1, 4);
    rig.random.pushRoll(4, 4); // f: a high draw with button 3 gives the panel colour
    rig.open();
    EXPECT_EQ(textColours(), all(kPanel));
}

TEST_F(UpdaterThemeTest, TubesTakeTheHorizontalOrVerticalBackground)
{
    // Tube 4 avoids the rule that makes the text white for Pink tubes 1 to 3 with button 3, so the
    // accent colour shows.
    rig.look.skin.TubeVariant = 4;
    rig.random.pushRoll(2, 6);
    rig.random.pushRoll(2, 4);
    rig.open();
    EXPECT_EQ(form.ImgRedPyer.tag(), "Tubes");
    expectBehindGlass(form.ImgBack.picture(), rig.look.tubesHorizontal);
    // Both panels share one glass picture; it is not made twice.
    EXPECT_EQ(form.ImgBack1.picture(), form.ImgBack.picture());
    EXPECT_EQ(textColours(), all(kAccent));
    // The window is closed between openings, so that the next one takes new rolls and reads the
    // changed skin.
    ASSERT_TRUE(forms::click(form.ImgCloseWndw));

    rig.random.pushRoll(1, 6);
    rig.random.pushRoll(3, 4);
    rig.open();
    expectBehindGlass(form.ImgBack.picture(), rig.look.tubesVertical);
    EXPECT_EQ(form.ImgBack1.picture(), form.ImgBack.picture());
    ASSERT_TRUE(forms::click(form.ImgCloseWndw));

    rig.look.skin.TubeVariant = 3; // a pink tube of 1 to 3 with button 3 reads in white
    rig.random.pushRoll(1, 6);
    rig.random.pushRoll(1, 4);
    rig.open();
    EXPECT_EQ(textColours(), all(forms::colours::kWhite));
}

TEST_F(UpdaterThemeTest, BlueTubeTwoWithButtonFourTurnsTitleAndButtonWhite)
{
    // Tube 2 with button 4 on TUBEBLU2 is the one table row that also sets whiteTitleAndButton.
    rig.look.skin = {
        "Blue", 2, 4, "TUBEBLU2", "BCKBLU1", kText, kAccent, kPanel, kTubeFrame, kStats, kTitle};
    // A dark title bar and button, on which white reads.
    rig.form1.start.ImgBottom.setPicture(plainPicture(Qt::darkBlue));
    rig.form1.options.ImgBegin.setPicture(plainPicture(Qt::darkBlue));
    rig.random.pushRoll(1, 6);
    rig.random.pushRoll(1, 4);
    rig.open();
    EXPECT_EQ(textColours(), all(forms::colours::kWhite));
    // Without that flag the title would show kTitle, which is not white.
    EXPECT_EQ(form.LblPeriodTtl.foreColor(), forms::colours::kWhite);
    EXPECT_EQ(form.LblUpdater.foreColor(), forms::colours::kWhite);
}

TEST_F(UpdaterThemeTest, PinkCardSuitComesFromItsDraw)
{
    rig.random.pushRoll(5, 6);
    rig.random.pushRoll(1, 4);
    rig.random.pushRoll(9, 20); // faces 9..16 add 12
    rig.open();
    // Face 9 plus 12 is 21, the key of the expected picture.
    EXPECT_EQ(form.ImgSmily.picture(), rig.look.suits.at(21));
}

TEST_F(UpdaterThemeTest, SeededOpeningsNeverShowAPinkSuitOutsideTheSet)
{
    // Together with 37 to 52 below, these are the 32 numbers that the Pink set's 20 pictures leave
    // out of 52.
    const std::set<int> forbidden = {1, 2, 3, 4, 13, 14, 15, 16, 17, 18, 19, 20, 29, 30, 31, 32};
    std::set<forms::PicturePtr> forbiddenPictures;
    for (const int n : forbidden) {
        forbiddenPictures.insert(rig.look.suits.at(n));
    }
    for (int n = 37; n <= 52; ++n) {
        forbiddenPictures.insert(rig.look.suits.at(n));
    }
    // Nothing is scripted here, so the rig's own random numbers choose the backdrop and the suit
    // at each opening.
    for (int opening = 0; opening < 60; ++opening) {
        rig.open();
        // Without a picture the next check would pass although no suit was drawn.
        ASSERT_NE(form.ImgSmily.picture(), nullptr);
        EXPECT_FALSE(forbiddenPictures.contains(form.ImgSmily.picture()));
        ASSERT_TRUE(forms::click(form.ImgCloseWndw));
    }
}

TEST_F(UpdaterThemeTest, WithoutTheBackdropWindowNoBackdropAndNoCardSuit)
{
    rig.look.backdropLoaded = false;
    // Three values are scripted and one must be left at the end: the twenty-sided roll, which
    // would draw a suit if the window asked for one.
    rig.random.pushRoll(1, 6);
    rig.random.pushRoll(3, 20);
    rig.random.pushU(0.5);
    rig.open();

    EXPECT_EQ(form.ImgRedPyer.tag(), "");
    // A picture that is neither of the tubes: the window falls back to a backdrop of its own
    // instead of going bare.
    EXPECT_NE(form.ImgBack.picture(), nullptr);
    EXPECT_NE(form.ImgBack.picture(), rig.look.tubesHorizontal);
    EXPECT_NE(form.ImgBack.picture(), rig.look.tubesVertical);
    for (const auto& [number, suit] : rig.look.suits) {
        EXPECT_NE(form.ImgSmily.picture(), suit) << "the window keeps its own card suit";
    }
    // The design's blue, taken lighter until it reads at seven to one on the design backdrop.
    for (forms::Label* label : {&form.LblCIV, &form.LblADV, &form.LabelX1, &form.LabelX2}) {
        const forms::Colour shown = label->foreColor();
        // Blue keeps its value while green rises and red stays below green, so the text gets
        // lighter but remains a blue rather than turning grey.
        EXPECT_EQ(shown.blue, windows::frmUpdate::kDesignTextColour.blue) << label->name();
        EXPECT_GT(shown.green, windows::frmUpdate::kDesignTextColour.green) << label->name();
        EXPECT_LT(shown.red, shown.green) << label->name();
        // Finds the ground that lies under the label. It can be empty, so it is asserted before it
        // is read.
        const std::optional<TextGround> ground = textGround(*label);
        ASSERT_TRUE(ground) << label->name();
        EXPECT_GE(forms::contrastRatio(shown, ground->ground), 7.0) << label->name();
    }
    EXPECT_EQ(rig.random.scriptedLeft(), 1u) << "no die of the backdrop window, the suit's one";
}

TEST_F(UpdaterThemeTest, FrenchTextsAndPlaces)
{
    // Set before the opening, which chooses the texts, the download address and the places of the
    // controls by language.
    rig.shell.french = true;
    rig.open();

    EXPECT_EQ(form.caption(), "Mise à Jour Rideror");
    EXPECT_EQ(form.LblPeriodTtl.caption(), "Corvandel Jeu de Rideror  -  Mise à Jour");
    EXPECT_EQ(form.LblCIV.caption(), "Version que vous détenez  4.78");
    EXPECT_EQ(form.LblADV.caption(), "Version disponible maintenant  ???");
    EXPECT_EQ(form.LabelX1.caption(), "Vérifier une mise-à-jour pour le Rideror Corvandel");
    EXPECT_EQ(form.LblUpdater.caption(), "Vérifier");
    EXPECT_EQ(form.LabelX2.caption(), "Si disponible vous serez alors avisé de la télécharger.");
    EXPECT_EQ(form.LabelX6.caption(),
        "   Cliquer l'image pour                aller visiter le site web.");
    EXPECT_EQ(form.ImgCloseWndw.toolTipText(), "fermer");
    EXPECT_EQ(form.LabelEtat1.caption(), "Vérifiant la liaison à corvandel-cribbage.example . . .");
    EXPECT_EQ(form.LabelEtat2.caption(), "Voir dossier MiseaJour, Rideror-Corvandel.zip");
    EXPECT_EQ(rig.updater.opening().Soorce,
        "https://corvandel-cribbage.example/ZEZadoziva/Rideror-Corvandel.zip");
    // The card suit stands 40 twips further left than in the English window, where its left is
    // 2080.
    EXPECT_EQ(form.ImgSmily.left().twips().value, 2040);
    EXPECT_EQ(form.ImgSmily.top().twips().value, 2700);
}

TEST_F(UpdaterThemeTest, EnglishTextsAndPlaces)
{
    rig.open();

    EXPECT_EQ(form.LblPeriodTtl.caption(), "Corvandel Cribbage Game  -  Update");
    EXPECT_EQ(form.LabelX1.caption(), "Check available update for Corvandel Cribbage Game");
    EXPECT_EQ(form.LabelX2.caption(), "If available you will then be prompted to download it.");
    EXPECT_EQ(form.ImgCloseWndw.toolTipText(), "close");
    EXPECT_EQ(form.LabelEtat1.caption(), "Connected to  https://corvandel-cribbage.example");
    EXPECT_EQ(form.LabelEtat2.caption(), "Transfering file CorvandelCribbage.exe now...");
    EXPECT_EQ(form.ImgSmily.left().twips().value, 2080);
}

TEST_F(UpdaterThemeTest, CloseBoxFollowsThePointer)
{
    rig.form1.layout.ImgXoutA.setPicture(plainPicture(Qt::darkRed));
    rig.form1.layout.ImgXoutB.setPicture(plainPicture(Qt::red));
    rig.open();
    // The starting picture is asserted, so that the later checks prove a change and not a picture
    // that was there all along.
    ASSERT_EQ(form.ImgCloseWndw.picture(), rig.form1.layout.ImgXoutA.picture());

    ASSERT_TRUE(forms::moveMouse(form.ImgCloseWndw));
    EXPECT_EQ(form.ImgCloseWndw.picture(), rig.form1.layout.ImgXoutB.picture());
    ASSERT_TRUE(forms::moveMouse(form.LblPeriodTtl));
    EXPECT_EQ(form.ImgCloseWndw.picture(), rig.form1.layout.ImgXoutA.picture());
    // Back onto the box first: from here the move to the backdrop has to restore the picture by
    // itself.
    ASSERT_TRUE(forms::moveMouse(form.ImgCloseWndw));
    ASSERT_TRUE(forms::moveMouseAt(form, forms::Point {forms::Pixels {10}, forms::Pixels {120}}));
    EXPECT_EQ(form.ImgCloseWndw.picture(), rig.form1.layout.ImgXoutA.picture()) << "the backdrop";
}

TEST_F(UpdaterThemeTest, ButtonGlowsUnderThePointerAndStopsAroundIt)
{
    rig.form1.options.ImgBegin.setPicture(plainPicture(Qt::yellow));
    rig.open();

    ASSERT_TRUE(forms::moveMouse(form.LblUpdater));
    // The second move over the button must not start the glow again, so the count stays at 1.
    ASSERT_TRUE(forms::moveMouse(form.LblUpdater));
    EXPECT_EQ(rig.look.glowStarts, 1) << "a running glow is left alone";
    // Stands for a frame that a running glow left on the button. The check after leaving then
    // proves that the resting picture is put back.
    form.ImgUpdater.setPicture(plainPicture(Qt::white));

    ASSERT_TRUE(forms::moveMouse(form.LabelX1));
    EXPECT_EQ(rig.look.glowStops, 1);
    EXPECT_EQ(form.ImgUpdater.picture(), rig.form1.options.ImgBegin.picture());
    // A second move over the same label finds no glow running and must not count as another stop.
    ASSERT_TRUE(forms::moveMouse(form.LabelX1));
    EXPECT_EQ(rig.look.glowStops, 1) << "no glow, nothing to stop";
}

} // namespace
} // namespace corvandel::updater

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ReadableText.h"

#include "forms/Contrast.h"
#include "forms/Desktop.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/Scheduler.h"
#include "forms/TextBox.h"
#include "forms/Window.h"

#include <QImage>
#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

// Checks how a text colour is chosen so that it reads on what lies beneath: a picture, a plain
// colour, a card, the window or a panel. The tests lay a label or text box over a ground, ask for
// a colour, then measure the colour that was set by its contrast ratio, since the exact shade is
// left to the code under test. Where no one colour can read on the whole ground, a plate behind
// the letters is expected. The last group works the other way round and moves the panel's colour
// away from its type.
PicturePtr plain(QColor colour, QSize size = {20, 20})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

// The members are built in the order they are declared, so the clock, scheduler, desktop and
// window exist before the controls that need them. The image has no picture until a test sets one.
// At 96 dots per inch, the window's 3000 twips are 200 pixels, the width of the image.
class ReadableTextTest : public ::testing::Test
{
protected:
    ReadableTextTest()
    {
        window.move(0_tw, 0_tw, 3000_tw, 3000_tw);
        ground.setStretch(true);
        ground.move(0_px, 0_px, 200_px, 100_px);
        text.setBackStyle(BackStyle::Transparent);
        text.move(10_px, 10_px, 180_px, 20_px);
        text.setCaption("Who Will Deal");
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    Image ground {window, "ground"};
    Label text {window, "text"};
};

TEST_F(ReadableTextTest, TheColourUnderATextIsThePicturesWhereTheTextLies)
{
    // A 2 x 1 picture stretched over the image: the left half navy, the right half cream.
    QImage halves(2, 1, QImage::Format_RGB32);
    halves.setPixel(0, 0, qRgb(10, 20, 60));
    halves.setPixel(1, 0, qRgb(250, 240, 220));
    ground.setPicture(Picture::fromImage(halves));
    // The image is 200 pixels wide, so the two colours meet at x = 100. The text spans 10 to 90
    // here and 110 to 190 next, each wholly on one side; at 300 it is past the image's edge and
    // there is no colour to give.
    text.move(10_px, 10_px, 80_px, 20_px);
    EXPECT_EQ(pictureColourUnder(text, ground), rgb(10, 20, 60));
    text.move(110_px, 10_px, 80_px, 20_px);
    EXPECT_EQ(pictureColourUnder(text, ground), rgb(250, 240, 220));
    text.move(300_px, 10_px, 80_px, 20_px);
    EXPECT_EQ(pictureColourUnder(text, ground), std::nullopt) << "beside the picture";
}

TEST_F(ReadableTextTest, AHiddenPanelsTextStillFindsItsGround)
{
    Frame panel {window, "panel"};
    panel.move(0_px, 0_px, 200_px, 100_px);
    Image back {panel, "back"};
    back.setStretch(true);
    back.move(0_tw, 0_tw, 3000_tw, 1500_tw);
    back.setPicture(plain(QColor(30, 0, 0)));
    Label line {panel, "line"};
    line.move(15_tw, 15_tw, 1500_tw, 300_tw);
    line.setCaption("Pairs = 2 pts");
    // Asking about a named image goes by where the two controls lie, so hiding their panel must
    // not lose the answer.
    panel.setVisible(false);
    EXPECT_EQ(pictureColourUnder(line, back), rgb(30, 0, 0));
}

TEST_F(ReadableTextTest, AColourThatReadsIsShownAsItIs)
{
    ground.setPicture(plain(Qt::black));
    showReadable(text, rgb(192, 255, 255), ground);
    EXPECT_EQ(text.foreColor(), rgb(192, 255, 255));
}

TEST_F(ReadableTextTest, AColourThatDoesNotReadIsLightenedInItsOwnHue)
{
    const Colour navy = rgb(20, 40, 90);
    const Colour blue = rgb(62, 126, 252);
    ground.setPicture(plain(QColor(navy.red, navy.green, navy.blue)));
    // This blue has only about 3.8 to 1 on the navy, short of 4.5, so it cannot be kept.
    showReadable(text, blue, ground);
    const Colour shown = text.foreColor();
    EXPECT_NE(shown, blue);
    EXPECT_GE(contrastRatio(shown, navy), 4.5);
    EXPECT_GT(relativeLuminance(shown), relativeLuminance(blue));
    // The blue asked for has its channels in the order 252, 126, 62. Lightening may bring them
    // closer together but must not change their order.
    EXPECT_GE(shown.blue, shown.green);
    EXPECT_GE(shown.green, shown.red);
}

TEST_F(ReadableTextTest, ALightTextReadsOverTheLighterPartOfAStreakedGround)
{
    // A dark ground with light streaks over a third of it: a light colour that reads on the dark
    // part alone is not enough.
    QImage streaked(30, 1, QImage::Format_RGB32);
    for (int x = 0; x < 30; ++x) {
        streaked.setPixel(x, 0, x % 3 == 0 ? qRgb(90, 90, 90) : qRgb(10, 10, 10));
    }
    ground.setPicture(Picture::fromImage(streaked));
    const Colour grey = rgb(150, 150, 150);
    // The grey has about 6.7 to 1 on the dark part but only 2.3 on the streaks. If it failed on
    // the dark part too, a lift would prove nothing about the streaks.
    ASSERT_GE(contrastRatio(grey, rgb(10, 10, 10)), 4.5);
    showReadable(text, grey, ground);
    EXPECT_GE(contrastRatio(text.foreColor(), rgb(90, 90, 90)), 4.5);
}

TEST_F(ReadableTextTest, ABarsMiddleBandIsTheGroundOfItsTitle)
{
    // Bright rails at the top and bottom, a deep channel between.
    QImage bar(40, 20, QImage::Format_RGB32);
    bar.fill(qRgb(8, 12, 30));
    for (int x = 0; x < 40; ++x) {
        // The rails take three rows at each edge, which leaves rows 3 to 16 for the channel. A
        // mean that took in the rails would come out lighter than the channel's own colour.
        for (const int y : {0, 1, 2, 17, 18, 19}) {
            bar.setPixel(x, y, qRgb(200, 220, 255));
        }
    }
    const PicturePtr picture = Picture::fromImage(bar);
    EXPECT_EQ(pictureColourIn(picture, kAlongTheMiddle), rgb(8, 12, 30));
    showReadable(text, rgb(62, 126, 252), picture, kAlongTheMiddle);
    EXPECT_GE(contrastRatio(text.foreColor(), rgb(8, 12, 30)), 4.5);
    // A null picture is allowed: there is no ground to measure, so the wanted colour is set
    // unaltered.
    showReadable(text, rgb(62, 126, 252), nullptr, kAlongTheMiddle);
    EXPECT_EQ(text.foreColor(), rgb(62, 126, 252)) << "no picture, no change";
}

TEST_F(ReadableTextTest, ATextBoxReadsOnItsOwnBackColour)
{
    TextBox box {window, "box"};
    box.setBackColor(rgb(130, 203, 255));
    // The wanted colour is paler than the box and has only 1.6 to 1 on it. Even white would reach
    // just 1.8, so the text has to turn darker than its ground.
    showReadable(box, rgb(192, 255, 255));
    EXPECT_GE(contrastRatio(box.foreColor(), rgb(130, 203, 255)), 4.5);
    EXPECT_LT(relativeLuminance(box.foreColor()), relativeLuminance(rgb(130, 203, 255)));
}

TEST_F(ReadableTextTest, ACaptionShownOverACardReadsOnTheCardNotOnTheTable)
{
    window.setBackColor(rgb(20, 20, 30));
    Image card {window, "card"};
    card.setStretch(true);
    card.move(0_px, 0_px, 200_px, 100_px);
    card.setPicture(plain(Qt::white));
    Label caption {window, "caption"};
    caption.setBackStyle(BackStyle::Transparent);
    caption.setFont(Font {"Arial", 16, true});
    caption.move(10_px, 10_px, 100_px, 30_px);
    caption.setCaption("Play");
    showReadableWhereShown(caption, colours::kBlack);
    EXPECT_EQ(caption.foreColor(), colours::kBlack);
    // With the card hidden, the window's dark back colour becomes the ground. The same request for
    // black, which had 21 to 1 on the white card, now has to give a light colour.
    card.setVisible(false);
    showReadableWhereShown(caption, colours::kBlack);
    EXPECT_GE(contrastRatio(caption.foreColor(), rgb(20, 20, 30)), 3.0);
}

// One kind of type with the contrast it aims at. The wanted colour must start below the aim, or
// the test stops at its first check: the first row's blue has about 5.2 to 1 on the ground against
// an aim of 7.5.
struct LiftRow
{
    const char* name;
    Font font;
    double aim;
    // A blue that reads on the navy ground, short of the aim.
    Colour wanted;
};

// What each kind of type aims at on a plain navy ground.
const LiftRow kAims[] {
    {"SmallTypeAimsAtSevenAndAHalf", Font {"Arial", 10, false}, 7.5, rgb(90, 140, 220)},
    {"SmallBoldTypeAimsAtSevenAndAHalf", Font {"Arial", 9, true}, 7.5, rgb(90, 140, 220)},
    {"FineTypeAimsAtEightAndAHalf", Font {"Arial", 8.25, false}, 8.5, rgb(90, 140, 220)},
    {"LargeTypeAimsAtFourAndAHalf", Font {"Arial", 16, true}, 4.5, rgb(60, 90, 150)},
};

// The fixture already derives from the test base class, so the parameter comes in through the
// interface alone; TestWithParam would bring in that base a second time.
class ReadableAimTest : public ReadableTextTest, public ::testing::WithParamInterface<LiftRow>
{ };

TEST_P(ReadableAimTest, AColourAtTheThresholdIsLiftedToTheAimInItsOwnHue)
{
    const LiftRow& row = GetParam();
    text.setFont(row.font);
    // This colour hides the fixture's image of the same name, so the call below is the form that
    // takes a plain colour as the ground.
    const Colour ground = rgb(20, 24, 40);
    ASSERT_LT(contrastRatio(row.wanted, ground), row.aim);
    showReadable(text, row.wanted, ground);
    EXPECT_GE(contrastRatio(text.foreColor(), ground), row.aim);
    // The upper bound catches a jump straight to white, which would pass the lower one with more
    // than 17 to 1.
    EXPECT_LT(contrastRatio(text.foreColor(), ground), row.aim + 0.5) << "no further than the aim";
    EXPECT_GE(text.foreColor().blue, text.foreColor().green);
    EXPECT_GE(text.foreColor().green, text.foreColor().red);
}

// The row's name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, ReadableAimTest, ::testing::ValuesIn(kAims), [](const auto& info) {
    return std::string(info.param.name);
});

TEST_F(ReadableTextTest, WhereTheAimCannotBeReachedTheColourKeepsATraceOfItsHue)
{
    // White reaches 7 to 1 on this grey, short of the small type's aim.
    const Colour grey = rgb(90, 90, 90);
    showReadable(text, rgb(150, 200, 255), grey);
    const Colour shown = text.foreColor();
    // Going all the way to white would give the most contrast but lose the hue. The colour has to
    // stop before that and still clear 4.5 with a tenth to spare, that is 4.95.
    EXPECT_NE(shown, colours::kWhite);
    EXPECT_GT(shown.blue, shown.red);
    EXPECT_GE(contrastRatio(shown, grey), 4.5 * 1.1);
}

TEST_F(ReadableTextTest, ADarkColourOnAGroundItCannotReadOnTurnsLightNotDarker)
{
    // Black reads neither on the navy nor on a colour darker than it: the caption turns light.
    window.setBackColor(rgb(24, 59, 140));
    // The fixture's image has no picture here, so the window's back colour is the ground. Black
    // has about 2 to 1 on it and white about 10, so the aim of 7.5 lies on the light side.
    showReadableWhereShown(text, colours::kBlack);
    EXPECT_GT(relativeLuminance(text.foreColor()), relativeLuminance(rgb(24, 59, 140)));
    EXPECT_GE(contrastRatio(text.foreColor(), rgb(24, 59, 140)), 7.5);
}

TEST_F(ReadableTextTest, ACaptionHalfOnACardHalfOnTheClothLiesOnAPlate)
{
    window.setBackColor(rgb(10, 20, 40));
    Image card {window, "card"};
    card.setStretch(true);
    card.setPicture(plain(QColor(250, 240, 220)));
    Label caption {window, "caption"};
    caption.setBackStyle(BackStyle::Transparent);
    caption.setFont(Font {"Arial", 16, true});
    caption.move(10_px, 10_px, 120_px, 30_px);
    caption.setCaption("Playing");
    // The card covers the left half of the caption's letters.
    const QRect lines = caption.textBounds(caption.rectInWindow());
    card.move(0_px, 0_px, Pixels {lines.center().x()}, 60_px);
    showReadableWhereShown(caption, colours::kBlack);
    // The plate is dereferenced below, so the test must stop here if there is none.
    ASSERT_TRUE(caption.plate());
    EXPECT_GE(contrastRatio(colours::kWhite, *caption.plate()), 4.5) << "a deep plate";
    EXPECT_GE(contrastRatio(caption.foreColor(), *caption.plate()), 4.5);

    // Wholly on the card, it needs none and reads on the card.
    card.move(0_px, 0_px, 200_px, 60_px);
    // The second call has to take away the plate that the first one set, as well as choose the
    // colour anew.
    showReadableWhereShown(caption, colours::kBlack);
    EXPECT_FALSE(caption.plate());
    EXPECT_EQ(caption.foreColor(), colours::kBlack);
}

TEST_F(ReadableTextTest, ACaptionCrossedByThinPaleLinesLiesOnAPlate)
{
    // A deep cloth crossed every twenty-fourth row by a pale line one pixel thin: no colour reads both
    // on the cloth and where the lines cross the letters.
    QImage lined(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < lined.height(); ++y) {
        for (int x = 0; x < lined.width(); ++x) {
            // The picture is as large as the image, so its rows fall one to one on the window's.
            // The caption spans rows 10 to 40 and meets just the line at row 24. White has about
            // 1.6 to 1 on that line and black 1.1 on the cloth, while a mean over the whole area
            // would hardly show the line.
            lined.setPixel(x, y, y % 24 == 0 ? qRgb(150, 220, 150) : qRgb(8, 20, 8));
        }
    }
    ground.setPicture(Picture::fromImage(lined));
    Label caption {window, "caption"};
    caption.setBackStyle(BackStyle::Transparent);
    caption.setFont(Font {"Arial", 16, true});
    caption.move(10_px, 10_px, 120_px, 30_px);
    caption.setCaption("GO");
    showReadableWhereShown(caption, colours::kBlack);
    ASSERT_TRUE(caption.plate()) << "the lines cross the letters";
    EXPECT_GE(contrastRatio(caption.foreColor(), *caption.plate()), 4.5);

    // On the cloth alone, the caption needs none.
    ground.setPicture(plain(QColor(8, 20, 8)));
    showReadableWhereShown(caption, colours::kBlack);
    EXPECT_FALSE(caption.plate());
}

TEST_F(ReadableTextTest, ATextInAHiddenFrameKeepsItsColour)
{
    window.setBackColor(rgb(10, 20, 40));
    Frame panel {window, "panel"};
    panel.move(0_px, 0_px, 200_px, 100_px);
    Label line {panel, "line"};
    line.setBackStyle(BackStyle::Transparent);
    line.move(15_tw, 15_tw, 1500_tw, 300_tw);
    line.setCaption("Begin Dealing");
    panel.setVisible(false);
    // A text that is not shown has no reading ground, so black is kept although it would not read
    // on the dark window.
    EXPECT_FALSE(readingGroundOf(line));
    showReadableWhereShown(line, colours::kBlack);
    EXPECT_EQ(line.foreColor(), colours::kBlack);
}

// A panel and its type that start too close in brightness. The flag tells which way the panel must
// go: true for darker under light type, false for paler under dark type.
struct PanelRow
{
    const char* name;
    Colour panel;
    Colour text;
    bool deeper;
};

// The type starts at about 2.1 to 1 on the blue panel and 3.8 on the pink one, both well short of
// the 8.5 that type of 8.25 points aims at.
const PanelRow kPanels[] {
    {"AMiddleBluePanelDeepensUnderLightType", rgb(62, 126, 252), rgb(130, 203, 255), true},
    {"AMiddlePinkPanelPalesUnderDarkType", rgb(212, 98, 150), rgb(90, 20, 50), false},
};

// The functions under test take colours and a font alone, so no window or desktop is built.
class PanelForTextTest : public ::testing::TestWithParam<PanelRow>
{ };

// A panel under small type moves away from the type's side until the type, at most half way to
// white or black, reaches its aim on it.
TEST_P(PanelForTextTest, APanelMovesAwayFromItsTypeUntilTheTypeReadsClearly)
{
    const PanelRow& row = GetParam();
    const Font font {"Arial", 8.25, false};
    const Colour panel = groundForText(row.panel, row.text, font);
    EXPECT_EQ(relativeLuminance(panel) < relativeLuminance(row.panel), row.deeper);
    // The work is shared: the panel moves first, then the type is adjusted on the moved panel.
    // Together they must reach the aim without the type ending as plain white or black.
    const Colour shown = readableColour(row.text, panel, font);
    EXPECT_GE(contrastRatio(shown, panel), 8.5);
    EXPECT_NE(shown, row.deeper ? colours::kWhite : colours::kBlack);
    // This pair does not depend on the row. It already has about 20 to 1, so the panel must come
    // back unchanged.
    EXPECT_EQ(groundForText(rgb(0, 0, 30), rgb(250, 250, 250), font), rgb(0, 0, 30))
        << "a panel the type reads on stays";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelForTextTest, ::testing::ValuesIn(kPanels), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::forms

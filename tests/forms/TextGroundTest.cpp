// SPDX-License-Identifier: GPL-3.0-or-later
// The test helper that finds what a control's text lies on, against windows of known make.
#include "support/TextGround.h"

#include "forms/Contrast.h"
#include "forms/Desktop.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/Scheduler.h"
#include "forms/TextBox.h"
#include "forms/Window.h"

#include <QImage>
#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using namespace forms::literals;

// Checks what textGround() reports for a control: the colour of its text, the box its ink fills,
// the colour behind it and how strongly the ink reads against that. The fixture puts a transparent
// label over a two-coloured picture in a shown window, and the tests change the label's back,
// place, text, font or plate before they measure. The answer is an optional, so tests that read it
// assert it first. Many expected values rest on the constructor's colours and on the picture
// changing colour at x = 50.
class TextGroundTest : public ::testing::Test
{
protected:
    TextGroundTest()
    {
        // A grey that neither half of the picture has, so a ground read from the window by mistake
        // would not match either expected colour.
        window.setBackColor(forms::rgb(200, 200, 200));
        window.move(0_tw, 0_tw, 3000_tw, 1500_tw);
        // Left half dark blue, right half yellow.
        QImage halves(100, 50, QImage::Format_RGB32);
        halves.fill(QColor(0, 0, 96));
        for (int y = 0; y < 50; ++y) {
            for (int x = 50; x < 100; ++x) {
                halves.setPixel(x, y, qRgb(255, 255, 0));
            }
        }
        picture.setPicture(forms::Picture::fromImage(halves));
        picture.move(0_px, 0_px, 100_px, 50_px);
        label.setBackStyle(forms::BackStyle::Transparent);
        label.setForeColor(forms::rgb(10, 200, 30));
        // The label reaches from x = 4 to x = 154, past the picture's right edge at 100, so the
        // length of the caption decides what its ink lies on.
        label.move(4_px, 10_px, 150_px, 20_px);
        label.setCaption("Who Will Deal");
        window.show();
    }

    // Each member is built from one above it, so this order must stay. The label comes after the
    // picture and therefore lies in front of it.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    forms::Window window {desktop, "window", forms::ScaleMode::Pixels};
    forms::Image picture {window, "picture"};
    forms::Label label {window, "label"};
};

TEST_F(TextGroundTest, TransparentTextLiesOnThePictureBehindItsInk)
{
    const std::optional<TextGround> ground = textGround(label);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->text, forms::rgb(10, 200, 30));
    // The ink starts at the label's left and stays inside the label.
    EXPECT_LE(ground->box.left(), 6);
    // 154 is the label's left of 4 plus its width of 150.
    EXPECT_LE(ground->box.right(), 154);
    EXPECT_GT(ground->box.height(), 5);
    // The text is mostly over the blue half.
    EXPECT_EQ(ground->ground, forms::rgb(0, 0, 96));
    EXPECT_EQ(label.foreColor(), forms::rgb(10, 200, 30)) << "the colour comes back";
    EXPECT_TRUE(label.visible());
}

TEST_F(TextGroundTest, TextMovedOntoTheYellowHalfLiesOnYellow)
{
    // From x = 52 to x = 100 the label lies wholly over the yellow half, which starts at 50, so no
    // blue can enter the answer.
    label.move(52_px, 10_px, 48_px, 20_px);
    label.setCaption("Go");
    const std::optional<TextGround> ground = textGround(label);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->ground, forms::rgb(255, 255, 0));
}

TEST_F(TextGroundTest, AnOpaqueLabelIsItsOwnGround)
{
    label.setBackStyle(forms::BackStyle::Opaque);
    label.setBackColor(forms::rgb(250, 240, 230));
    const std::optional<TextGround> ground = textGround(label);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->ground, forms::rgb(250, 240, 230));
}

TEST_F(TextGroundTest, ATextBoxIsItsOwnGround)
{
    forms::TextBox box {window, "box"};
    box.setBackColor(forms::rgb(30, 30, 30));
    // At y = 60 the box is below the picture, which ends at 50, so the window's grey is the wrong
    // answer that this test would catch.
    box.move(10_px, 60_px, 120_px, 20_px);
    box.setText("Name");
    const std::optional<TextGround> ground = textGround(box);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->ground, forms::rgb(30, 30, 30));
}

TEST_F(TextGroundTest, NoTextShownGivesNothing)
{
    // Three separate reasons for an empty answer: a visible label without a caption, a caption on
    // a hidden label, and a control that has no text at all.
    label.setCaption("");
    EXPECT_FALSE(textGround(label));
    label.setCaption("Hidden");
    label.setVisible(false);
    EXPECT_FALSE(textGround(label));
    EXPECT_FALSE(textGround(picture));
}

TEST_F(TextGroundTest, AntialiasedSmallTypeReadsBelowItsColour)
{
    // Grey type at 7 to 1 on white: its ink, antialiased, reads less.
    window.setBackColor(forms::rgb(255, 255, 255));
    picture.setVisible(false);
    label.move(4_px, 60_px, 150_px, 20_px);
    label.setFont(forms::Font {"Arial", 8.25, false});
    label.setForeColor(forms::rgb(89, 89, 89));
    const std::optional<TextGround> ground = textGround(label);
    ASSERT_TRUE(ground);
    const double colourRatio = forms::contrastRatio(forms::rgb(89, 89, 89), forms::colours::kWhite);
    EXPECT_GT(colourRatio, 6.9);
    // The ground is one even white, so the darker and the lighter measure must both fall in the
    // same range, roughly 3 to 6 here.
    for (const double ink : {ground->inkOnDarkerGround, ground->inkOnLighterGround}) {
        EXPECT_LT(ink, colourRatio - 1.0);
        EXPECT_GT(ink, 3.0);
    }
}

TEST_F(TextGroundTest, TextAcrossTwoGroundsShowsTheOneItDoesNotReadOnInAHalf)
{
    // Yellow letters, half over the dark blue half, half over the yellow one.
    label.setForeColor(forms::rgb(255, 240, 0));
    // The label spans x = 20 to 90, so its letters cross the change of colour at 50. One overall
    // figure would hide that the right part is yellow on yellow, with a ratio close to 1.
    label.move(20_px, 10_px, 70_px, 20_px);
    label.setCaption("Go Go Go");
    const std::optional<TextGround> ground = textGround(label);
    ASSERT_TRUE(ground);
    EXPECT_GT(ground->inkOnDarkerGround, 4.5);
    EXPECT_LT(ground->inkOnLighterGround, 1.5);
}

TEST_F(TextGroundTest, APlateUnderTheCaptionIsItsGround)
{
    label.setPlate(forms::rgb(20, 10, 5));
    // Near-white on the picture's yellow would have a ratio close to 1, so a figure above 7 can
    // come only from the plate.
    label.setForeColor(forms::rgb(240, 240, 240));
    const std::optional<TextGround> ground = textGround(label);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->ground, forms::rgb(20, 10, 5));
    EXPECT_GT(ground->inkOnLighterGround, 7.0) << "the yellow half lies under the plate";
}

TEST_F(TextGroundTest, ThinLinesCrossingTheLettersShowBesideTheStrokes)
{
    // White letters on the dark blue, crossed every fourth row by a pale line one pixel thin: the
    // median of the ground misses the lines, the pixels beside the strokes do not.
    QImage lined(100, 50, QImage::Format_RGB32);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Three rows in four stay blue, which keeps the median blue, while rows 12, 16, 20, 24
            // and 28 cross the label's height.
            lined.setPixel(x, y, y % 4 == 0 ? qRgb(200, 200, 220) : qRgb(0, 0, 96));
        }
    }
    picture.setPicture(forms::Picture::fromImage(lined));
    label.setForeColor(forms::colours::kWhite);
    label.move(4_px, 10_px, 90_px, 20_px);
    label.setCaption("GO GO");
    const std::optional<TextGround> ground = textGround(label);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->ground, forms::rgb(0, 0, 96));
    // White against the pale line has a ratio of about 1.6, against the blue about 18, so a result
    // below 2 shows that the lines were found.
    EXPECT_LT(ground->inkBesideStrokes, 2.0);

    // On a plate the ring is the plate.
    label.setPlate(forms::rgb(0, 0, 96));
    const std::optional<TextGround> plated = textGround(label);
    ASSERT_TRUE(plated);
    EXPECT_GT(plated->inkBesideStrokes, 7.0);
}

TEST_F(TextGroundTest, TextInItsGroundsOwnColourShowsNothing)
{
    label.setBackStyle(forms::BackStyle::Opaque);
    label.setBackColor(forms::rgb(90, 30, 60));
    // The label is visible and has a caption, yet its ink cannot be told from its back, so there
    // is no text to measure.
    label.setForeColor(forms::rgb(90, 30, 60));
    EXPECT_FALSE(textGround(label));
}

} // namespace
} // namespace corvandel::testing

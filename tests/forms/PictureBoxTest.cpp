// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PictureBox.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"
#include "support/PlainPicture.h"

#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

using testing::plainPicture;

// Draws pictures into a picture box and reads the result back through image(), which hands out its
// contents as a picture. The fixture makes the box black, borderless and 100 x 60 pixels, so
// drawing positions equal pixel positions and undrawn places are black. Most checks look at the
// pixels on either side of a drawn edge, where an error of one pixel would show.
class PictureBoxTest : public ::testing::Test
{
protected:
    PictureBoxTest()
    {
        box.setBorderStyle(BorderStyle::None);
        box.setBackColor(rgb(0, 0, 0));
        box.move(0_px, 0_px, 100_px, 60_px);
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    PictureBox box {window, "box"};
};

TEST_F(PictureBoxTest, PictureDrawnScaledIsTakenAsANewPicture)
{
    const PicturePtr tile = plainPicture(10, 10, Qt::red);

    // The 10 x 10 tile is stretched to 40 x 30, covering columns 20 to 59 and rows 10 to 39. The
    // checks take its first and last pixels and the ones just outside.
    box.paintPicture(*tile, Rect {20_px, 10_px, 40_px, 30_px});
    const PicturePtr taken = box.image();

    ASSERT_EQ(taken->size(), (Size {100_px, 60_px}));
    EXPECT_EQ(taken->image().pixelColor(20, 10), QColor(Qt::red));
    EXPECT_EQ(taken->image().pixelColor(59, 39), QColor(Qt::red));
    EXPECT_EQ(taken->image().pixelColor(60, 39), QColor(Qt::black));
    EXPECT_EQ(taken->image().pixelColor(19, 10), QColor(Qt::black));
    // Asking again gives another picture, even though nothing was drawn in between.
    EXPECT_NE(taken, box.image());
}

TEST_F(PictureBoxTest, TwipsBoxPlacesDrawingsInTwips)
{
    box.setScaleMode(ScaleMode::Twips);
    const PicturePtr tile = plainPicture(4, 4, Qt::green);

    // At 15 twips to the pixel, 150 and 300 twips are column 10 and row 20.
    box.paintPicture(*tile,
        Point {Length::inScale(box.scaleMode(), 150), Length::inScale(box.scaleMode(), 300)});

    const QImage shown = box.image()->image();
    EXPECT_EQ(shown.pixelColor(10, 20), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(9, 20), QColor(Qt::black));
}

TEST_F(PictureBoxTest, RectangleCopiesClipAtTheEdge)
{
    const PicturePtr source = plainPicture(60, 60, Qt::blue);

    // A grid of 60 x 60 copies over 100 x 60: the second column reaches past the right edge.
    for (int column = 0; column <= 100 / 60; ++column) {
        box.surface().copyRect(
            source->image(), 0_px, 0_px, 60_px, 60_px, Pixels {column * 60}, 0_px);
    }

    const QImage shown = box.image()->image();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(99, 59), QColor(Qt::blue));
}

TEST_F(PictureBoxTest, ClearingKeepsTheBackAndThePicture)
{
    box.setPicture(plainPicture(10, 10, Qt::yellow));
    // Covers pixels 50 to 54 both ways, clear of the yellow picture at the top left, so 52 tells
    // whether the drawing is gone.
    box.paintPicture(*plainPicture(5, 5, Qt::red), Point {50_px, 50_px});

    box.cls();

    const QImage shown = box.image()->image();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::yellow));
    EXPECT_EQ(shown.pixelColor(52, 52), QColor(Qt::black));
}

TEST_F(PictureBoxTest, BorderShrinksTheInsideAndMovesItsControls)
{
    box.setBorderStyle(BorderStyle::FixedSingle);
    // The border takes two pixels on each side: 100 - 4 = 96 and 60 - 4 = 56. The origin of the
    // inside moves by the same two.
    EXPECT_EQ(box.scaleWidth(), 96_px);
    EXPECT_EQ(box.scaleHeight(), 56_px);
    EXPECT_EQ(box.clientOrigin(), (Point {2_px, 2_px}));
}

TEST_F(PictureBoxTest, AutoSizeFitsThePicture)
{
    box.setAutoSize(true);
    // The box starts at 100 x 60, so the height and the width must both shrink to match.
    box.setPicture(plainPicture(33, 44, Qt::red));
    EXPECT_EQ(box.width(), Length(33_px));
    EXPECT_EQ(box.height(), Length(44_px));
}

} // namespace
} // namespace corvandel::forms

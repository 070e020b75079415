// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Window.h"

#include "forms/Desktop.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Line.h"
#include "forms/Scheduler.h"
#include "forms/WindowPainter.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

PicturePtr squarePicture(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(std::move(image));
}

// A window of 400 x 300 pixels, shown, with an image on it and another inside a frame; what the
// window showed when set up is taken, so each test sees only the area its own change touches.
class WindowTest : public ::testing::Test
{
protected:
    WindowTest()
    {
        window.move(0_tw, 0_tw, 400_px, 300_px);
        image.setStretch(true);
        image.move(10_px, 20_px, 40_px, 40_px);
        frame.move(100_px, 100_px, 200_px, 100_px);
        inFrame.setStretch(true);
        inFrame.move(150_tw, 300_tw, 600_tw, 600_tw);
        window.show();
        (void)window.takeChangedArea();
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "Form1", ScaleMode::Pixels};
    Image image {window, "newstar"};
    Frame frame {window, "FrameDeck"};
    Image inFrame {frame, "ImgCutCards"};
};

TEST_F(WindowTest, NewPictureChangesOnlyTheImagesPlace)
{
    image.setPicture(squarePicture(Qt::red));
    EXPECT_EQ(window.takeChangedArea(), QRegion(10, 20, 40, 40));
    EXPECT_TRUE(window.takeChangedArea().isEmpty());
}

TEST_F(WindowTest, MoveChangesTheOldAndTheNewPlace)
{
    image.move(200_px, 20_px);
    EXPECT_EQ(window.takeChangedArea(), QRegion(10, 20, 40, 40) + QRegion(200, 20, 40, 40));
}

TEST_F(WindowTest, PlaceOffTheWindowChangesNothingThere)
{
    image.move(520_px, 420_px);
    EXPECT_EQ(window.takeChangedArea(), QRegion(10, 20, 40, 40));
}

TEST_F(WindowTest, HiddenControlChangesNothingThatShowsUntilItShows)
{
    image.setVisible(false);
    EXPECT_EQ(window.takeChangedArea(), QRegion(10, 20, 40, 40));
    const auto revision = window.revision();
    image.setPicture(squarePicture(Qt::red));
    image.move(300_px, 200_px);
    EXPECT_GT(window.revision(), revision);
    EXPECT_TRUE(window.takeChangedArea().isEmpty());
    image.setVisible(true);
    EXPECT_EQ(window.takeChangedArea(), QRegion(300, 200, 40, 40));
}

TEST_F(WindowTest, ControlInAFrameChangesItsPlaceInTheWindow)
{
    inFrame.setPicture(squarePicture(Qt::green));
    EXPECT_EQ(window.takeChangedArea(), QRegion(110, 120, 40, 40));
}

TEST_F(WindowTest, ThickLineChangesPastItsEnds)
{
    Line line(window, "Line2a");
    line.setBorderWidth(3);
    (void)window.takeChangedArea();
    line.setEnds(50_px, 250_px, 150_px, 250_px);
    EXPECT_TRUE(window.takeChangedArea().contains(QRect(48, 248, 104, 4)));
}

TEST_F(WindowTest, ChangeOfTheWindowItselfChangesAllOfIt)
{
    image.setPicture(squarePicture(Qt::red));
    window.setBackColor(rgb(0, 0, 0));
    EXPECT_EQ(window.takeChangedArea(), QRegion(0, 0, 400, 300));
}

TEST_F(WindowTest, PaintingAnAreaGivesWhatTheWholePaintingShowsThere)
{
    window.setBackColor(rgb(0, 0, 128));
    image.setPicture(squarePicture(Qt::red));
    inFrame.setPicture(squarePicture(Qt::green));
    const QImage whole = paintWindow(window);

    QImage part(400, 300, QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::white);
    const QRect area(30, 30, 100, 100);
    QPainter painter(&part);
    paintWindowArea(painter, window, area);
    painter.end();
    EXPECT_EQ(part.copy(area), whole.copy(area));
    EXPECT_EQ(part.pixelColor(200, 250), QColor(Qt::white));
}

} // namespace
} // namespace corvandel::forms

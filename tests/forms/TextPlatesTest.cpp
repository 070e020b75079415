// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TextPlates.h"

#include "forms/Desktop.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>

namespace corvandel::forms {
namespace {

using namespace literals;

// A picture half the size of the image that stretches it: each of its pixels covers 2 x 2 of the
// window's.
class TextPlatesTest : public ::testing::Test
{
protected:
    TextPlatesTest()
    {
        window.move(0_tw, 0_tw, 3000_tw, 3000_tw);
        frame.move(20_px, 10_px, 160_px, 100_px);
        ground.setStretch(true);
        ground.move(0_px, 0_px, 160_px, 100_px);
        QImage pale(80, 50, QImage::Format_RGB32);
        pale.fill(qRgb(240, 200, 220));
        ground.setPicture(Picture::fromImage(pale));
        text.move(40_px, 40_px, 60_px, 20_px);
    }

    [[nodiscard]] QImage plated() const
    {
        const std::array<const Control*, 1> texts {&text};
        const PicturePtr picture = withPlatesUnder(ground, texts);
        EXPECT_NE(picture, nullptr);
        EXPECT_NE(picture, ground.picture()) << "the image's own picture stays as it is";
        return picture ? picture->image() : QImage();
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    Frame frame {window, "frame"};
    Image ground {frame, "ground"};
    Label text {frame, "text"};
};

TEST_F(TextPlatesTest, ADeepPlateLiesUnderTheTextAndNowhereElse)
{
    const QImage image = plated();
    ASSERT_EQ(image.size(), QSize(80, 50));
    // The text covers pixels 20..49 across and 20..29 down of the picture.
    for (const QPoint under : {QPoint(21, 21), QPoint(35, 25), QPoint(48, 28)}) {
        EXPECT_LT(qGray(image.pixel(under)), 40) << under.x() << "," << under.y();
    }
    for (const QPoint clear : {QPoint(5, 5), QPoint(35, 40), QPoint(70, 25), QPoint(35, 12)}) {
        EXPECT_EQ(image.pixel(clear), qRgb(240, 200, 220)) << clear.x() << "," << clear.y();
    }
}

TEST_F(TextPlatesTest, APictureAtItsOwnSizeTakesThePlateWhereTheTextLies)
{
    ground.setStretch(false);
    const QImage image = plated();
    // Unstretched, the text covers pixels 40..99 across and 40..59 down: only its corner lies on
    // the picture.
    EXPECT_LT(qGray(image.pixel(60, 45)), 40);
    EXPECT_EQ(image.pixel(30, 45), qRgb(240, 200, 220));
    EXPECT_EQ(image.pixel(60, 30), qRgb(240, 200, 220));
}

TEST_F(TextPlatesTest, AnImageWithoutPictureGetsNone)
{
    ground.setPicture(nullptr);
    const std::array<const Control*, 1> texts {&text};
    EXPECT_EQ(withPlatesUnder(ground, texts), nullptr);
}

} // namespace
} // namespace corvandel::forms

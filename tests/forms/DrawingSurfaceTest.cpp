// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DrawingSurface.h"

#include "support/PlainPicture.h"

#include <QColor>
#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

using testing::plainPicture;

// Checks when a drawing surface holds pixels of its own, when it shares a picture's, and what
// survives a clear or a resize. Each test starts from a blank surface of 100 by 50 pixels and
// reads the result back through image(). A callback counts the drawings.
class DrawingSurfaceTest : public ::testing::Test
{
protected:
    DrawingSurfaceTest() { surface.resize(100_px, 50_px); }

    int drawings = 0;
    // Declared after the counter, which its callback changes, so that the counter is initialised
    // first.
    DrawingSurface surface {[this] { ++drawings; }};
};

TEST_F(DrawingSurfaceTest, BlankSurfaceHoldsNoPixels)
{
    EXPECT_TRUE(surface.isBlank());
    EXPECT_TRUE(surface.image().isNull());
    EXPECT_EQ(surface.width(), 100_px);
    EXPECT_EQ(surface.height(), 50_px);
}

TEST_F(DrawingSurfaceTest, PictureDrawnWholeIsSharedUntilTheSurfaceIsDrawnOn)
{
    const PicturePtr backdrop = plainPicture(100, 50, Qt::blue);
    surface.drawPicture(*backdrop, Point {0_px, 0_px});
    EXPECT_FALSE(surface.isBlank());
    // Equal addresses mean one shared buffer. constBits is used because QImage's non-const bits
    // would detach and make a copy.
    EXPECT_EQ(surface.image().constBits(), backdrop->image().constBits());
    // The resize in the constructor is not counted, only the drawing.
    EXPECT_EQ(drawings, 1);

    const PicturePtr mark = plainPicture(10, 10, Qt::red);
    // Drawing on the shared image must first give the surface its own copy.
    surface.copyRect(mark->image(), 0_px, 0_px, 10_px, 10_px, 0_px, 0_px);
    EXPECT_EQ(surface.image().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(surface.image().pixelColor(50, 25), QColor(Qt::blue));
    EXPECT_EQ(backdrop->image().pixelColor(5, 5), QColor(Qt::blue))
        << "the picture stays as it was";
}

TEST_F(DrawingSurfaceTest, ClearedSurfaceIsTransparentAgainWhereNothingIsDrawn)
{
    surface.drawPicture(*plainPicture(100, 50, Qt::blue), Point {0_px, 0_px});
    surface.clear();
    EXPECT_TRUE(surface.isBlank());
    EXPECT_TRUE(surface.image().isNull());

    surface.drawPicture(*plainPicture(10, 10, Qt::red), Point {20_px, 20_px});
    EXPECT_EQ(surface.image().pixelColor(25, 25), QColor(Qt::red));
    // The new picture covers 20 to 29 both ways, so this point must not show the blue from before
    // the clear.
    EXPECT_EQ(surface.image().pixelColor(5, 5).alpha(), 0);
    EXPECT_EQ(surface.image().size(), QSize(100, 50));
}

TEST_F(DrawingSurfaceTest, ResizeKeepsWhatIsDrawn)
{
    surface.drawPicture(*plainPicture(100, 50, Qt::blue), Point {0_px, 0_px});
    surface.resize(120_px, 60_px);
    EXPECT_EQ(surface.image().size(), QSize(120, 60));
    EXPECT_EQ(surface.image().pixelColor(10, 10), QColor(Qt::blue));
    // This point lies in the strip added by the resize.
    EXPECT_EQ(surface.image().pixelColor(110, 55).alpha(), 0);
}

} // namespace
} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Image.h"

#include "forms/Desktop.h"
#include "forms/Picture.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

// Paints a window holding one stretched white image over black, and reads a pixel back to tell
// whether the back shows through. The same picture is painted at full and then at lowered opacity,
// so coversItsArea() is checked against what painting really gives.
TEST(ImageTest, AFaintPictureLetsWhatLiesBehindItShowThrough)
{
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    window.move(0_tw, 0_tw, 1500_tw, 1500_tw);
    window.setBackColor(colours::kBlack);
    QImage white(10, 10, QImage::Format_RGB32);
    white.fill(Qt::white);
    Image image {window, "image"};
    image.setStretch(true);
    image.move(0_px, 0_px, 40_px, 40_px);
    image.setPicture(Picture::fromImage(white));
    EXPECT_TRUE(image.coversItsArea());
    EXPECT_EQ(QColor(paintWindow(window).pixel(20, 20)), QColor(255, 255, 255));

    image.setOpacity(0.3);
    EXPECT_FALSE(image.coversItsArea()) << "what lies behind shows";
    const QColor faint = paintWindow(window).pixel(20, 20);
    // White at 0.3 over black gives 0.3 x 255 = 76.5, so 77 with room for rounding.
    EXPECT_NEAR(faint.red(), 77, 2);
    EXPECT_EQ(faint.red(), faint.blue());
}

} // namespace
} // namespace corvandel::forms

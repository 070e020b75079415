// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/StatusBar.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace corvandel::forms {
namespace {

class StatusBarTest : public ::testing::Test
{
protected:
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "frmUpdate", ScaleMode::Twips};
};

TEST_F(StatusBarTest, PanelsAreNumberedFromOne)
{
    StatusBar bar(window, 4, "sbStatus");
    bar.setPanelText(1, "0,00 MB");
    bar.setPanelText(4, "100 %");
    EXPECT_EQ(bar.panelText(1), "0,00 MB");
    EXPECT_EQ(bar.panelText(4), "100 %");
    EXPECT_EQ(bar.panelText(2), "");
    EXPECT_THROW(bar.setPanelText(0, "x"), std::out_of_range);
    EXPECT_THROW((void)bar.panelText(5), std::out_of_range);
}

TEST_F(StatusBarTest, PanelsWithoutAWidthShareWhatTheOthersLeave)
{
    using namespace literals;
    window.setWidth(320_px);
    window.setHeight(40_px);
    StatusBar bar(window, 3, "sbStatus");
    bar.move(0_px, 0_px, 300_px, 20_px);
    bar.setPanelWidth(2, 150_px);
    EXPECT_EQ(bar.panelWidth(2), Length(150_px));
    EXPECT_EQ(bar.panelWidth(1), Length());
    window.show();

    const QImage image = paintWindow(window);
    // Each panel's sunken border starts with a grey line at its left edge: panel 1 at 0, the
    // fixed panel 2 after panel 1's share of 75, panel 3 after it.
    const QRgb grey = qRgb(128, 128, 128);
    EXPECT_EQ(image.pixel(0, 10), grey);
    EXPECT_EQ(image.pixel(75, 10), grey);
    EXPECT_EQ(image.pixel(225, 10), grey);
    EXPECT_NE(image.pixel(150, 10), grey);
}

} // namespace
} // namespace corvandel::forms

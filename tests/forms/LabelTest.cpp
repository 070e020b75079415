// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Label.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

class LabelTest : public ::testing::Test
{
protected:
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    Label label {window, "label"};
};

TEST_F(LabelTest, AutoSizeGrowsWithTheCaption)
{
    label.setAutoSize(true);
    label.setCaption("GO");
    const Length shortWidth = label.width();
    label.setCaption("GO GO GO GO");
    EXPECT_GT(label.width(), shortWidth);
    EXPECT_GT(label.height(), Length());
}

TEST_F(LabelTest, AutoSizeWithWordWrapKeepsTheWidthAndGrowsDown)
{
    label.move(0_px, 0_px, 60_px, 10_px);
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption("one two three four five six");
    EXPECT_EQ(label.width(), Length(60_px));
    const Length wrapped = label.height();
    label.setCaption("one");
    EXPECT_LT(label.height(), wrapped);
}

TEST_F(LabelTest, FontSizeChangeAlsoResizesAnAutoSizedLabel)
{
    label.setAutoSize(true);
    label.setCaption("Corvandel");
    const Length small = label.width();
    label.setFontSize(14);
    EXPECT_GT(label.width(), small);
}

} // namespace
} // namespace corvandel::forms

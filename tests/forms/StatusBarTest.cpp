// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/StatusBar.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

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

} // namespace
} // namespace corvandel::forms

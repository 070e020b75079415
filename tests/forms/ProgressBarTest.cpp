// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ProgressBar.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

// A window on a virtual clock hosts one progress bar, whose value is written and read back to show
// how it is held inside the range.
class ProgressBarTest : public ::testing::Test
{
protected:
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "frmUpdate", ScaleMode::Twips};
};

TEST_F(ProgressBarTest, HoldsItsValueInsideTheRange)
{
    ProgressBar progress(window, "ProgressBar");
    progress.setValue(140);
    EXPECT_EQ(progress.value(), 100);
    progress.setValue(-3);
    EXPECT_EQ(progress.value(), 0);
    progress.setRange(10, 20);
    progress.setValue(15);
    EXPECT_EQ(progress.value(), 15);
    // The old value 15 lies below 50 to 60, so the range change itself must lift it to 50.
    progress.setRange(50, 60);
    EXPECT_EQ(progress.value(), 50);
}

} // namespace
} // namespace corvandel::forms

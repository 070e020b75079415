// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DriveListBox.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvandel::forms {
namespace {

// Checks that a drive list starts at the root and runs its change handler even for a drive that
// cannot be opened.
class DriveListBoxTest : public ::testing::Test
{
protected:
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "Form2", ScaleMode::Twips};
    DriveListBox drives {window, "Drive1"};
};

TEST_F(DriveListBoxTest, StartsAtTheRootAndReportsADriveThatIsNotReady)
{
    std::vector<std::string> changes;
    drives.onChange = [&] { changes.push_back(drives.drive()); };
    ASSERT_FALSE(drives.items().empty());
    EXPECT_EQ(drives.items().front(), "/");
    EXPECT_EQ(drives.drive(), "/");

    EXPECT_FALSE(drives.setDrive("/nonexistent-drive").ok());
    EXPECT_TRUE(drives.setDrive("/").ok());

    // The failed drive is listed too: setDrive returns an error, yet drive() already gives the new
    // name when the handler runs.
    EXPECT_EQ(changes, (std::vector<std::string> {"/nonexistent-drive", "/"}));
}

} // namespace
} // namespace corvandel::forms

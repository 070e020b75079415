// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/RichText.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvandel::forms {
namespace {

// Appends text to a log control and collects what its change handler sees, one entry for each
// append.
class RichTextTest : public ::testing::Test
{
protected:
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "frmUpdate", ScaleMode::Twips};
};

TEST_F(RichTextTest, GrowsAtItsEndWithAChangeEach)
{
    RichText log(window, "RichTextBox1Client");
    std::vector<std::string> seen;
    // The handler reads the text back from the control, so the entries also prove that the text
    // has already grown when the change is reported.
    log.onChange = [&] { seen.push_back(log.text()); };
    log.append("Sent|1\n");
    log.append("RECUE|Confirmation\n");
    EXPECT_EQ(seen, (std::vector<std::string> {"Sent|1\n", "Sent|1\nRECUE|Confirmation\n"}));
}

} // namespace
} // namespace corvandel::forms

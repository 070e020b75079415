// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpdaterRig.h"

#include "forms/Input.h"

#include <QImage>
#include <gtest/gtest.h>

namespace corvandel::testing {

// Supplies flat pictures, a recording skin and a rig that wires a real updater to its own windows,
// browser, dice and temporary folder. A test sets the language and skin on the rig, opens the
// window, then verifies, which clicks the button and moves the virtual clock on to the check.
forms::PicturePtr plainPicture(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return forms::Picture::fromImage(image);
}

TestLook::TestLook()
    : tubesHorizontal(plainPicture(Qt::darkBlue))
    , tubesVertical(plainPicture(Qt::blue))
    , velour(plainPicture(QColor(64, 0, 64)))
    , marble(plainPicture(QColor(40, 40, 40)))
{
    for (int number = 1; number <= 52; ++number) {
        // The hue runs from 6 to 312, below the limit of 359, so no two cards share a colour.
        suits[number] = plainPicture(QColor::fromHsv(number * 6, 200, 200));
    }
}

forms::PicturePtr TestLook::smallSuitPicture(int number) const
{
    const auto found = suits.find(number);
    return found == suits.end() ? nullptr : found->second;
}

forms::PicturePtr TestLook::scoreBoardBackdrop(std::string_view resourceName)
{
    marbleRequests.emplace_back(resourceName);
    return marble;
}

void TestLook::startUpdaterGlow()
{
    ++glowStarts;
    glowRunning = true;
}

void TestLook::stopButtonGlow()
{
    ++glowStops;
    glowRunning = false;
}

UpdaterRig::UpdaterRig(
    platform::PageText& pageText, platform::Download& download, UpdaterRigOptions options)
    : random(options.seed)
    , updater({form, form1, form2},
          {shell,
              look,
              pageText,
              download,
              browser,
              random,
              resources,
              options.WebSiteHost,
              folder.path()})
{ }

void UpdaterRig::open()
{
    ASSERT_TRUE(updater.Open([this] { ++closes; }));
}

void UpdaterRig::verify()
{
    // The check comes on the third one-second tick, so three seconds just reach it. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(forms::click(form.LblUpdater));
    advance(std::chrono::seconds(3));
}

std::filesystem::path UpdaterRig::updatesFolder() const
{
    return folder.path() / (shell.french ? "MiseaJour" : "Updates");
}

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the updater window in its states and both languages, for people to look at.

#include "UpdaterRig.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "support/FakeDownload.h"
#include "support/FakePageText.h"
#include "support/TestOutput.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace corvandel::updater {
namespace {

using namespace std::chrono_literals;
using platform::DownloadState;
using testing::UpdaterRig;

// Drives the updater through opening, offer, download, completion and a failed check, and saves a
// picture at each stop, once for each pairing of language and skin. The skin, pictures and dice
// rolls are set before the window opens. The later shots build on the earlier ones, so the order
// of the steps matters: the last one is taken in a second opening, after a download has completed.
forms::PicturePtr resourcePicture(const platform::Resources& resources, const std::string& name)
{
    const auto bytes = resources.ReadResource(name);
    // An ASSERT cannot stand in a function that returns a value, so a missing resource is recorded
    // as a failure and the caller gets a null picture.
    EXPECT_TRUE(bytes.has_value()) << name;
    if (!bytes) {
        return nullptr;
    }
    auto picture = forms::Picture::fromBytes(std::as_bytes(*bytes));
    EXPECT_TRUE(picture.ok()) << name;
    return picture ? picture.value() : nullptr;
}

// A card-area background as the tiler builds it: a skin tile repeated over the area.
forms::PicturePtr tiled(const forms::PicturePtr& tile, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawTiledPixmap(image.rect(), QPixmap::fromImage(tile->image()));
    painter.end();
    return forms::Picture::fromImage(image);
}

struct ShotRow
{
    const char* name;
    bool french;
    bool skinned;
};

constexpr ShotRow kShotRows[] = {
    {"English", false, false},
    {"French", true, false},
    {"EnglishSkinned", false, true},
    {"FrenchSkinned", true, true},
};

class UpdaterScreenshotTest : public ::testing::TestWithParam<ShotRow>
{
protected:
    void shoot(const std::string& state)
    {
        const QImage image = forms::paintWindow(rig.form);
        // The window is 4800 x 3370 twips, at 15 to the pixel: 320 across, and 224.67 down, which
        // comes out as 225.
        ASSERT_EQ(image.size(), QSize(320, 225));
        // Two points in the same column must differ, so a window painted in one flat colour fails
        // here instead of leaving a useless picture.
        ASSERT_NE(image.pixel(160, 40), image.pixel(160, 10)) << "texts over a backdrop";
        // The row and the state together make the name, such as updater-French-2-offered.png, so
        // no shot overwrites another.
        const std::string file = testing::testOutputPath(
            std::string("updater-") + GetParam().name + "-" + state + ".png");
        EXPECT_TRUE(image.save(QString::fromStdString(file)));
    }

    testing::FakePageText pages;
    testing::FakeDownload download;
    // Declared after the two fakes because it takes references to them; they are built before it
    // and destroyed after it.
    UpdaterRig rig {pages, download};
};

TEST_P(UpdaterScreenshotTest, PaintsEveryStateOfTheWindow)
{
    rig.shell.french = GetParam().french;
    // Unskinned, the window wears its own design.
    rig.look.backdropLoaded = GetParam().skinned;
    if (GetParam().skinned) {
        rig.form1.show();
        rig.look.skin = {"Blue",
            2,
            1,
            "TUBEBLU1",
            "BCKBLU2",
            forms::rgb(255, 255, 224),
            forms::rgb(255, 255, 255),
            forms::rgb(200, 210, 240),
            forms::rgb(64, 64, 64),
            forms::rgb(0, 0, 96),
            forms::rgb(255, 255, 224)};
        rig.look.velour = tiled(resourcePicture(rig.resources, "BCKBLU2"), QSize(572, 273));
        for (int n = 1; n <= 52; ++n) {
            rig.look.suits[n] =
                resourcePicture(rig.resources, "DESIGN_ImgsmSuits_" + std::to_string(n));
        }
        rig.form1.options.ImgBegin.setPicture(resourcePicture(rig.resources, "DESIGN_ImgBlubig2"));
        rig.form1.layout.ImgXoutA.setPicture(resourcePicture(rig.resources, "EXITBLU2"));
        rig.random.pushRoll(3, 6); // velour
        rig.random.pushRoll(1, 4);
        rig.random.pushRoll(1, 4);
    }
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.open();
    shoot("1-opened");

    rig.verify();
    shoot("2-offered");

    ASSERT_TRUE(forms::click(rig.form.LblUpdater));
    download.reportState(DownloadState::Connecting);
    download.reportState(DownloadState::Connected);
    download.reportState(DownloadState::Receiving);
    // This is virtual time, so the 75 seconds pass without a real wait.
    rig.advance(75s);
    download.reportProgress({3'276'800, 5'242'880, 437'000});
    shoot("3-downloading");

    download.complete("new program");
    shoot("4-complete");

    // The window has to close first, since the updater refuses to open while it is already open.
    // The completed download is still remembered in the next opening, so the last shot shows the
    // failed check as it looks after a download.
    ASSERT_TRUE(forms::click(rig.form.ImgCloseWndw));
    pages.setPage(testing::kVersionPageUrl, "");
    rig.open();
    rig.verify();
    shoot("5-not-connected");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdaterScreenshotTest, ::testing::ValuesIn(kShotRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::updater

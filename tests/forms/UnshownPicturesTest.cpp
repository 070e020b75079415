// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UnshownPictures.h"

#include "forms/Desktop.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace corvandel::forms {
namespace {

using namespace literals;

// A picture that can make its pixels again, made now.
PicturePtr madePicture(int side)
{
    const PicturePtr picture = Picture::deferred(QSize(side, side), QImage::Format_RGB32, [side] {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(QColor(30, 90, 150));
        return image;
    });
    picture->prepare();
    return picture;
}

// Where the picture stands: on a shown or hidden control of the shown window, inside its hidden
// frame, in a hidden window, or as a window's own picture.
enum class Place
{
    ShownImage,
    HiddenImage,
    ImageInHiddenFrame,
    ImageInHiddenWindow,
    PictureBoxInHiddenWindow,
    ShownWindowsPicture,
    HiddenWindowsPicture,
};

struct ReleaseRow
{
    std::string_view name;
    Place place;
    int side;
    // A shown image showed it before it went to its place.
    bool shownBefore;
    // A shown image shows the same picture as well.
    bool shownElsewhere;
    bool released;
};

// 256 x 256 pixels and more are large.
constexpr std::array kReleaseRows {
    ReleaseRow {"ShownImageKeepsIt", Place::ShownImage, 300, true, false, false},
    ReleaseRow {"HiddenImageGivesItBack", Place::HiddenImage, 300, true, false, true},
    ReleaseRow {"ImageInHiddenFrameGivesItBack", Place::ImageInHiddenFrame, 256, true, false, true},
    ReleaseRow {
        "ImageInHiddenWindowGivesItBack", Place::ImageInHiddenWindow, 300, true, false, true},
    ReleaseRow {"PictureBoxInHiddenWindowGivesItBack",
        Place::PictureBoxInHiddenWindow,
        300,
        true,
        false,
        true},
    ReleaseRow {"ShownWindowKeepsItsOwn", Place::ShownWindowsPicture, 300, true, false, false},
    ReleaseRow {"HiddenWindowGivesItsOwnBack", Place::HiddenWindowsPicture, 300, true, false, true},
    ReleaseRow {"PictureShownElsewhereIsKept", Place::HiddenImage, 300, true, true, false},
    ReleaseRow {"SmallPictureIsKept", Place::HiddenImage, 255, true, false, false},
    // Made to be read, for the colour of a text over it.
    ReleaseRow {"PictureNeverShownIsKept", Place::HiddenImage, 300, false, false, false},
};

class UnshownPicturesTest : public ::testing::TestWithParam<ReleaseRow>
{
protected:
    UnshownPicturesTest()
    {
        shownWindow.show();
        frame.setVisible(false);
        hiddenImage.setVisible(false);
    }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window shownWindow {desktop, "shown", ScaleMode::Pixels};
    Window hiddenWindow {desktop, "hidden", ScaleMode::Pixels};
    Image shownImage {shownWindow, "shownImage"};
    Image hiddenImage {shownWindow, "hiddenImage"};
    Frame frame {shownWindow, "frame"};
    Image imageInFrame {frame, "imageInFrame"};
    Image imageInHiddenWindow {hiddenWindow, "imageInHiddenWindow"};
    PictureBox boxInHiddenWindow {hiddenWindow, "boxInHiddenWindow"};
};

TEST_P(UnshownPicturesTest, LargePictureShownOnceAndNowhereNowGivesBackItsPixels)
{
    const ReleaseRow& row = GetParam();
    const PicturePtr picture = madePicture(row.side);
    if (row.shownBefore) {
        shownImage.setPicture(picture);
        releaseUnshownPictures(desktop.windows());
        shownImage.setPicture(nullptr);
    }
    switch (row.place) {
    case Place::ShownImage:
        shownImage.setPicture(picture);
        break;
    case Place::HiddenImage:
        hiddenImage.setPicture(picture);
        break;
    case Place::ImageInHiddenFrame:
        imageInFrame.setPicture(picture);
        break;
    case Place::ImageInHiddenWindow:
        imageInHiddenWindow.setPicture(picture);
        break;
    case Place::PictureBoxInHiddenWindow:
        boxInHiddenWindow.setPicture(picture);
        break;
    case Place::ShownWindowsPicture:
        shownWindow.setPicture(picture);
        break;
    case Place::HiddenWindowsPicture:
        hiddenWindow.setPicture(picture);
        break;
    }
    if (row.shownElsewhere) {
        shownImage.setPicture(picture);
    }

    releaseUnshownPictures(desktop.windows());

    EXPECT_EQ(picture->made(), !row.released);
    EXPECT_EQ(QColor(picture->image().pixel(row.side - 1, row.side - 1)), QColor(30, 90, 150));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnshownPicturesTest, ::testing::ValuesIn(kReleaseRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// The desktop looks once the outermost handler has returned, and only after something changed
// which pictures show; then it tells its listener.
TEST_F(UnshownPicturesTest, HandlerThatHidesAPictureGivesBackItsPixelsWhenItReturns)
{
    const PicturePtr picture = madePicture(300);
    shownImage.setPicture(picture);
    releaseUnshownPictures(desktop.windows());
    Label label {shownWindow, "label"};

    bool madeWhenTold = true;
    desktop.setPicturesReleasedListener([&] { madeWhenTold = picture->made(); });

    desktop.runHandler([&] {
        desktop.runHandler([&] { shownImage.setVisible(false); });
        EXPECT_TRUE(picture->made()) << "the outer handler still runs";
    });
    EXPECT_FALSE(picture->made());
    EXPECT_FALSE(madeWhenTold) << "told after the release";

    picture->prepare();
    desktop.runHandler([&] { label.setCaption("no picture changes"); });
    EXPECT_TRUE(picture->made());
}

} // namespace
} // namespace corvandel::forms

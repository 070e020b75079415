// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DesignPictures.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "pictures/testing/PictureBytes.h"
#include "support/FakeResources.h"
#include "windows/Form1.h"
#include "windows/FormClient.h"
#include "windows/FrmPeriod.h"

#include <gtest/gtest.h>

namespace corvandel::pictures {
namespace {

using testing::colourOf;
using testing::pictureBytes;

// Checks that the design pictures land on the right controls of the game windows and the lobby.
// The fake resources hold pictures under names made of DESIGN_, the control's name and, for a
// control array, its index. After a loader has run, the colour of a control's picture shows which
// resource it took.
TEST(DesignPicturesTest, EachControlTakesItsDesignPictureAndAMissingOneStaysEmpty)
{
    // Each object is built on an earlier one, so clock, scheduler, desktop and forms must keep
    // this order; they are destroyed in reverse.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    windows::FrmPeriod frmPeriod {desktop};
    corvandel::testing::FakeResources resources;
    resources.add("DESIGN_imgCardBack_6", pictureBytes(forms::rgb(190, 10, 10)));
    resources.add("DESIGN_ImgPegChoix_8", pictureBytes(forms::rgb(250, 220, 40)));
    resources.add("DESIGN_ImgCribPix_3", pictureBytes(forms::rgb(240, 110, 10)));
    resources.add("DESIGN_ImgXoutB", pictureBytes(forms::rgb(255, 0, 0)));

    loadGameWindowDesignPictures(resources, form1, frmPeriod);

    EXPECT_EQ(colourOf(form1.options.imgCardBack[6].picture()), forms::rgb(190, 10, 10));
    EXPECT_EQ(colourOf(form1.options.ImgPegChoix[8].picture()), forms::rgb(250, 220, 40));
    EXPECT_EQ(colourOf(frmPeriod.bank.ImgCribPix[3].picture()), forms::rgb(240, 110, 10));
    EXPECT_EQ(colourOf(form1.layout.ImgXoutB.picture()), forms::rgb(255, 0, 0));
    EXPECT_EQ(form1.options.imgCardBack[5].picture(), nullptr);
    // ImgCribPix[3] did get a picture, so this also shows that the similar name ImgCribPix2 isn't
    // served from it.
    EXPECT_EQ(frmPeriod.bank.ImgCribPix2[3].picture(), nullptr);
}

TEST(DesignPicturesTest, TheLobbyTakesItsBackgroundAndBoardFrame)
{
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::FormClient formClient {desktop};
    corvandel::testing::FakeResources resources;
    // The two colours differ, so swapped pictures would fail the checks below.
    resources.add("DESIGN_ImgFrameOppoBck", pictureBytes(forms::rgb(20, 40, 90)));
    resources.add("DESIGN_ImgOppoBoardBck", pictureBytes(forms::rgb(150, 100, 60)));

    loadLobbyDesignPictures(resources, formClient);

    EXPECT_EQ(colourOf(formClient.lobby.ImgFrameOppoBck.picture()), forms::rgb(20, 40, 90));
    EXPECT_EQ(colourOf(formClient.lobby.ImgOppoBoardBck.picture()), forms::rgb(150, 100, 60));
}

} // namespace
} // namespace corvandel::pictures

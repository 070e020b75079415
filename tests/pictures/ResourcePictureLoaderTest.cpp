// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ResourcePictureLoader.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "pictures/PictureSlots.h"
#include "pictures/WindowPictureSlots.h"
#include "pictures/testing/PictureBytes.h"
#include "support/FakeResources.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/FrmPeriod.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace corvandel::pictures {
namespace {

using forms::rgb;
using testing::colourOf;
using testing::pictureBytes;

// Drives the loader from a key and a resource name to the picture that ends up in a window's
// control. Fake resources hold small pictures of one colour, so the colour found in a slot tells
// whether the requested picture, the fallback or the earlier one is there. The fixture binds the
// slots to real windows before each test, and the loader shares its state object with the tests.
// That lets them check that the pending key is empty again after a request, whether it succeeded
// or failed.
constexpr forms::Colour kRequested = rgb(200, 30, 30);
constexpr forms::Colour kFallback = rgb(30, 200, 30);
constexpr forms::Colour kEarlier = rgb(30, 30, 200);

// Members are built in the order declared, and later ones take references to earlier ones: the
// scheduler needs the clock, the desktop the scheduler, the windows the desktop, and the loader
// the state, resources and slots. Keep that order when adding members.
class ResourcePictureLoaderTest : public ::testing::Test
{
protected:
    // Runs after all members exist, so the slots are bound to finished windows before a test makes
    // its first request.
    ResourcePictureLoaderTest() { bindWindowPictureSlots(pictureSlots, form1, form2, frmPeriod); }

    // Gives the slot a picture of its own first, so a test sees whether it changed.
    void giveEarlierPicture(PictureSlot slot)
    {
        // The blue of kEarlier differs from the requested and fallback colours, so finding it
        // later means the slot was left alone.
        const std::vector<unsigned char> bytes = pictureBytes(kEarlier);
        pictureSlots.put(slot, forms::Picture::fromBytes(std::as_bytes(std::span(bytes))).value());
    }

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    windows::Form2 form2 {desktop};
    windows::FrmPeriod frmPeriod {desktop};
    corvandel::testing::FakeResources resources;
    PicturesState state;
    PictureSlots pictureSlots;
    ResourcePictureLoader loader {state, resources, pictureSlots};
};

struct SlotRow
{
    std::string_view name;
    std::string_view key;
    std::string_view resource;
    PictureSlot slot;
};

constexpr SlotRow kSlotRows[] = {
    {"Board", "Boardpix", "BOARDSPIX3-61-GRN", PictureSlot::ImageBoard1},
    {"BarOverlay", "Boardpix29", "BOARDSPIX10INV", PictureSlot::ImageBoard29inv},
    {"FannedDeck", "CutCards-pic", "CUTCARDSRED", PictureSlot::ImgCutCards},
    {"OptionsPanel", "OptBack-pix", "FBG2BIGPINK", PictureSlot::ImgOptionsBack},
    {"ThermometerThumbnail", "smBoard7", "BOARDSM7PPL", PictureSlot::ImgBoardsPix7},
    {"PackPreview", "cardspix", "DECKTWO7", PictureSlot::img_Card0},
    {"CloseBox", "xitchx", "EXITGRN2", PictureSlot::ImgXoutA},
    {"AboutBackground", "Form2About", "SCRBCKGRN", PictureSlot::Form2Background},
    {"ShowCaption", "XHandPC", "PTS2MSGHAND", PictureSlot::ImgPtsTotalPC},
    {"WinnerBanner", "WinnerPixPYR", "WIN3MSGENG12", PictureSlot::ImgWinPlyr},
};

class PictureRequestSlotTest : public ResourcePictureLoaderTest,
                               public ::testing::WithParamInterface<SlotRow>
{ };

TEST_P(PictureRequestSlotTest, KeyBringsTheResourceToItsSlotAndIsCleared)
{
    const SlotRow& row = GetParam();
    // Stored as BMP, which keeps the colour exactly, so the comparison below can ask for equality.
    resources.add(std::string(row.resource), pictureBytes(kRequested, "BMP"));

    loader.requestPicture(std::string(row.key), row.resource);

    EXPECT_EQ(colourOf(pictureSlots.picture(row.slot)), kRequested);
    EXPECT_EQ(state.PictureRequestKey, "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PictureRequestSlotTest, ::testing::ValuesIn(kSlotRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(ResourcePictureLoaderTest, SlotsAreTheControlsOfTheWindows)
{
    resources.add("BOARDSPIX4-121", pictureBytes(kRequested));
    loader.requestPicture("Boardpix", "BOARDSPIX4-121");
    // Compares the control's own picture with the slot's, which shows that the slot stands for the
    // control and keeps no separate picture.
    EXPECT_EQ(form1.table.ImageBoard1.picture(), pictureSlots.picture(PictureSlot::ImageBoard1));
    EXPECT_EQ(colourOf(form1.table.ImageBoard1.picture()), kRequested);

    // JPG may shift the colour slightly, so this part checks the width of 6 pixels that
    // pictureBytes gives its pictures.
    resources.add("SCRBCKBLU", pictureBytes(kRequested, "JPG"));
    loader.requestPicture("Form2About", "SCRBCKBLU");
    ASSERT_NE(form2.picture(), nullptr);
    EXPECT_EQ(form2.picture()->width(), forms::Pixels {6});
}

struct FailureRow
{
    std::string_view name;
    std::string_view key;
    PictureSlot slot;
    bool requestedExists; // as bytes that are no picture, when it exists
    bool fallbackExists;
    bool expectFallback;
};

// The first two rows fail in different ways, by an absent resource and by bytes that do not
// decode, and both lead to the fallback. In the third the fallback is absent too, and in the last
// the key names none, so the earlier picture stays.
constexpr FailureRow kFailureRows[] = {
    {"MissingTakesFallback", "Boardpix", PictureSlot::ImageBoard1, false, true, true},
    {"UndecodableTakesFallback", "CutCards-pic", PictureSlot::ImgCutCards, true, true, true},
    {"MissingFallbackKeepsPicture", "HiBack-pix", PictureSlot::ImgHilitesBack, false, false, false},
    {"NoFallbackKeepsPicture", "WinnerPixPC", PictureSlot::ImgWinPC, false, true, false},
};

class PictureRequestFailureTest : public ResourcePictureLoaderTest,
                                  public ::testing::WithParamInterface<FailureRow>
{ };

TEST_P(PictureRequestFailureTest, OneRetryWithTheFallbackThenGiveUp)
{
    const FailureRow& row = GetParam();
    const std::string_view fallback = findPictureTargetKey(row.key)->fallbackResource;
    giveEarlierPicture(row.slot);
    if (row.requestedExists) {
        // Plain text under the requested name makes the lookup succeed and the decoding fail.
        resources.add("REQUESTED", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    }
    // WinnerPixPC has an empty fallback name, so nothing is added for it even though its row sets
    // fallbackExists.
    if (row.fallbackExists && !fallback.empty()) {
        resources.add(std::string(fallback), pictureBytes(kFallback));
    }

    loader.requestPicture(std::string(row.key), "REQUESTED");

    // The two colours tell a retry from giving up; a slot with no picture would match neither,
    // because colourOf then returns rgb(1, 2, 3).
    EXPECT_EQ(colourOf(pictureSlots.picture(row.slot)), row.expectFallback ? kFallback : kEarlier);
    EXPECT_EQ(state.PictureRequestKey, "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PictureRequestFailureTest, ::testing::ValuesIn(kFailureRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(ResourcePictureLoaderTest, KeyOfNoSlotChangesNothingAndIsCleared)
{
    giveEarlierPicture(PictureSlot::ImageBoard1);
    resources.add("BOARDSPIX2-121", pictureBytes(kRequested));

    // The key differs from "Boardpix" only in its first letter's case. The resource exists and
    // decodes, so the key alone is what stops the picture.
    loader.requestPicture("boardpix", "BOARDSPIX2-121");

    EXPECT_EQ(colourOf(form1.table.ImageBoard1.picture()), kEarlier);
    EXPECT_EQ(state.PictureRequestKey, "");
}

TEST_F(ResourcePictureLoaderTest, NoPendingKeyDoesNothing)
{
    giveEarlierPicture(PictureSlot::ImageBoard1);
    resources.add("BOARDSPIX2-121", pictureBytes(kRequested));

    // Called directly, without requestPicture, so the key in the state is still empty and the
    // loader has no slot to fill.
    loader.LoadResourcePicture("BOARDSPIX2-121");

    EXPECT_EQ(colourOf(form1.table.ImageBoard1.picture()), kEarlier);
}

TEST_F(ResourcePictureLoaderTest, LastOfTwoRequestsIntoOneSlotWins)
{
    resources.add("PTS1MSG12", pictureBytes(kEarlier));
    resources.add("WIN2MSGFRA3", pictureBytes(kRequested));

    // Both keys lead to the same slot, so the first picture must give way to the second rather
    // than block it.
    loader.requestPicture("PTSPlayer", "PTS1MSG12");
    loader.requestPicture("WinnerPixPYR", "WIN2MSGFRA3");

    EXPECT_EQ(colourOf(form1.table.ImgWinPlyr.picture()), kRequested);
}

TEST_F(ResourcePictureLoaderTest, MarbleAlsoReachesThePlayersMarble)
{
    windows::Form1 backdropStandIn {desktop};
    forms::Image marble {backdropStandIn, "ImgisMarble"};
    forms::Image playersMarble {backdropStandIn, "ImgPlyrzMarble"};
    // Binds two images made here to the marble slots, so the test can look at each one separately
    // after a single request.
    pictureSlots.bind(PictureSlot::ImgisMarble, marble);
    pictureSlots.bind(PictureSlot::ImgPlyrzMarble, playersMarble);
    resources.add("MARBLEBLU", pictureBytes(kRequested, "JPG"));

    loader.requestPicture("Marble", "MARBLEBLU");

    // Checked first because two missing pictures would also compare equal in the next line.
    ASSERT_NE(marble.picture(), nullptr);
    EXPECT_EQ(playersMarble.picture(), marble.picture());
}

} // namespace
} // namespace corvandel::pictures

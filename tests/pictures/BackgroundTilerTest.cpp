// SPDX-License-Identifier: GPL-3.0-or-later
// The tiler through the skin's start-up steps: the start window's velour, every background of
// the skin at its size, the backdrop's pattern, and the end of the start-up, whatever the colour
// set and whatever tiles fail to load.

#include "pictures/BackgroundTiler.h"

#include "pictures/testing/SkinRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::pictures {
namespace {

using enum ColourSet;
using testing::SkinRig;

// An image without a picture gives a value-initialised Size, so a background that was never tiled
// fails its size check instead of dereferencing null.
forms::Size sizeOf(const forms::Image& image)
{
    const forms::PicturePtr& picture = image.picture();
    return picture ? picture->size() : forms::Size {};
}

// Wraps plain numbers in the pixel unit, because the windows also measure in twips at 15 to the
// pixel: the casino's 15060 x 11220 twips are 1004 x 748 pixels.
forms::Size pixels(int width, int height)
{
    return forms::Size {forms::Pixels {width}, forms::Pixels {height}};
}

// With no skin step before it the tiler finds no request, so the call must return without a
// picture, a drawn surface, a pattern choice or a colour set.
TEST(BackgroundTilerTest, NothingRequestedDoesNothing)
{
    SkinRig rig;
    rig.skin.BuildTiledBackgrounds();
    EXPECT_EQ(rig.form3.skin.ImgMainVelour.picture(), nullptr);
    EXPECT_TRUE(rig.form3.surface().isBlank());
    EXPECT_EQ(rig.services.patternsChosen, 0);
    EXPECT_FALSE(rig.skin.state().CurrentColourSet.has_value());
}

// Runs only the first of the two start-up steps. ApplyColourSet is left out, so everything checked
// here must already hold before the skin itself is applied.
TEST(BackgroundTilerTest, StartupVelourFillsTheStartWindowBeforeTheSkin)
{
    SkinRig rig;
    // The roll is queued before the step that draws it. startupDrawOf turns the wanted set into
    // one of the 116 faces that lead to it.
    rig.random.pushRoll(testing::startupDrawOf(Purple), 116);
    rig.skin.PickStartupSkin();

    const windows::Form1Start& start = rig.form1.start;
    const forms::PicturePtr& velour = rig.form3.skin.ImgMainVelour.picture();
    ASSERT_NE(velour, nullptr);
    EXPECT_EQ(velour->size(), pixels(984, 728));
    // Pictures are compared by pointer, so both images of the start window must share the very
    // picture of ImgMainVelour and not an equal one tiled again.
    EXPECT_EQ(start.Image1.picture(), velour);
    EXPECT_EQ(start.Image2.picture(), velour);
    // The request and its done flag are both used up within the call. One left standing would be
    // worked again by the next call of the tiler.
    EXPECT_EQ(rig.skin.state().VelourTilingRequest, "");
    EXPECT_EQ(rig.skin.state().TilingDoneFlag, "");
    // ChoisiBtn has taken the start-up set over already.
    EXPECT_EQ(rig.skin.state().CurrentColourSet, Purple);
    // The end of the start-up belongs to ApplyColourSet, so it is not reported yet, while the
    // music has already been started once.
    EXPECT_EQ(rig.services.startupsFinished, 0);
    EXPECT_EQ(rig.services.musicStarts, 1);
}

// The parameter is the colour set, so the whole start-up runs once for each entry of kColourSets.
class SkinOfEverySetTest : public ::testing::TestWithParam<ColourSet>
{ };

// Runs both start-up steps through the rig and then reads what they left behind: the state, the
// pictures of the skin window and the backdrop.
TEST_P(SkinOfEverySetTest, StartupTilesTheSkinAndEnds)
{
    SkinRig rig;
    rig.startUp(GetParam());
    const SkinState& state = rig.skin.state();
    const windows::Form3Skin& skin = rig.form3.skin;

    // The count must be exactly one: a tiling run that reported the end again would give two.
    EXPECT_EQ(rig.services.startupsFinished, 1);
    EXPECT_EQ(state.CurrentColourSet, GetParam());
    EXPECT_EQ(state.TubeTilingRequest, "");
    EXPECT_EQ(state.PatternTilingRequest, "");
    EXPECT_EQ(state.TilingJob, "");
    EXPECT_EQ(state.TilingDoneFlag, "");
    // These eight table backgrounds share one size, whatever the size of the tile they repeat. The
    // image's name in the message tells which of them failed.
    for (const forms::Image* table : {&skin.ImgMainTubes,
             &skin.ImgMainVelour,
             &skin.ImgMainSuits,
             &skin.ImgMainShell,
             &skin.ImgMainThatch,
             &skin.ImgMainNeon,
             &skin.ImgMainTessel,
             &skin.ImgMainPlaid}) {
        EXPECT_EQ(sizeOf(*table), pixels(984, 728)) << table->name();
    }
    // The casino fills the table picture, 15060 x 11220 twips.
    EXPECT_EQ(sizeOf(skin.ImgMainCasino), pixels(1004, 748));
    // The card areas share a smaller size. Horizontal and vertical tubes are separate pictures
    // here, so both have to be checked.
    for (const forms::Image* cards : {&skin.ImgPlyrzVelour,
             &skin.ImgPlyrz4Suits,
             &skin.ImgPlyrzTubesH,
             &skin.ImgPlyrzTubesV,
             &skin.ImgPlyrzTessel,
             &skin.ImgPlyrzMarble,
             &skin.ImgPlyrzPlaid,
             &skin.ImgPlyrzThatch}) {
        EXPECT_EQ(sizeOf(*cards), pixels(572, 273)) << cards->name();
    }
    // The state records what the card areas were tiled from. After the start-up these records must
    // agree with the vertical tube and the colour set now in force.
    EXPECT_EQ(state.cardAreaTubesName, state.verticalTubeName);
    EXPECT_EQ(state.cardAreaSuitsColourSet, colourSetWord(GetParam()));

    // The backdrop's pattern behind the start window.
    EXPECT_EQ(rig.services.patternsChosen, 1);
    // The window must be visible and drawn on, while PixSoorce stays hidden although it holds the
    // casino tile.
    EXPECT_TRUE(rig.form3.visible());
    EXPECT_FALSE(rig.form3.surface().isBlank());
    EXPECT_FALSE(rig.form3.backdrop.PixSoorce.visible());
    EXPECT_EQ(rig.form3.backdrop.PixSoorce.picture(), rig.form3.backdrop.ImgisCasino.picture());
}

// The set's word becomes the end of the test's name. GoogleTest accepts only unique names of
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Sets, SkinOfEverySetTest, ::testing::ValuesIn(kColourSets), [](const auto& info) {
        return std::string(colourSetWord(info.param));
    });

// A missing tile must cost only its own background. The start-up still has to report its end,
// enable the skin entry again and leave no job behind.
TEST(BackgroundTilerTest, TilesThatFailToLoadStillEndTheStartup)
{
    SkinRig rig;
    // Blue with every first pick: the velour BCKBLU1 and the tube TUBEBLU1; a white velour may
    // replace the velour. Neither they nor their fallbacks load.
    for (const char* name : {"BCKBLU1",
             "BCKWHT1",
             "BCKWHT2",
             "BCKWHT3",
             "BCKSLVR5",
             "TUBEBLU1",
             "TUBEBLU1H",
             "TUBEWHT2",
             "TUBEWHT2H"}) {
        // Hidden before the first skin step, since that step already asks for the velour.
        rig.resources.hide(name);
    }
    // Fixes the set to Blue, so that the names hidden above are the ones the skin asks for.
    rig.random.pushRoll(testing::startupDrawOf(Blue), 116);
    // Four more draws of 1, each queued with the number of faces of its die, keep the picks at
    // their first variants. Another pick could ask for a tile that is not hidden and the test
    // would miss its case.
    for (const int faces : {3, 5, 3, 6}) {
        rig.random.pushRoll(1, faces);
    }
    rig.skin.PickStartupSkin();
    // With this state ApplyColourSet runs as the second start-up step and finishes the start-up.
    rig.services.startupState = "PrepareCrib";
    rig.skin.ApplyColourSet();

    // The tiles stay null, and so does the tubes background that would have been made of them. No
    // empty picture takes their place.
    EXPECT_EQ(rig.form3.backdrop.ImgisVelour.picture(), nullptr);
    EXPECT_EQ(rig.form3.backdrop.ImgisTubeHor.picture(), nullptr);
    EXPECT_EQ(rig.form3.skin.ImgMainTubes.picture(), nullptr);
    // The end has to be reported once even so, with the entry usable and the job cleared.
    EXPECT_EQ(rig.services.startupsFinished, 1);
    EXPECT_TRUE(rig.form1.options.LblSetColor.enabled());
    EXPECT_EQ(rig.skin.state().TilingJob, "");
}

// A background knows its size and opacity at once, but its pixels are made only when image() is
// first called. The test checks the state on both sides of that call.
TEST(BackgroundTilerTest, BackgroundIsTiledWhenFirstShownAndRepeatsItsTile)
{
    SkinRig rig;
    rig.startUp(Gold);
    const windows::Form3Skin& skin = rig.form3.skin;
    const windows::Form3Backdrop& tiles = rig.form3.backdrop;
    const windows::Form1Table& table = rig.form1.table;
    // A table background of a tile at its own size that the start-up did not choose to show.
    const std::pair<const forms::Image*, const forms::Image*> unscaled[] = {
        {&skin.ImgMainTessel, &tiles.ImgisTessel},
        {&skin.ImgMainVelour, &tiles.ImgisVelour},
        {&skin.ImgMainShell, &tiles.ImgisShellFan},
    };
    // Only the colour set is asked for, so the test searches for a background the table does not
    // show instead of naming one. The table shows a single picture, so at least two of three
    // distinct ones qualify.
    const auto notShown = std::find_if(std::begin(unscaled), std::end(unscaled), [&](auto pair) {
        return pair.first->picture() != table.ImgBckPic.picture();
    });
    ASSERT_NE(notShown, std::end(unscaled));
    const forms::PicturePtr& background = notShown->first->picture();
    ASSERT_NE(background, nullptr);
    // Has to be checked before image() is called below, because that call makes the picture.
    EXPECT_FALSE(background->made()) << "nothing has shown it yet";
    EXPECT_TRUE(background->opaque());

    // Tile and background are both held by reference; the pictures stay owned by their images in
    // the windows.
    const QImage& tile = notShown->second->picture()->image();
    const QImage& tiled = background->image();
    EXPECT_TRUE(background->made());
    EXPECT_EQ(tiled.size(), QSize(984, 728));
    EXPECT_EQ(tiled.pixel(0, 0), tile.pixel(0, 0));
    // Checks the repeat in both directions: the point lies in the third tile across and the second
    // down, at the tile's own offset (1, 2). For a 100 x 80 tile it is pixel (201, 82). The tile
    // needs at least 2 x 3 pixels for this.
    EXPECT_EQ(tiled.pixel(2 * tile.width() + 1, tile.height() + 2), tile.pixel(1, 2));
}

// A background's tile is decoded when the background is first shown, not before: a skin asks for
// many patterns and shows a few.
TEST(BackgroundTilerTest, TileOfABackgroundNothingShowsIsNotDecoded)
{
    // The shell background and its tile are two pictures, each with its own made() state, so
    // decoding the tile can be told apart from tiling the background.
    SkinRig rig;
    rig.startUp(Gold);
    const forms::PicturePtr& background = rig.form3.skin.ImgMainShell.picture();
    const forms::PicturePtr& tile = rig.form3.backdrop.ImgisShellFan.picture();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(tile, nullptr);
    // Guards the premise: a background on the table would not be one that nothing shows.
    ASSERT_NE(rig.form1.table.ImgBckPic.picture(), background) << "the table shows it";

    // Comes before the pixel comparison, because the image() calls there decode the tile.
    EXPECT_FALSE(tile->made());
    EXPECT_EQ(background->image().pixel(0, 0), tile->image().pixel(0, 0));
    EXPECT_TRUE(tile->made());
}

// One canvas offered to tiledImage for a 64 x 48 result, and whether its memory may be used again.
struct CanvasRow
{
    const char* name;
    QSize size;
    QImage::Format format;
    // When set, the test keeps a second QImage on the same pixels, so the canvas is not the only
    // holder of its memory.
    bool heldElsewhere;
    // The expected outcome: the result lies in the canvas's own buffer instead of a new one.
    bool drawnOver;
};

// The first row meets every condition and each later row breaks exactly one. 48 x 64 has as many
// pixels as 64 x 48, and both formats take 32 bits a pixel, so comparing the amount of memory
// would not tell these canvases apart.
const CanvasRow kCanvases[] = {
    {"FreeCanvasOfTheSizeAndFormat", {64, 48}, QImage::Format_RGB32, false, true},
    {"CanvasHeldElsewhere", {64, 48}, QImage::Format_RGB32, true, false},
    {"CanvasOfAnotherSize", {48, 64}, QImage::Format_RGB32, false, false},
    {"CanvasOfAnotherFormat", {64, 48}, QImage::Format_ARGB32_Premultiplied, false, false},
};

class TiledCanvasTest : public ::testing::TestWithParam<CanvasRow>
{ };

// Whether a canvas was drawn over is seen from the address of the result's pixels. Size, format
// and pattern of the result must be the same in every row.
TEST_P(TiledCanvasTest, CanvasIsDrawnOverOnlyWhenItFitsAndNobodyElseHoldsIt)
{
    const CanvasRow& row = GetParam();
    SkinRig rig;
    // The width of 5 does not divide 64, which is 12 tiles and 4 pixels, so the last column of
    // tiles is cut off.
    QImage tile(5, 3, QImage::Format_RGB32);
    tile.fill(Qt::darkGreen);
    // A single odd pixel makes the position inside the tile visible; a plain tile would look right
    // at any offset.
    tile.setPixel(1, 2, qRgb(200, 10, 10));
    QImage canvas(row.size, row.format);
    canvas.fill(Qt::white);
    // Copying a QImage shares its pixels until one side writes, which is what makes the canvas
    // held elsewhere. The other rows keep a null image.
    const QImage other = row.heldElsewhere ? canvas : QImage();
    // constBits() and not bits(), which would detach a shared canvas and give another address. It
    // must be read before the canvas is moved away.
    const uchar* pixels = canvas.constBits();

    // The canvas is moved in, because a copy left here would count as another holder in every row.
    const QImage tiled = rig.skin.tiler().tiledImage(
        tile, forms::Pixels {64}, forms::Pixels {48}, std::move(canvas));

    EXPECT_EQ(tiled.constBits() == pixels, row.drawnOver);
    EXPECT_EQ(tiled.size(), QSize(64, 48));
    EXPECT_EQ(tiled.format(), QImage::Format_RGB32);
    // Pixel (21, 23) is offset (1, 2) of the fifth tile across and the eighth down: 21 = 5 * 4 + 1
    // and 23 = 3 * 7 + 2.
    EXPECT_EQ(tiled.pixel(5 * 4 + 1, 3 * 7 + 2), qRgb(200, 10, 10));
    // The other holder still has to see its white canvas; drawing into the shared pixels would
    // have changed it.
    if (row.heldElsewhere) {
        EXPECT_EQ(other.pixelColor(0, 0), QColor(Qt::white));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, TiledCanvasTest, ::testing::ValuesIn(kCanvases), [](const auto& info) {
        return std::string(info.param.name);
    });

// Every way the tiler is called: start-up's two skin steps, skin changes, and the other users of
// its tiling (the desktop backdrop and the own-picture chooser) between them. Each call works
// its requests whole: after every step no request and no job is left for a later call or a
// retry, and each skin ends within the step that asked for it.
enum class Step
{
    PickStartupSkin,
    ApplyStartupSkin,
    ChangeSkin,
    DrawDesktopBackdrop,
    TileForTheChooser,
};

// A named order of steps, run on one rig so that anything a step leaves behind meets the next one.
struct CallsRow
{
    const char* name;
    bool tilesFail;
    // Each row holds PickStartupSkin and ApplyStartupSkin once, in that order, because the test
    // ends by expecting exactly one finished start-up.
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of its bytes.
void PrintTo(const CallsRow& row, std::ostream* out)
{
    *out << row.name;
}

// The rows go from the plain start-up to skin changes and foreign tiling calls between them. The
// two rows with failing tiles check that a failed load is not kept as a request to be tried again.
const CallsRow kCalls[] = {
    {"StartUp", false, {Step::PickStartupSkin, Step::ApplyStartupSkin}},
    {"StartUpWithTilesThatFailToLoad", true, {Step::PickStartupSkin, Step::ApplyStartupSkin}},
    {"SkinChangesOneAfterAnother",
        false,
        {Step::PickStartupSkin,
            Step::ApplyStartupSkin,
            Step::ChangeSkin,
            Step::ChangeSkin,
            Step::ChangeSkin}},
    {"OtherTilingBetweenTheSteps",
        false,
        {Step::PickStartupSkin,
            Step::DrawDesktopBackdrop,
            Step::TileForTheChooser,
            Step::ApplyStartupSkin,
            Step::TileForTheChooser,
            Step::ChangeSkin,
            Step::DrawDesktopBackdrop,
            Step::ChangeSkin}},
    {"SkinChangeWithTilesThatFailToLoad",
        true,
        {Step::PickStartupSkin, Step::ApplyStartupSkin, Step::ChangeSkin}},
};

class TilerCallsTest : public ::testing::TestWithParam<CallsRow>
{ };

// Works the row's steps one by one and checks the same five fields after each, so a leftover is
// caught at the step that caused it and not at a later one.
TEST_P(TilerCallsTest, EachCallLeavesNothingForALaterOne)
{
    const CallsRow& row = GetParam();
    SkinRig rig;
    if (row.tilesFail) {
        // A shorter list than in the test of failing tiles above: the white velours stay loadable,
        // so a replacement for the velour can still succeed.
        for (const char* name : {"BCKBLU1", "TUBEBLU1", "TUBEBLU1H", "TUBEWHT2", "TUBEWHT2H"}) {
            rig.resources.hide(name);
        }
    }
    // A reference to the live state, so the checks after each step read what that step left.
    const SkinState& state = rig.skin.state();
    for (const Step step : row.steps) {
        // Taken anew for each step, which lets ApplyStartupSkin prove that the start-up ends
        // within its own call.
        const int startupsBefore = rig.services.startupsFinished;
        switch (step) {
        case Step::PickStartupSkin:
            rig.random.pushRoll(testing::startupDrawOf(Blue), 116);
            rig.skin.PickStartupSkin();
            break;
        case Step::ApplyStartupSkin:
            rig.services.startupState = "PrepareCrib";
            rig.skin.ApplyColourSet();
            EXPECT_EQ(rig.services.startupsFinished, startupsBefore + 1);
            // Puts the services into the game window's mode, in which the later skin changes take
            // place.
            rig.services.mainWindowMode = "Play";
            rig.services.splashBackdropFlag = "";
            break;
        case Step::ChangeSkin:
            rig.skin.LblSetColor_Click();
            // The click returns with the change already over: nothing is pending and the entry is
            // enabled again.
            EXPECT_EQ(state.SkinChangePending, "");
            EXPECT_TRUE(rig.form1.options.LblSetColor.enabled());
            break;
        case Step::DrawDesktopBackdrop:
            rig.skin.DrawDesktopBackdrop();
            break;
        case Step::TileForTheChooser:
            // Calls the tiler directly and without a canvas, as a user of the tiling that makes no
            // request. Only the size is read, since the tile's pixels are never set.
            EXPECT_EQ(rig.skin.tiler()
                          .tiledImage(QImage(7, 5, QImage::Format_ARGB32_Premultiplied),
                              forms::Pixels {30},
                              forms::Pixels {20})
                          .size(),
                QSize(30, 20));
            break;
        }
        EXPECT_EQ(state.TubeTilingRequest, "");
        EXPECT_EQ(state.VelourTilingRequest, "");
        EXPECT_EQ(state.PatternTilingRequest, "");
        EXPECT_EQ(state.TilingJob, "");
        EXPECT_EQ(state.TilingDoneFlag, "");
    }
    // Counted over all steps: later skin changes must not report the end of the start-up again.
    EXPECT_EQ(rig.services.startupsFinished, 1);
}

INSTANTIATE_TEST_SUITE_P(Calls, TilerCallsTest, ::testing::ValuesIn(kCalls), [](const auto& info) {
    return std::string(info.param.name);
});

} // namespace
} // namespace corvandel::pictures

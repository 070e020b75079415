// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the windows hold by design are embedded under their control names, at the sizes
// their controls give them (twips divided by 15) or, where the windows stretch them, at the sizes
// the design note promises.

#include "EmbeddedResources.h"
#include "ResourcePictureChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace corvandel::assets::testing {
namespace {

// Checks embedded pictures in families: a table row or a list of control names yields resource
// names, and expectPicture looks each one up, checks that it is a PNG of the given size and
// appends the decoded image to a sheet owned by the running test. The test then writes that sheet
// out as one contact sheet, so a picture that is missing or does not decode is absent from it.
// Numbered elements go through the parameterised test, while named controls and the window icons
// have tests of their own.
struct DesignRow
{
    const char* name; // the family, also the test's name
    const char* prefix; // "DESIGN_" + control name, followed by the element numbers below
    int first; // first element number, or -1 for a single picture
    int last;
    int width;
    int height;
};

// Rows may share a prefix and cover separate stretches of numbers: DESIGN_ImgBtnz_ is read at 2,
// at 6 to 9 and at 34 to 68, and the numbers between are not checked here. A row's name must be
// unique and hold only characters a test name allows, since it ends the test's name and also goes
// into the sheet's file name.
constexpr std::array kDesignFamilies {
    DesignRow {"SmallSuits", "DESIGN_ImgsmSuits_", 1, 52, 40, 40},
    DesignRow {"LargeSuits", "DESIGN_Imgsm1_", 1, 52, 60, 60},
    DesignRow {"Pegs", "DESIGN_ImgPegChoix_", 1, 8, 12, 12},
    DesignRow {"ThermometerColumns", "DESIGN_ImgThermoBar_", 1, 8, 46, 535},
    DesignRow {"ThermometerBulbs", "DESIGN_ImgThermoBulb_", 1, 8, 46, 27},
    DesignRow {"CardBacks", "DESIGN_imgCardBack_", 0, 8, 92, 130},
    DesignRow {"FourCardCribPiles", "DESIGN_ImgCribPix_", 0, 8, 130, 130},
    DesignRow {"TwoCardCribPiles", "DESIGN_ImgCribPix2_", 0, 8, 104, 130},
    DesignRow {"QuitBackgrounds", "DESIGN_ImgBckQuit_", 1, 7, 70, 70},
    DesignRow {"BoardThumbnails", "DESIGN_ImgBoardsPix_", 1, 12, 27, 81},
    DesignRow {"BlueStillButton", "DESIGN_ImgBtnz_", 2, 2, 33, 22},
    DesignRow {"BlueGlowFrames", "DESIGN_ImgBtnz_", 6, 9, 33, 22},
    DesignRow {"OtherGlowButtons", "DESIGN_ImgBtnz_", 34, 68, 33, 22},
    DesignRow {"StandingBars", "DESIGN_ImgBarV_", 1, 13, 20, 768},
    DesignRow {"BlueDigits", "DESIGN_ImgNumBlue_", 0, 9, 75, 100},
    DesignRow {"GreenDigits", "DESIGN_ImgNumGreen_", 0, 9, 75, 100},
    DesignRow {"OrangeDigits", "DESIGN_ImgNumOrng_", 0, 9, 75, 100},
    DesignRow {"PinkDigits", "DESIGN_ImgNumPink_", 0, 9, 75, 100},
    DesignRow {"PurpleDigits", "DESIGN_ImgNumPurple_", 0, 9, 75, 100},
    DesignRow {"RedDigits", "DESIGN_ImgNumRed_", 0, 9, 75, 100},
    DesignRow {"WhiteDigits", "DESIGN_ImgNumWhite_", 0, 9, 75, 100},
    DesignRow {"GoldDigits", "DESIGN_ImgNumGold_", 0, 9, 75, 100},
    DesignRow {"HoverCloseBox", "DESIGN_ImgXoutB", -1, -1, 11, 11},
    DesignRow {"HoverMinimiseBox", "DESIGN_ImgXminB", -1, -1, 14, 6},
    DesignRow {"QuitClock", "DESIGN_ImgCDtime", -1, -1, 32, 32},
    DesignRow {"LobbyBackground", "DESIGN_ImgFrameOppoBck", -1, -1, 369, 369},
    DesignRow {"LobbyTableFrame", "DESIGN_ImgOppoBoardBck", -1, -1, 352, 332},
    DesignRow {"AboutLinkButton", "DESIGN_ImgUpdater", -1, -1, 117, 21},
    DesignRow {"UpdaterBackdrop", "DESIGN_ImgBack", -1, -1, 325, 325},
};

// The lying bars and the skin buttons are single pictures named after their controls.
const std::vector<std::string> kLyingBars {"ImgBarBlu1",
    "ImgBarBlu2",
    "ImgBarGold1",
    "ImgBarGold2",
    "ImgBarOrng1",
    "ImgBarOrng2",
    "ImgBarOrng3",
    "ImgBarPink",
    "ImgBarPpl1",
    "ImgBarPpl2",
    "ImgBarGrn",
    "ImgBarWht1",
    "ImgBarWht2"};
// Stored without the DESIGN_ prefix, which the test puts in front: ImgChrbig is looked up as
// DESIGN_ImgChrbig.
const std::vector<std::string> kSkinButtons {"ImgBlubig1",
    "ImgBlubig2",
    "ImgBlubig3",
    "ImgBlubig4",
    "ImgBlubig5",
    "ImgGldbig1",
    "ImgGldbig2",
    "ImgGrnbig1",
    "ImgGrnbig2",
    "ImgOrngbig1",
    "ImgOrngbig2",
    "ImgOrngbig3",
    "ImgPnkbig1",
    "ImgPnkbig2",
    "ImgPplbig1",
    "ImgPplbig2",
    "ImgPplbig3",
    "ImgChrbig",
    "ImgSlvrbig",
    "ImgWhtbig"};

// A negative first returns the prefix alone as the one name. Otherwise both ends count: the Pegs
// row, 1 to 8, gives DESIGN_ImgPegChoix_1 up to DESIGN_ImgPegChoix_8, and a row from 2 to 2 gives
// a single name.
std::vector<std::string> namesOf(const DesignRow& row)
{
    if (row.first < 0) {
        return {row.prefix};
    }
    std::vector<std::string> names;
    for (int n = row.first; n <= row.last; ++n) {
        names.push_back(row.prefix + std::to_string(n));
    }
    return names;
}

// A failed ASSERT leaves only this function, so the caller's loop goes on to the next name. A
// wrong kind or size is reported but the picture still joins the sheet, where it can be looked at.
void expectPicture(const std::string& name, QSize size, std::vector<QImage>& sheet)
{
    // The same checks run for many names; the trace tells which one a failure belongs to.
    SCOPED_TRACE(name);
    const auto bytes = embeddedResource(name);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(fileKindOf(*bytes), FileKind::Png);
    const QImage picture = decodedResource(name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), size);
    sheet.push_back(picture);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DesignRow; otherwise a failing row would be printed as raw bytes.
void PrintTo(const DesignRow& row, std::ostream* out)
{
    *out << row.name;
}

class DesignPicturesTest : public ::testing::TestWithParam<DesignRow>
{ };

TEST_P(DesignPicturesTest, EveryElementIsEmbeddedAtItsSize)
{
    std::vector<QImage> sheet;
    for (const std::string& name : namesOf(GetParam())) {
        expectPicture(name, {GetParam().width, GetParam().height}, sheet);
    }
    // Reached even when pictures failed above, so the sheet shows those that did decode.
    EXPECT_TRUE(writeContactSheet(std::string("design-") + GetParam().name + ".png", sheet));
}

// The returned string becomes the last part of the test's name, as in
// Windows/DesignPicturesTest.EveryElementIsEmbeddedAtItsSize/Pegs.
INSTANTIATE_TEST_SUITE_P(Windows,
    DesignPicturesTest,
    ::testing::ValuesIn(kDesignFamilies),
    [](const ::testing::TestParamInfo<DesignRow>& info) { return std::string(info.param.name); });

TEST(DesignPictures, LyingBarsSpanTheLargePlayArea)
{
    std::vector<QImage> sheet;
    for (const std::string& control : kLyingBars) {
        expectPicture("DESIGN_" + control, {1024, 20}, sheet);
    }
    EXPECT_TRUE(writeContactSheet("design-LyingBars.png", sheet));
}

TEST(DesignPictures, SkinButtonsAreEmbedded)
{
    std::vector<QImage> sheet;
    for (const std::string& control : kSkinButtons) {
        expectPicture("DESIGN_" + control, {96, 24}, sheet);
    }
    EXPECT_TRUE(writeContactSheet("design-SkinButtons.png", sheet));
}

TEST(DesignPictures, WindowIconAtEachSizeDesktopsAskFor)
{
    std::vector<QImage> sheet;
    for (const int side : {16, 32, 48, 64}) {
        expectPicture("WINDOWICON" + std::to_string(side), {side, side}, sheet);
        // expectPicture may return without adding anything, which leaves the sheet empty or ending
        // in the previous icon. If the 32 icon does not decode, the last picture is still 16 wide,
        // so the pixel checks are skipped instead of judging the wrong icon.
        if (sheet.empty() || sheet.back().width() != side) {
            continue;
        }
        // Round corners show the panel under them; the card in the middle is opaque.
        EXPECT_EQ(sheet.back().pixelColor(0, 0).alpha(), 0) << side;
        EXPECT_EQ(sheet.back().pixelColor(side / 2, side / 2).alpha(), 255) << side;
    }
    EXPECT_TRUE(writeContactSheet("design-WindowIcon.png", sheet));
}

} // namespace
} // namespace corvandel::assets::testing

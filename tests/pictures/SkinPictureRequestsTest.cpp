// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/SkinPictureRequests.h"

#include <gtest/gtest.h>

#include <string>

namespace corvandel::pictures {
namespace {

// Checks which slot key and resource name a request number gives for a skin. Every test starts
// from the blue skin built here, and one changes its colour set and card back to see which names
// follow which field. The board number and board picture name are separate arguments, used by
// request 15.
SkinState blueSkin()
{
    SkinState skin;
    skin.CurrentColourSet = ColourSet::Blue;
    skin.CardBackIndex = 1;
    // The pattern names come from the real function, so rows such as "STARNEONBLU2" and
    // "SHELLFANBLU1A" depend on it as well as on skinPictureRequest.
    skin.patternNames = skinPatternNames(ColourSet::Blue, "1A", 2);
    skin.verticalTubeName = "TUBEBLU2";
    skin.horizontalTubeName = "TUBEBLU2H";
    skin.velourName = "BCKBLU4";
    skin.exitName = "EXITBLU3";
    return skin;
}

struct RequestRow
{
    const char* name;
    int number;
    const char* key;
    const char* resource;
};

// Most names are taken from the skin unchanged, but the minimise box puts "MIN" before the close
// box's name: EXITBLU3 becomes MINEXITBLU3. Thumbnails spell the colour "BLUE" where the patterns
// use "BLU".
constexpr RequestRow kRequests[] = {
    {"HorizontalTube", 1, "TubeHor", "TUBEBLU2H"},
    {"VerticalTube", 2, "TubeVert", "TUBEBLU2"},
    {"StarNeon", 3, "starneon", "STARNEONBLU2"},
    {"Marble", 4, "Marble", "MARBLEBLU"},
    {"CloseBox", 7, "xitchx", "EXITBLU3"},
    {"MinimiseBox", 8, "minchx", "MINEXITBLU3"},
    {"ShellFan", 9, "shellfan", "SHELLFANBLU1A"},
    {"Velour", 11, "Velour", "BCKBLU4"},
    {"Plaid", 13, "PlaidBack", "PLAIDBLU"},
    {"Tessel", 14, "pixTessel", "TESSELBLU"},
    {"BlueBoardThumbnailsSayBlue", 16, "smBoard1", "BOARDSM1BLUE"},
    {"ThirdThumbnail", 17, "smBoard3", "BOARDSM3BLUE"},
    {"BackThumbnails", 18, "smBoard7", "BOARDSM7BLUE"},
    {"EighthThumbnail", 19, "smBoard8", "BOARDSM8BLUE"},
};

class SkinPictureRequestTest : public ::testing::TestWithParam<RequestRow>
{ };

TEST_P(SkinPictureRequestTest, NumberNamesKeyAndResource)
{
    const RequestRow& row = GetParam();
    EXPECT_EQ(skinPictureRequest(row.number, blueSkin(), 2, ""),
        (SkinPictureRequest {row.key, row.resource}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SkinPictureRequestTest, ::testing::ValuesIn(kRequests), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(SkinPictureRequestsTest, BoardPictureOnlyForTheBoardsThatFollowTheSkin)
{
    // This list and the one below cover boards 1 to 12 between them, each board once.
    for (const int board : {2, 4, 5, 6, 9, 10, 11, 12}) {
        EXPECT_FALSE(skinPictureRequest(15, blueSkin(), board, "ANY").has_value()) << board;
    }
    for (const int board : {1, 3, 7, 8}) {
        EXPECT_EQ(skinPictureRequest(15, blueSkin(), board, "BOARDSPIX74"),
            (SkinPictureRequest {"Boardpix", "BOARDSPIX74"}));
    }
    // Number 20 gives no request, even for board 1, which follows the skin.
    EXPECT_FALSE(skinPictureRequest(20, blueSkin(), 1, "").has_value());
}

TEST(SkinPictureRequestsTest, ThumbnailsOfBacksFollowTheCardBack)
{
    SkinState white = blueSkin();
    white.CurrentColourSet = ColourSet::White;
    white.CardBackIndex = 6;
    // The same skin gives two colours: request 16 takes WHT from the colour set, while request 18
    // takes RED from card back 6.
    EXPECT_EQ(skinPictureRequest(16, white, 1, "")->resource, "BOARDSM1WHT");
    EXPECT_EQ(skinPictureRequest(18, white, 1, "")->resource, "BOARDSM7RED");
}

} // namespace
} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/OwnPictureFitting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace corvandel::pictures {
namespace {

using forms::Length;
using forms::Twips;

// Three table-driven suites check fitPreview, scaledToFit and groupedFileLength. Each table row
// holds the inputs and the exact result expected, and ValuesIn turns it into one test named after
// the row. The tests share no state, so rows can be added or reordered freely as long as names
// within a table stay unique. Sizes are whole twips, so the expected numbers also pin down the
// rounding.
struct PreviewRow
{
    std::string_view name;
    int width;
    int height;
    // True once a side reaches the frame's 1840, so a picture exactly 1840 wide is already
    // stretched, while 900 x 600 keeps its size.
    bool stretch;
    // A stretched picture stops just short of the frame: 1839 across when it is wider than high,
    // otherwise 1838 high. For 3000 x 1500 the height is 1839 / 2 = 919.5, expected as 920.
    int shownWidth;
    int shownHeight;
    // Centred in the frame with the half twip dropped: for a shown width of 919, 4160 + (1840 -
    // 919) / 2 gives 4620.
    int left;
    int top;
};

// The preview frame is 1840 x 1840 twips at 4160, 2000.
constexpr PreviewRow kPreviewRows[] = {
    {"SmallKeepsItsSizeCentred", 900, 600, false, 900, 600, 4630, 2620},
    {"WideIsAsWideAsTheFrame", 3000, 1500, true, 1839, 920, 4160, 2460},
    {"TallIsAsHighAsTheFrame", 1500, 3000, true, 919, 1838, 4620, 2001},
    {"FrameWideAndThinIsStretchedAcross", 1840, 100, true, 1839, 100, 4160, 2870},
    {"SquareAsLargeAsTheFrame", 1840, 1840, true, 1838, 1838, 4161, 2001},
};

class PreviewFitTest : public ::testing::TestWithParam<PreviewRow>
{ };

TEST_P(PreviewFitTest, PreviewFitsItsFrame)
{
    const PreviewRow& row = GetParam();
    const PreviewFit fit = fitPreview(forms::Size {Twips {row.width}, Twips {row.height}},
        forms::Rect {Twips {4160}, Twips {2000}, Twips {1840}, Twips {1840}});
    EXPECT_EQ(fit.stretch, row.stretch);
    EXPECT_EQ(fit.place.width, Length(Twips {row.shownWidth}));
    EXPECT_EQ(fit.place.height, Length(Twips {row.shownHeight}));
    EXPECT_EQ(fit.place.left, Length(Twips {row.left}));
    EXPECT_EQ(fit.place.top, Length(Twips {row.top}));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PreviewFitTest, ::testing::ValuesIn(kPreviewRows), [](const auto& info) {
        return std::string(info.param.name);
    });

struct ScaleRow
{
    std::string_view name;
    int width;
    int height;
    int targetWidth;
    int targetHeight;
    int scaledWidth;
    int scaledHeight;
};

// The smaller of the two ratios scales both sides. For 3000 x 9000 into 8580 x 4095 that is 4095 /
// 9000 = 0.455, giving 1365 x 4095. The hairline's height would come to 11.7 twips, but it is held
// at 15, one pixel at 96 dots per inch.
constexpr ScaleRow kScaleRows[] = {
    {"WideByTheWidthRatio", 23400, 7800, 11700, 8700, 11700, 3900},
    {"TallByTheHeightRatio", 7800, 23400, 11700, 8700, 2900, 8700},
    {"ExactlyTheTargetUnchanged", 11700, 8700, 11700, 8700, 11700, 8700},
    {"SmallerUnchanged", 1500, 1500, 8580, 4095, 1500, 1500},
    {"TooHighOnlyIsScaled", 3000, 9000, 8580, 4095, 1365, 4095},
    {"HairlineKeepsAPixel", 150000, 150, 11700, 8700, 11700, 15},
};

class ScaledToFitTest : public ::testing::TestWithParam<ScaleRow>
{ };

TEST_P(ScaledToFitTest, LargePicturesShrinkByTheSmallerRatio)
{
    const ScaleRow& row = GetParam();
    const forms::Size scaled = scaledToFit(forms::Size {Twips {row.width}, Twips {row.height}},
        forms::Size {Twips {row.targetWidth}, Twips {row.targetHeight}});
    EXPECT_EQ(scaled.width, Length(Twips {row.scaledWidth}));
    EXPECT_EQ(scaled.height, Length(Twips {row.scaledHeight}));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ScaledToFitTest, ::testing::ValuesIn(kScaleRows), [](const auto& info) {
        return std::string(info.param.name);
    });

struct LengthRow
{
    std::string_view name;
    // Sixty-four bits wide, because the last row, 5000000000, does not fit in 32.
    std::int64_t length;
    std::string_view shown;
};

constexpr LengthRow kLengthRows[] = {
    {"OneDigit", 7, "7"},
    {"ThreeDigits", 999, "999"},
    {"FourDigits", 1000, "1,000"},
    {"FiveDigits", 10000, "10,000"},
    {"FiveDigitsMixed", 12345, "12,345"},
    {"SevenDigits", 1034567, "1,034,567"},
    {"MiddleZerosKept", 1000000, "1,000,000"},
    {"NineDigits", 123456789, "123,456,789"},
    {"TenDigitsUngrouped", 1000000000, "1000000000"},
    {"BeyondThirtyTwoBits", 5000000000, "5000000000"},
};

class FileLengthTest : public ::testing::TestWithParam<LengthRow>
{ };

TEST_P(FileLengthTest, LengthIsGroupedOnlyFromFourToNineDigits)
{
    EXPECT_EQ(groupedFileLength(GetParam().length), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, FileLengthTest, ::testing::ValuesIn(kLengthRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::pictures

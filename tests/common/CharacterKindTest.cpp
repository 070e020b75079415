// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CharacterKind.h"

#include <gtest/gtest.h>

namespace corvandel::common {
namespace {

// Checks how characterKind sorts single code points into visible, blank, invisible and combining
// ones. Each table row becomes a test of its own, named after the row, so a failure points
// straight at the character concerned.
struct KindRow
{
    const char* name;
    // A char32_t holds any code point in one unit, including those above 0xFFFF such as the
    // playing card 0x1F0A1.
    char32_t codePoint;
    CharacterKind kind;
};

// Several rows sit on borders between kinds. The combining block is tested at its ends, 0x300 and
// 0x36F, with 0x370 just past it visible again; Braille 0x2800 has no dots and is blank, while
// 0x2801 is visible. Width alone does not decide: a tab and the line separator count as invisible,
// not blank, and the Devanagari visarga counts as a combining mark although it takes up space.
constexpr KindRow kKinds[] = {
    {"LatinLetter", U'A', CharacterKind::Visible},
    {"AccentedLetter", 0xE9, CharacterKind::Visible},
    {"Digit", U'7', CharacterKind::Visible},
    {"GreekLetterAfterTheCombiningBlock", 0x370, CharacterKind::Visible},
    {"PlayingCard", 0x1F0A1, CharacterKind::Visible},
    {"Space", U' ', CharacterKind::Blank},
    {"NoBreakSpace", 0xA0, CharacterKind::Blank},
    {"EmSpace", 0x2003, CharacterKind::Blank},
    {"IdeographicSpace", 0x3000, CharacterKind::Blank},
    {"BlankBraillePattern", 0x2800, CharacterKind::Blank},
    {"BraillePatternWithADot", 0x2801, CharacterKind::Visible},
    {"Tab", U'\t', CharacterKind::Invisible},
    {"NextLine", 0x85, CharacterKind::Invisible},
    {"SoftHyphen", 0xAD, CharacterKind::Invisible},
    {"ArabicLetterMark", 0x61C, CharacterKind::Invisible},
    {"ZeroWidthSpace", 0x200B, CharacterKind::Invisible},
    {"LeftToRightMark", 0x200E, CharacterKind::Invisible},
    {"LineSeparator", 0x2028, CharacterKind::Invisible},
    {"ParagraphSeparator", 0x2029, CharacterKind::Invisible},
    {"RightToLeftOverride", 0x202E, CharacterKind::Invisible},
    {"InvisibleTimes", 0x2062, CharacterKind::Invisible},
    {"HangulFiller", 0x3164, CharacterKind::Invisible},
    {"VariationSelector16", 0xFE0F, CharacterKind::Invisible},
    {"ByteOrderMark", 0xFEFF, CharacterKind::Invisible},
    {"HalfwidthHangulFiller", 0xFFA0, CharacterKind::Invisible},
    {"TagLatinLetter", 0xE0041, CharacterKind::Invisible},
    {"VariationSelector256", 0xE01EF, CharacterKind::Invisible},
    {"CombiningGraveFirstOfItsBlock", 0x300, CharacterKind::CombiningMark},
    {"CombiningAcute", 0x301, CharacterKind::CombiningMark},
    {"CombiningLatinXLastOfItsBlock", 0x36F, CharacterKind::CombiningMark},
    {"ArabicDamma", 0x64F, CharacterKind::CombiningMark},
    {"DevanagariVisargaSpacingMark", 0x903, CharacterKind::CombiningMark},
    {"CombiningEnclosingCircle", 0x20DD, CharacterKind::CombiningMark},
};

class CharacterKindTest : public ::testing::TestWithParam<KindRow>
{ };

TEST_P(CharacterKindTest, TellsHowTheCharacterShows)
{
    EXPECT_EQ(characterKind(GetParam().codePoint), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterKindTest, ::testing::ValuesIn(kKinds), [](const auto& info) {
        // Rows need unique names of letters and digits, since GoogleTest builds the test names
        // from them.
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::common

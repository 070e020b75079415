// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/UpdaterThemeRules.h"

#include "support/TestRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace corvandel::updater {
namespace {

using Source = TextColourSource;

// Skin text for rows that need no special one. It differs from rgb(0, 128, 0) and rgb(128, 128,
// 128), the two texts that some velour rows expect to be replaced by white, so a row with kAnyText
// shows the outcome without such a clash.
constexpr forms::Colour kAnyText = forms::rgb(10, 20, 30);

// One case of tubeTextColour: four inputs, then the two parts of the expected TextColourChoice.
// The name becomes the last part of the test's name, so it must be unique in its table and hold
// only letters, digits and underscores.
struct TubeRow
{
    const char* name;
    const char* tube;
    const char* colourSet;
    int tubeVariant;
    int buttonVariant;
    Source source;
    // Kept apart from source because white text does not imply it: PinkButtonThreeWhite expects
    // Source::White with false, Blue2TubeTwoButtonFourWhite expects it with true.
    bool whiteTitleAndButton;
};

// Many neighbouring rows differ in one input, to show what it decides. For TUBEBLU1 in the Blue
// set with button 4, tube 2 gives the accent colour and tube 1 the text colour; tube 1 in the
// White set gives the accent again. A tube name without rules ends in Source::Design, and so can a
// known tube, as TUBEGRN1 with tube 3 and button 3 does.
constexpr TubeRow kTubeRows[] = {
    {"Blue1Accent", "TUBEBLU1", "Blue", 2, 4, Source::SkinAccentColour, false},
    {"Blue1TubeOneButtonFourText", "TUBEBLU1", "Blue", 1, 4, Source::SkinTextColour, false},
    {"Blue1OtherSetAccent", "TUBEBLU1", "White", 1, 4, Source::SkinAccentColour, false},
    {"Blue2Text", "TUBEBLU2", "Blue", 1, 4, Source::SkinTextColour, false},
    {"Blue2TubeTwoButtonFourWhite", "TUBEBLU2", "Blue", 2, 4, Source::White, true},
    {"GoldAccent", "TUBEGLD2", "Gold", 1, 1, Source::SkinAccentColour, false},
    {"Green1ButtonOneAccent", "TUBEGRN1", "Green", 2, 1, Source::SkinAccentColour, false},
    {"Green1ButtonThreeText", "TUBEGRN1", "Green", 1, 3, Source::SkinTextColour, false},
    {"Green1TubeThreeDesign", "TUBEGRN1", "Green", 3, 3, Source::Design, false},
    {"Green2TubeThreeButtonFourAccent", "TUBEGRN2", "Green", 3, 4, Source::SkinAccentColour, false},
    {"Green2TubeFiveButtonTwoText", "TUBEGRN2", "Green", 5, 2, Source::SkinTextColour, false},
    {"Green2OutsideGreenDesign", "TUBEGRN2", "Blue", 3, 2, Source::Design, false},
    {"Orange1Text", "TUBEORNG1", "Orange", 2, 1, Source::SkinTextColour, false},
    {"Orange3TubeTwoAccent", "TUBEORNG3", "Orange", 2, 1, Source::SkinAccentColour, false},
    {"Orange3TubeOneText", "TUBEORNG3", "Orange", 1, 1, Source::SkinTextColour, false},
    {"PinkAccent", "TUBEPINK", "Pink", 4, 2, Source::SkinAccentColour, false},
    {"PinkButtonTwoText", "TUBEPINK", "Pink", 3, 2, Source::SkinTextColour, false},
    {"PinkButtonThreeWhite", "TUBEPINK", "Pink", 1, 3, Source::White, false},
    {"Purple1Accent", "TUBEPPL1", "Purple", 1, 1, Source::SkinAccentColour, false},
    {"Purple2Text", "TUBEPPL2", "Purple", 1, 1, Source::SkinTextColour, false},
    {"SilverText", "TUBESLVR", "White", 1, 1, Source::SkinTextColour, false},
    {"SilverOrangeTubeThreeAccent", "TUBESLVR", "Orange", 3, 1, Source::SkinAccentColour, false},
    {"SilverPinkTubeFourAccent", "TUBESLVR", "Pink", 4, 1, Source::SkinAccentColour, false},
    {"SilverPurpleAccent", "TUBESLVR", "Purple", 1, 1, Source::SkinAccentColour, false},
    {"White1Accent", "TUBEWHT1", "White", 1, 1, Source::SkinAccentColour, false},
    {"White1BlueTubeThreeButtonFourText", "TUBEWHT1", "Blue", 3, 4, Source::SkinTextColour, false},
    {"White1WhiteTubeTwoButtonTwoText", "TUBEWHT1", "White", 2, 2, Source::SkinTextColour, false},
    {"White1WhiteTubeTwoButtonOneAccent",
        "TUBEWHT1",
        "White",
        2,
        1,
        Source::SkinAccentColour,
        false},
    {"White2Accent", "TUBEWHT2", "White", 1, 1, Source::SkinAccentColour, false},
    {"White2WhiteTubeThreeText", "TUBEWHT2", "White", 3, 3, Source::SkinTextColour, false},
    {"White2PinkTubeFiveAccent", "TUBEWHT2", "Pink", 5, 2, Source::SkinAccentColour, false},
    {"UnknownTubeDesign", "TUBEGOLD", "Gold", 1, 1, Source::Design, false},
    {"NoTubeDesign", "", "", 0, 0, Source::Design, false},
};

class TubeTextColourTest : public ::testing::TestWithParam<TubeRow>
{ };

TEST_P(TubeTextColourTest, LastMatchingRuleWins)
{
    const TubeRow& row = GetParam();
    // The tube rows carry no text colour of their own, so kAnyText fills the field. What is
    // compared is the source a colour would come from, not a colour.
    const SkinPicks skin {row.colourSet, row.tubeVariant, row.buttonVariant, kAnyText};
    // The parentheses around TextColourChoice are needed: braces do not group for the
    // preprocessor, so the comma inside them would otherwise split the macro's arguments.
    EXPECT_EQ(
        tubeTextColour(row.tube, skin), (TextColourChoice {row.source, row.whiteTitleAndButton}));
}

// Makes one test of each row, such as Rows/TubeTextColourTest.LastMatchingRuleWins/Blue1Accent. A
// row added to the table runs without further changes.
INSTANTIATE_TEST_SUITE_P(
    Rows, TubeTextColourTest, ::testing::ValuesIn(kTubeRows), [](const auto& info) {
        return std::string(info.param.name);
    });

struct VelourRow
{
    const char* name;
    const char* velour;
    const char* colourSet;
    int buttonVariant;
    // Third argument of velourTextColour. The rows for velours other than BCKPINK2 and BCKPPL2
    // leave it at 1.
    int f;
    // Varied here, unlike in the tube rows, because the answer can depend on it: BCKGRN2 turns
    // rgb(0, 128, 0) to white but keeps kAnyText.
    forms::Colour skinText;
    Source source;
};

// BCKSLVR5 shows two conditions at work: in the Blue set only the grey text turns white, in the
// Gold set kAnyText does too. For BCKPINK2 and BCKPPL2 the button and the last number decide
// together: Pink with button 2 and 1 gives the accent, with button 3 and 4 the panel colour. A
// velour without a rule keeps the skin's text, where an unknown tube falls back to the design.
constexpr VelourRow kVelourRows[] = {
    {"Silver1White", "BCKSLVR1", "Blue", 1, 1, kAnyText, Source::White},
    {"Green2OnGreenTextWhite", "BCKGRN2", "Green", 1, 1, forms::rgb(0, 128, 0), Source::White},
    {"Green2OtherTextKept", "BCKGRN2", "Green", 1, 1, kAnyText, Source::SkinTextColour},
    {"Blue3OnGreyTextWhite", "BCKBLU3", "Blue", 1, 1, forms::rgb(128, 128, 128), Source::White},
    {"Silver5BlueGreyWhite", "BCKSLVR5", "Blue", 1, 1, forms::rgb(128, 128, 128), Source::White},
    {"Silver5BlueKept", "BCKSLVR5", "Blue", 1, 1, kAnyText, Source::SkinTextColour},
    {"Silver5GoldWhite", "BCKSLVR5", "Gold", 1, 1, kAnyText, Source::White},
    {"Silver2PinkKept", "BCKSLVR2", "Pink", 1, 1, kAnyText, Source::SkinTextColour},
    {"Silver2PurpleWhite", "BCKSLVR2", "Purple", 1, 1, kAnyText, Source::White},
    {"Pink2LowDrawButtonOneText", "BCKPINK2", "Pink", 1, 2, kAnyText, Source::SkinTextColour},
    {"Pink2HighDrawButtonFourPanel", "BCKPINK2", "Pink", 4, 3, kAnyText, Source::SkinPanelColour},
    {"Pink2LowDrawButtonTwoAccent", "BCKPINK2", "Pink", 2, 1, kAnyText, Source::SkinAccentColour},
    {"Pink2HighDrawButtonThreePanel", "BCKPINK2", "Pink", 3, 4, kAnyText, Source::SkinPanelColour},
    {"Purple2LowDrawButtonOneAccent",
        "BCKPPL2",
        "Purple",
        1,
        1,
        kAnyText,
        Source::SkinAccentColour},
    {"Purple2HighDrawButtonOnePanel", "BCKPPL2", "Purple", 1, 4, kAnyText, Source::SkinPanelColour},
    {"Purple2ButtonThreeText", "BCKPPL2", "Purple", 3, 4, kAnyText, Source::SkinTextColour},
    {"Purple2ButtonFourKept", "BCKPPL2", "Purple", 4, 1, kAnyText, Source::SkinTextColour},
    {"White2TubeFrame", "BCKWHT2", "White", 1, 1, kAnyText, Source::TubeFrameColour},
    {"OtherVelourKept", "BCKORNG1", "Orange", 1, 1, kAnyText, Source::SkinTextColour},
};

class VelourTextColourTest : public ::testing::TestWithParam<VelourRow>
{ };

TEST_P(VelourTextColourTest, LastMatchingRuleWins)
{
    const VelourRow& row = GetParam();
    const SkinPicks skin {row.colourSet, 1, row.buttonVariant, row.skinText};
    // The flag is false for every row: none of these velours turns the title and the button white.
    EXPECT_EQ(velourTextColour(row.velour, skin, row.f), (TextColourChoice {row.source, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, VelourTextColourTest, ::testing::ValuesIn(kVelourRows), [](const auto& info) {
        return std::string(info.param.name);
    });

struct BackdropRow
{
    const char* name;
    int d;
    // Empty stands for a backdrop window that is not there. That outranks the first number: 6 with
    // a value gives Marble, 6 without one gives None.
    std::optional<int> e;
    UpdaterBackdrop backdrop;
    const char* word;
};

// The first number picks the kind, in pairs: 1 and 2 tubes, 3 and 4 velour, 5 and 6 marble. The
// second matters for tubes, where 2 gives horizontal and 3 vertical ones.
const BackdropRow kBackdropRows[] = {
    {"LowDLowEHorizontalTubes", 2, 2, UpdaterBackdrop::TubesHorizontal, "Tubes"},
    {"LowDHighEVerticalTubes", 1, 3, UpdaterBackdrop::TubesVertical, "Tubes"},
    {"MiddleDVelour", 3, 1, UpdaterBackdrop::Velour, "Velour"},
    {"FourVelour", 4, 4, UpdaterBackdrop::Velour, "Velour"},
    {"HighDMarble", 5, 2, UpdaterBackdrop::Marble, "Marble"},
    {"SixMarble", 6, 4, UpdaterBackdrop::Marble, "Marble"},
    {"NoBackdropWindowNone", 6, std::nullopt, UpdaterBackdrop::None, ""},
};

class BackdropChoiceTest : public ::testing::TestWithParam<BackdropRow>
{ };

TEST_P(BackdropChoiceTest, DiceChooseTheBackdrop)
{
    const BackdropRow& row = GetParam();
    EXPECT_EQ(chooseBackdrop(row.d, row.e), row.backdrop);
    // Compares the characters, not the pointers. For None the word must be an empty string, since
    // a null pointer would not match it.
    EXPECT_STREQ(backdropKindWord(row.backdrop), row.word);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BackdropChoiceTest, ::testing::ValuesIn(kBackdropRows), [](const auto& info) {
        return std::string(info.param.name);
    });

struct SuitRow
{
    const char* name;
    const char* colourSet;
    // Must equal the number of pictures in the row, because the face-by-face test expects one
    // picture from each face.
    int faces;
    std::vector<int> pictures; // every picture the set's die can give
};

// Lists the numbers of each range, both ends included, in the order given and without sorting: {9,
// 12}, {5, 8} yields 9 to 12 and then 5 to 8. The suit rows rely on that order.
std::vector<int> span(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> numbers;
    for (const auto& [first, last] : ranges) {
        for (int n = first; n <= last; ++n) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

// The ranges stand in face order, not in number order. For Pink, face 1 gives 9, face 5 gives 5,
// face 9 gives 21 and face 17 gives 33; for White each face gives its own number.
const SuitRow kSuitRows[] = {
    {"Blue", "Blue", 36, span({{1, 8}, {13, 16}, {21, 32}, {41, 52}})},
    {"Gold", "Gold", 36, span({{1, 8}, {13, 16}, {21, 32}, {41, 52}})},
    {"Green", "Green", 24, span({{13, 20}, {25, 32}, {37, 40}, {49, 52}})},
    {"Orange", "Orange", 16, span({{13, 16}, {25, 32}, {49, 52}})},
    {"Pink", "Pink", 20, span({{9, 12}, {5, 8}, {21, 28}, {33, 36}})},
    {"Purple", "Purple", 24, span({{5, 12}, {21, 28}, {33, 36}, {41, 44}})},
    {"White", "White", 52, span({{1, 52}})},
};

class CardSuitTest : public ::testing::TestWithParam<SuitRow>
{ };

TEST_P(CardSuitTest, EveryFaceGivesOneOfTheSetsPictures)
{
    const SuitRow& row = GetParam();
    // Stops the test on a mismatch, as the loop below would otherwise run over the wrong number of
    // faces.
    ASSERT_EQ(suitDieFaces(row.colourSet), row.faces);
    std::vector<int> given;
    for (int face = 1; face <= row.faces; ++face) {
        given.push_back(suitPictureNumber(row.colourSet, face));
    }
    // Comparing vectors checks the order as well, so two swapped ranges fail even though the set
    // of pictures is the same.
    EXPECT_EQ(given, row.pictures) << "in face order, each picture once";
}

TEST_P(CardSuitTest, SeededDrawsStayInTheSet)
{
    const SuitRow& row = GetParam();
    const std::set<int> allowed(row.pictures.begin(), row.pictures.end());
    // A fixed seed makes the 500 draws the same in each run, so a failure can be repeated.
    testing::TestRandom random(7);
    for (int draw = 0; draw < 500; ++draw) {
        const int picture = suitPictureNumber(row.colourSet, random.roll(row.faces));
        EXPECT_TRUE(allowed.contains(picture)) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CardSuitTest, ::testing::ValuesIn(kSuitRows), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(UpdaterThemeRulesTest, UnknownColourSetHasNoSuitDieAndNoCode)
{
    EXPECT_EQ(suitDieFaces(""), 0);
    // 0 means no picture, since the sets' own numbers start at 1.
    EXPECT_EQ(suitPictureNumber("Red", 1), 0);
    // Pink has 20 faces, so 21 is the first one past its die.
    EXPECT_EQ(suitPictureNumber("Pink", 21), 0);
    EXPECT_FALSE(colourSetCode("").has_value());
    // An optional compared with a string is unequal when it is empty, so a missing code fails here
    // without a separate check.
    EXPECT_EQ(colourSetCode("Purple"), "PPL");
    EXPECT_EQ(colourSetCode("Orange"), "ORNG");
}

} // namespace
} // namespace corvandel::updater

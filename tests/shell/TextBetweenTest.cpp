// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TextBetween.h"

#include <gtest/gtest.h>

namespace corvandel::shell {
namespace {

// Checks a function that cuts the value out from between two markers in a text. Each row gives a
// text, an opening and a closing marker and the piece expected back; a single parameterised test
// compares them. An empty result can mean a missing opening marker or an empty value.
struct TextBetweenRow
{
    const char* name;
    const char* text;
    const char* openMarker;
    const char* closeMarker;
    const char* expected;
};

// The value starts after the first opening marker and ends at the next opening or closing marker,
// or at the end of the text. In "#Bx#Avalue#By" the early #B is ignored and "value" remains. In
// "aXXXb" the marker XX matches at the first X, leaving "Xb". An empty opening marker yields
// nothing, while an empty closing marker cuts nothing off.
constexpr TextBetweenRow kTextBetweenRows[] = {
    {"AddressBetweenLobbyMarkers",
        "abc#InsideIP192.0.2.7#IPMYIPxyz",
        "#InsideIP",
        "#IPMYIP",
        "192.0.2.7"},
    {"MissingCloseMarkerGivesTheRest",
        "abc#InsideIP192.0.2.7 and more",
        "#InsideIP",
        "#IPMYIP",
        "192.0.2.7 and more"},
    {"MissingOpenMarkerGivesNothing", "abc 192.0.2.7#IPMYIPxyz", "#InsideIP", "#IPMYIP", ""},
    {"SecondOpenMarkerEndsTheValue",
        "#InsideIPfirst#InsideIPsecond#IPMYIP",
        "#InsideIP",
        "#IPMYIP",
        "first"},
    {"MissingCloseMarkerStopsAtNextOpenMarker", "x#Afirst#Asecond", "#A", "#B", "first"},
    {"CloseMarkerBeforeTheOpenMarkerIsNotUsed", "#Bx#Avalue#By", "#A", "#B", "value"},
    {"FirstCloseMarkerAfterTheOpenMarkerEnds", "#Aone#Btwo#B", "#A", "#B", "one"},
    {"NothingAfterTheOpenMarker", "text#A", "#A", "#B", ""},
    {"CloseMarkerRightAfterTheOpenMarker", "#A#Brest", "#A", "#B", ""},
    {"SpacesAreKept", "#A  padded value  #B", "#A", "#B", "  padded value  "},
    {"ComparisonIsCaseSensitive", "#insideip10.0.0.1#IPMYIP", "#InsideIP", "#IPMYIP", ""},
    {"EmptyText", "", "#A", "#B", ""},
    {"EmptyOpenMarker", "value#B", "", "#B", ""},
    {"EmptyCloseMarkerKeepsThePiece", "#Avalue", "#A", "", "value"},
    {"OverlappingOpenMarkersSplitFromTheLeft", "aXXXb", "XX", "#", "Xb"},
    {"AccentsSurvive", "#Nom Éloïse Frédérique#Fin", "#Nom", "#Fin", " Éloïse Frédérique"},
};

class TextBetweenTest : public ::testing::TestWithParam<TextBetweenRow>
{ };

TEST_P(TextBetweenTest, CutsTheValueBetweenMarkers)
{
    const TextBetweenRow& row = GetParam();
    EXPECT_EQ(TextBetween(row.text, row.openMarker, row.closeMarker), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBetweenTest, ::testing::ValuesIn(kTextBetweenRows), [](const auto& info) {
        // GoogleTest needs a std::string here, and accepts only letters, digits and underscores in
        // it.
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::shell

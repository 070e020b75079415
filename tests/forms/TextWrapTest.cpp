// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TextWrap.h"

#include "forms/Font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvandel::forms {
namespace {

// Checks how text is broken into lines, first by wrapText() for a table of texts and then by one
// WrappedLines object that is asked again and again with changed input. Both tests use a
// fixed-pitch font, so that widths can be given as a number of characters and turned into pixels
// by measuring a run of that many. The lines are turned into standard strings before they are
// compared.
struct WrapRow
{
    const char* name;
    const char* text;
    int widthChars; // the line's width in characters of a fixed-pitch font
    std::vector<const char*> lines;
    // Decides where a word wider than the line begins. With "ab abcdefghij" at 4 characters, the
    // default leaves "ab" alone and cuts the word from the next line on, while FillingTheLine
    // gives "ab a" first.
    LongWords longWords = LongWords::OnALineOfTheirOwn;
};

// Opening blanks count towards the width: six of them and "Notice" make 12 characters, too many
// for 8, so the first line stays empty, while two and "one" make 5 and fit.
const WrapRow kWraps[] = {
    {"FitsOnOneLine", "one two", 10, {"one two"}},
    {"WordThatDoesNotFitGoesToTheNextLine", "one two three", 8, {"one two", "three"}},
    {"BlanksAtTheBreakAreDropped", "one    two", 5, {"one", "two"}},
    {"OpeningBlanksWithoutRoomLeaveABlankFirstLine",
        "      Notice here",
        8,
        {"", "Notice", "here"}},
    {"OpeningBlanksWithRoomStay", "  one two", 8, {"  one", "two"}},
    {"WordWiderThanTheLineIsCutAtTheEdge", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
    {"LongWordAfterAnotherStartsItsOwnLine", "ab abcdefghij", 4, {"ab", "abcd", "efgh", "ij"}},
    {"LineBreaksOfEveryKind", "a\nb\r\nc\rd", 8, {"a", "b", "c", "d"}},
    {"EmptyLineBetweenTwoStays", "a\n\nb", 8, {"a", "", "b"}},
    {"TrailingBlanksAreDropped", "one   ", 8, {"one"}},
    {"EmptyTextIsOneEmptyLine", "", 8, {""}},
    {"LongWordFillsTheLineItFollows",
        "ab abcdefghij",
        4,
        {"ab a", "bcde", "fghi", "j"},
        LongWords::FillingTheLine},
    {"LongWordAfterAFullLineStartsTheNext",
        "abcd efghijklmn",
        5,
        {"abcd", "efghi", "jklmn"},
        LongWords::FillingTheLine},
    {"WordThatFitsALineStillGoesWhole",
        "one two three",
        8,
        {"one two", "three"},
        LongWords::FillingTheLine},
};

class TextWrapTest : public ::testing::TestWithParam<WrapRow>
{ };

TEST_P(TextWrapTest, BreaksLikeTheOriginalLabels)
{
    const WrapRow& row = GetParam();
    const QFont font = toQFont(Font {"Courier New", 10, false});
    // With a proportional font the width of a run of x would say nothing about how many other
    // letters fit, and the expected lines would be meaningless.
    ASSERT_TRUE(QFontInfo(font).fixedPitch()) << "needs a fixed-pitch font";
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QString(row.widthChars, u'x'));

    const QStringList lines = wrapText(QString::fromUtf8(row.text), metrics, width, row.longWords);
    std::vector<std::string> got;
    for (const QString& line : lines) {
        got.push_back(line.toStdString());
    }
    // Comparing the const char* entries themselves would compare addresses, not text.
    const std::vector<std::string> expected(row.lines.begin(), row.lines.end());
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextWrapTest, ::testing::ValuesIn(kWraps), [](const auto& info) {
    return std::string(info.param.name);
});

std::vector<std::string> toStrings(std::span<const QStaticText> lines)
{
    std::vector<std::string> strings;
    for (const QStaticText& line : lines) {
        strings.push_back(line.text().toStdString());
    }
    return strings;
}

TEST(WrappedLinesTest, BreaksAgainWhenTheTextTheFontOrTheWidthChanges)
{
    using Lines = std::vector<std::string>;
    const QFont small = toQFont(Font {"Courier New", 10, false});
    const QFont large = toQFont(Font {"Courier New", 20, false});
    const QFontMetrics smallMetrics(small);
    const QFontMetrics largeMetrics(large);
    const int eight = smallMetrics.horizontalAdvance(QString(8, u'x'));
    const int fourteen = smallMetrics.horizontalAdvance(QString(14, u'x'));
    // The same object serves every call below, so a result kept from an earlier call would show up
    // as wrong lines.
    WrappedLines wrapped;

    EXPECT_EQ(toStrings(wrapped.lines("one two three", small, smallMetrics, eight)),
        (Lines {"one two", "three"}));
    // Nothing has changed since the call before, so the answer must be the same.
    EXPECT_EQ(toStrings(wrapped.lines("one two three", small, smallMetrics, eight)),
        (Lines {"one two", "three"}));
    EXPECT_EQ(toStrings(wrapped.lines("one two three", small, smallMetrics, fourteen)),
        (Lines {"one two three"}));
    EXPECT_EQ(toStrings(wrapped.lines("three two one", small, smallMetrics, fourteen)),
        (Lines {"three two one"}));
    // The width is still eight small characters, but the type is twice as large, so about four
    // fit: "three" is cut after "thre", and "e two" would need five.
    EXPECT_EQ(toStrings(wrapped.lines("three two one", large, largeMetrics, eight)),
        (Lines {"thre", "e", "two", "one"}));
}

} // namespace
} // namespace corvandel::forms

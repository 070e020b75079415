// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HtmlText.h"

#include <gtest/gtest.h>

namespace corvandel::platform {
namespace {

// Feeds short HTML strings to htmlToPlainText and compares the result with the exact text
// expected, white space included. The rows of one table drive a single parameterised test, so a
// new case needs only a new row.
struct HtmlTextRow
{
    const char* name;
    const char* html;
    const char* text;
};

// Spaces at the edges are treated differently: in RunsOfWhiteSpaceCollapse the run before "one"
// vanishes, the inner runs, newlines among them, shrink to one space, and the run after "three"
// still leaves one space.
constexpr HtmlTextRow kHtmlTextRows[] = {
    {"MarkupDropped",
        "<html><body><b>#InsideIP</b>192.0.2.7<i>#IPMYIP</i></body></html>",
        "#InsideIP192.0.2.7#IPMYIP"},
    {"HeadTitleStyleAndScriptNotShown",
        "<html><head><title>Lobby</title><style>p{color:red}</style><script>var a=1;</script>"
        "</head><body>ready</body></html>",
        "ready"},
    {"NamedEntitiesDecoded",
        "&lt;b&gt; &amp; &quot;q&quot; caf&eacute; &euro;",
        "<b> & \"q\" café €"},
    {"NumericEntitiesDecoded", "&#233;t&#xE9; &#65;", "été A"},
    {"NonBreakingSpaceIsASpace", "a&nbsp;b", "a b"},
    {"RunsOfWhiteSpaceCollapse", "  one   two\n\n three  ", "one two three "},
    {"LineBreakAndParagraphsSeparateLines", "<p>one</p><p>two<br>three</p>", "one\ntwo\nthree"},
    {"CommentsDropped", "x<!-- hidden -->y", "xy"},
    {"Utf8TextKept", "<p>Trèfles, Cœurs</p>", "Trèfles, Cœurs"},
};

class HtmlTextTest : public ::testing::TestWithParam<HtmlTextRow>
{ };

TEST_P(HtmlTextTest, GivesWhatABrowserShowsAsText)
{
    const HtmlTextRow& row = GetParam();
    EXPECT_EQ(htmlToPlainText(row.html), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlTextTest, ::testing::ValuesIn(kHtmlTextRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Label.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"
#include "support/WholeCaption.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvandel::forms {
namespace {

using namespace literals;

// Checks how a label sizes itself, breaks its caption into lines, paints them and marks what must
// be repainted. The fixture gives each test one label in a pixel-scaled window. Some tests ask the
// label for its measures; others paint the window to an image and look for pixels that differ from
// a plain back. Two tables run one test body over many kinds of change and of label, and a further
// fixture sets up a small place for captions that must shrink.
class LabelTest : public ::testing::Test
{
protected:
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    Label label {window, "label"};
};

TEST_F(LabelTest, AutoSizeGrowsWithTheCaption)
{
    label.setAutoSize(true);
    label.setCaption("GO");
    // Kept as a value before the caption changes, since the label's width follows each new
    // caption.
    const Length shortWidth = label.width();
    label.setCaption("GO GO GO GO");
    EXPECT_GT(label.width(), shortWidth);
    EXPECT_GT(label.height(), Length());
}

TEST_F(LabelTest, AutoSizeWithWordWrapKeepsTheWidthAndGrowsDown)
{
    // The width must be set before the caption: with word wrap on, automatic sizing keeps these 60
    // pixels and changes only the height.
    label.move(0_px, 0_px, 60_px, 10_px);
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption("one two three four five six");
    EXPECT_EQ(label.width(), Length(60_px));
    const Length wrapped = label.height();
    // A single word needs fewer lines than six, so the height must also shrink back, not just
    // grow.
    label.setCaption("one");
    EXPECT_LT(label.height(), wrapped);
}

TEST_F(LabelTest, FontSizeChangeAlsoResizesAnAutoSizedLabel)
{
    label.setAutoSize(true);
    label.setCaption("Corvandel");
    const Length small = label.width();
    // The caption stays as it is here, so a wider label can come only from the font change.
    label.setFontSize(14);
    EXPECT_GT(label.width(), small);
}

// The rows of the label's area that hold ink of its text colour.
std::vector<bool> inkedRows(const QImage& painted, const QRect& area)
{
    // Entry 0 stands for the area's top row, whatever its place in the window.
    std::vector<bool> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x) {
            // Anything not pure white counts as ink, softened letter edges included, so the label
            // and the window behind it must both be white.
            ink = painted.pixelColor(x, y) != QColor(Qt::white);
        }
        rows.push_back(ink);
    }
    return rows;
}

TEST_F(LabelTest, OpeningBlanksWithoutRoomForTheFirstWordLeaveTheFirstLineBlank)
{
    window.move(0_px, 0_px, 200_px, 100_px);
    window.setBackColor(colours::kWhite);
    label.setBackColor(colours::kWhite);
    label.setFont(Font {"Courier New", 10, false});
    const QFontMetrics metrics(toQFont(label.font()));
    // Room for ten characters: the blanks leave none for the word on the first line.
    label.move(0_px, 0_px, Pixels {metrics.horizontalAdvance(QString(10, u'x'))}, 60_px);
    // Eight blanks and six letters make 14 characters for a line of ten. After the blanks two
    // places are left, too few for the word.
    label.setCaption(std::string(8, ' ') + "Notice");

    const QImage painted = paintWindow(window);
    // One pixel is cut from each side, so entry 0 is the label's second row. The searches below
    // allow for it by ending the first line at line - 1.
    const std::vector<bool> rows = inkedRows(painted, label.areaInWindow().adjusted(1, 1, -1, -1));
    const int line = metrics.height();
    // With a line height of 16, entries 0 to 14 stand for the label's rows 1 to 15. When no ink is
    // found, the search returns its own end, which the next check compares with.
    const auto firstLine = std::find(rows.begin(), rows.begin() + line - 1, true);
    EXPECT_EQ(firstLine, rows.begin() + line - 1) << "ink on the first line";
    EXPECT_NE(
        std::find(rows.begin() + line - 1, rows.begin() + 2 * line, true), rows.begin() + 2 * line)
        << "no word on the second line";
}

TEST_F(LabelTest, WordThatDoesNotFitIsCarriedWholeToTheNextLine)
{
    window.move(0_px, 0_px, 200_px, 100_px);
    window.setBackColor(colours::kWhite);
    label.setBackColor(colours::kWhite);
    label.setFont(Font {"Courier New", 10, false});
    const QFontMetrics metrics(toQFont(label.font()));
    // Eight characters hold "will be" (seven) but not "will be there" (13), so the break must come
    // before the last word. A fixed-width font keeps this count true whatever the letters.
    label.move(0_px, 0_px, Pixels {metrics.horizontalAdvance(QString(8, u'x'))}, 60_px);
    label.setCaption("will be there");

    const QImage painted = paintWindow(window);
    // "will" and "be" share the first line; "there" alone fills the second up to its fifth
    // character, and nothing is cut at the right edge.
    const QRect area = label.areaInWindow().adjusted(1, 1, -1, -1);
    const int line = metrics.height();
    const int firstLineEnd = metrics.horizontalAdvance(QString("will be"));
    const int secondLineEnd = metrics.horizontalAdvance(QString("there"));
    // Looks through one line's height, starting at the image row given by top, for ink more than
    // from pixels to the right of the area's left edge. The offset is a width in pixels, not a
    // column of the image.
    const auto inkRightOf = [&](int from, int top) {
        for (int y = top; y < top + line; ++y) {
            for (int x = area.left() + from + 1; x <= area.right(); ++x) {
                if (painted.pixelColor(x, y) != QColor(Qt::white)) {
                    return true;
                }
            }
        }
        return false;
    };
    // Part of "there" drawn on the first line would leave ink beyond the end of "will be".
    EXPECT_FALSE(inkRightOf(firstLineEnd, area.top()));
    EXPECT_FALSE(inkRightOf(secondLineEnd, area.top() + line));
    // The two checks above would also pass if the second line were empty, so this one makes sure
    // that the word was painted there.
    const std::vector<bool> second =
        inkedRows(painted, QRect(area.left(), area.top() + line, area.width(), line));
    EXPECT_NE(std::find(second.begin(), second.end(), true), second.end()) << "nothing carried";
}

TEST_F(LabelTest, WrappedLabelPastTheWindowEdgeBreaksItsLinesInsideTheWindow)
{
    window.move(0_px, 0_px, 100_px, 100_px);
    window.setBackColor(colours::kWhite);
    label.setBackColor(colours::kWhite);
    label.setFont(Font {"Courier New", 10, false});
    label.setAlignment(Alignment::Center);
    label.setBorderStyle(BorderStyle::FixedSingle);
    // Twenty pixels of the label lie past the window's right edge.
    label.move(20_px, 0_px, 100_px, 80_px);
    label.setCaption("will be there and not cut off at the edge of the window");

    // The label spans columns 20 to 119, and the window ends at column 99. Two pixels of border on
    // each side leave 22 to 97 for the text.
    const QRect text = label.textArea(QRect(20, 0, 100, 80));
    EXPECT_EQ(text.left(), 22);
    EXPECT_EQ(text.right(), 97);
    const QImage painted = paintWindow(window);
    // Nothing is inked in the last two columns: the window's edge cuts no letter.
    for (int y = 1; y < 79; ++y) {
        // Columns 98 and 99 lie past the text's right limit of 97. The rows start at 1 and stop at
        // 78, which leaves out the label's top and bottom rows.
        for (int x = 98; x < 100; ++x) {
            EXPECT_EQ(painted.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
    }
}

// The caption's lines are laid out again whenever what they depend on changes, and only then.
struct BoundsChange
{
    const char* name;
    // Changes either the label or the area it is asked about. The rows use lambdas without
    // captures, which convert to this plain function pointer.
    void (*change)(Label& label, QRect& area);
    // Whether the bounds must differ from those asked before the change.
    bool moves;
};

// Each row changes one thing from the same start: Arial 10, centred, no bold type, in an area 200
// x 60. The first row changes nothing and shows that asking twice gives the same answer.
const BoundsChange kBoundsChanges[] = {
    {"NothingChanged", [](Label&, QRect&) {}, false},
    {"LongerCaption", [](Label& label, QRect&) { label.setCaption("Cut the deck again"); }, true},
    {"LargerFont", [](Label& label, QRect&) { label.setFontSize(14); }, true},
    {"BoldFont", [](Label& label, QRect&) { label.setFontBold(true); }, true},
    {"RightAlignment", [](Label& label, QRect&) { label.setAlignment(Alignment::Right); }, true},
    {"Border", [](Label& label, QRect&) { label.setBorderStyle(BorderStyle::FixedSingle); }, true},
    {"AnotherPlace", [](Label&, QRect& area) { area.translate(30, 12); }, true},
    {"NarrowerPlace", [](Label&, QRect& area) { area.setWidth(60); }, true},
};

class LabelBoundsTest : public LabelTest, public ::testing::WithParamInterface<BoundsChange>
{ };

TEST_P(LabelBoundsTest, BoundsFollowEveryChangeOfWhatTheLinesDependOn)
{
    const BoundsChange& row = GetParam();
    label.setFont(Font {"Arial", 10, false});
    label.setAlignment(Alignment::Center);
    label.move(0_px, 0_px, 200_px, 60_px);
    label.setCaption("Cut the deck");
    QRect area(10, 10, 200, 60);
    // Asked before the change on purpose: if the label kept this layout for too long, the second
    // answer would still match it.
    const QRect before = label.textBounds(area);

    row.change(label, area);
    const QRect after = label.textBounds(area);

    EXPECT_EQ(after != before, row.moves);
    // What a label laid out afresh from the same values answers.
    Label fresh {window, "fresh"};
    fresh.setFont(label.font());
    fresh.setAlignment(label.alignment());
    fresh.setBorderStyle(label.borderStyle());
    // Only the size is taken over. Where the text lies comes from the area passed to textBounds(),
    // which both labels are given alike.
    fresh.move(0_px, 0_px, label.width(), label.height());
    fresh.setCaption(label.caption());
    // Having moved is not enough: a partly renewed layout could also differ from the old one, so
    // the result must equal that of a label with no earlier layout.
    EXPECT_EQ(after, fresh.textBounds(area));
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, LabelBoundsTest, ::testing::ValuesIn(kBoundsChanges), [](const auto& info) {
        return std::string(info.param.name);
    });

// A new text colour changes only the caption's letters: repainting the area the label marks
// gives what painting the whole window gives.
struct InkRow
{
    const char* name;
    Alignment alignment;
    bool italic;
    BorderStyle border;
    const char* caption;
    // The label's left edge; past the window's right edge in part when large.
    int left;
    // These two come last with defaults, so that rows for ordinary labels can leave them out.
    bool onAPlate = false;
    bool shrinksToFit = false;
};

// The label is 280 pixels wide in a window of 300. At left 10 it ends at 290, inside the window;
// at 150 it would end at 430, so 130 pixels lie past the edge.
const InkRow kInks[] = {
    {"Centred", Alignment::Center, false, BorderStyle::None, "Please Cut the Cards", 10},
    {"Left", Alignment::Left, false, BorderStyle::None, "Please Cut the Cards", 10},
    {"Right", Alignment::Right, false, BorderStyle::None, "Please Cut the Cards", 10},
    {"Italic", Alignment::Center, true, BorderStyle::None, "fifteen jolly fjords", 10},
    {"Bordered", Alignment::Left, false, BorderStyle::FixedSingle, "Please Cut the Cards", 10},
    {"WrappedLines",
        Alignment::Center,
        false,
        BorderStyle::None,
        "Right-click a thrown card to take it back into your hand before you throw the second",
        10},
    {"PastTheWindowEdge",
        Alignment::Center,
        false,
        BorderStyle::None,
        "will be there and not cut off at the edge of the window",
        150},
    {"OnAPlate", Alignment::Center, false, BorderStyle::None, "Please Cut the Cards", 10, true},
    {"ShrunkToFit",
        Alignment::Left,
        false,
        BorderStyle::None,
        "A message far too long for its place that shrinks its type until all of its lines fit "
        "inside the label, however many of them there are and however long they run on",
        10,
        false,
        true},
};

class LabelInkTest : public LabelTest, public ::testing::WithParamInterface<InkRow>
{ };

TEST_P(LabelInkTest, RepaintingTheMarkedAreaShowsTheNewColourWholly)
{
    const InkRow& row = GetParam();
    window.move(0_px, 0_px, 300_px, 90_px);
    window.setBackColor(rgb(20, 90, 30));
    // Lies at rows 30 to 59, inside the tested label's 20 to 79. As the label on top is
    // transparent, repainting the marked area must bring back this text as well as the new
    // letters.
    Label behind {window, "behind"};
    behind.setCaption("Under the prompt, a line that shows through it");
    behind.setFont(Font {"Arial", 12, false});
    behind.move(0_px, 30_px, 300_px, 30_px);
    behind.setBackStyle(BackStyle::Transparent);
    label.setBackStyle(BackStyle::Transparent);
    label.setFont(Font {"Arial", 10, true, row.italic});
    label.setAlignment(row.alignment);
    label.setBorderStyle(row.border);
    label.move(Pixels {row.left}, 20_px, 280_px, 60_px);
    label.setCaption(row.caption);
    label.setShrinkToFit(row.shrinksToFit);
    if (row.onAPlate) {
        label.setPlate(rgb(20, 30, 60));
    }
    label.setForeColor(rgb(255, 255, 0));
    // Holds the window in the old colour; only the marked area is painted over it later.
    QImage shown = paintWindow(window);
    std::vector<QRect> marked;
    // Set after the set-up and the first painting, so that the list holds only what the colour
    // change marks.
    desktop.setChangeListener([&](const Window*, const QRect& area) { marked.push_back(area); });

    label.setForeColor(rgb(40, 40, 255));

    // The listener refers to the local list, while the desktop belongs to the fixture and outlives
    // it, so the listener is taken off before the list goes.
    desktop.setChangeListener({});
    // Stops the test here unless there is exactly one area, since front() on an empty list is
    // undefined.
    ASSERT_EQ(marked.size(), 1U);
    EXPECT_TRUE(label.areaInWindow().contains(marked.front()));
    QPainter painter(&shown);
    paintWindowArea(window, painter, marked.front());
    // Painting must have ended before the image is compared.
    painter.end();
    // If the marked area were too small, yellow remains of the old letters would stay in the image
    // and make it differ.
    EXPECT_EQ(shown, paintWindow(window));
}

INSTANTIATE_TEST_SUITE_P(Inks, LabelInkTest, ::testing::ValuesIn(kInks), [](const auto& info) {
    return std::string(info.param.name);
});

TEST_F(LabelTest, APlateLiesJustAroundTheCaptionsLines)
{
    window.move(0_tw, 0_tw, 3000_tw, 1500_tw);
    window.setBackColor(rgb(250, 250, 250));
    label.setBackStyle(BackStyle::Transparent);
    label.setFont(Font {"Arial", 10, true});
    label.move(0_px, 0_px, 180_px, 40_px);
    label.setCaption("GO");
    label.setPlate(rgb(20, 30, 60));
    const QImage painted = paintWindow(window);
    // Asked with the label's place in the window, so the bounds can be used directly as pixel
    // positions in the painted image.
    const QRect lines = label.textBounds(label.rectInWindow());
    ASSERT_FALSE(lines.isEmpty());
    // Beside the letters, inside the plate's margin, and well away from them.
    EXPECT_EQ(QColor(painted.pixel(lines.right() + 2, lines.center().y())), QColor(20, 30, 60));
    // Together these samples bound the plate: it reaches at least 2 pixels beside the lines, but
    // not 20 to the right or 8 below, although the label itself is 180 x 40.
    EXPECT_EQ(QColor(painted.pixel(lines.right() + 20, lines.center().y())), QColor(250, 250, 250));
    EXPECT_EQ(QColor(painted.pixel(lines.left() + 2, lines.bottom() + 8)), QColor(250, 250, 250));

    // Without a plate, the pixel that was dark beside the letters shows the window's back again.
    label.setPlate(std::nullopt);
    EXPECT_EQ(QColor(paintWindow(window).pixel(lines.right() + 2, lines.center().y())),
        QColor(250, 250, 250));
}

// A label that shrinks its type to fit.
class ShrinkToFitTest : public LabelTest
{
protected:
    // The label's own place in the window. It must match the move() in the constructor, because
    // the tests pass it to shownFont() to ask about the type used there.
    static constexpr QRect kPlace {10, 10, 150, 44};
    static constexpr const char* kLongCaption =
        "Error: 99 - cannot write /home/player/.local/share/corvandel-cribbage/Updates/"
        "CorvandelCribbage.exe.part: No space left on device";

    // The font starts at 10 points, which the tests take as the unshrunk size. Word wrap is on, so
    // a long caption runs out of height rather than width.
    ShrinkToFitTest()
    {
        window.move(0_px, 0_px, 400_px, 400_px);
        window.setBackColor(colours::kWhite);
        label.setBackStyle(BackStyle::Transparent);
        label.setAlignment(Alignment::Center);
        label.setWordWrap(true);
        label.setFont(Font {"Arial", 10, false});
        label.move(Pixels {kPlace.x()}, Pixels {kPlace.y()}, 150_px, 44_px);
        label.setShrinkToFit(true);
    }
};

// The caption is drawn whole, in a smaller type but not the smallest.
TEST_F(ShrinkToFitTest, LongCaptionShowsWholeInSmallerType)
{
    label.setCaption(kLongCaption);
    // Guards the premise: at 10 points the wrapped caption must be higher than the 44 pixels of
    // the place, or the test would pass without any shrinking.
    EXPECT_GT(label.captionHeight(10).pixels().value, kPlace.height()) << "fits unshrunk";
    const Font shown = label.shownFont(kPlace);
    EXPECT_LT(shown.sizePoints, 10);
    // Staying above the smallest size shows that the search stops at a size that fits instead of
    // dropping straight to the limit.
    EXPECT_GT(shown.sizePoints, Label::kSmallestFitPoints);
    EXPECT_TRUE(testing::showsWhole(label, 0));
}

// Uses the same caption and place as the test before, with shrinking off. It also shows that
// showsWhole() can answer no, which gives the other test its weight.
TEST_F(ShrinkToFitTest, LabelThatDoesNotShrinkLosesTheLinesBelowIt)
{
    label.setShrinkToFit(false);
    label.setCaption(kLongCaption);
    EXPECT_FALSE(testing::showsWhole(label, 0));
}

TEST_F(ShrinkToFitTest, CaptionThatFitsKeepsItsType)
{
    label.setCaption("Connected");
    EXPECT_EQ(label.shownFont(kPlace), label.font());
    // With shrinking off, even a run of 300 letters must leave the font as it was set.
    label.setShrinkToFit(false);
    label.setCaption(std::string(300, 'x'));
    EXPECT_EQ(label.shownFont(kPlace), label.font()) << "a label that does not shrink";
}

TEST_F(ShrinkToFitTest, TypeShrinksNoFurtherThanTheSmallestSize)
{
    label.setCaption(std::string(600, 'x'));
    // With 600 letters and no blank to break at, the size ends exactly at the limit, even though
    // the caption is far too long for the place.
    EXPECT_DOUBLE_EQ(label.shownFont(kPlace).sizePoints, Label::kSmallestFitPoints);
}

} // namespace
} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/WindowPainter.h"

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/Desktop.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/OptionButton.h"
#include "forms/Scheduler.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Window.h"
#include "support/TestOutput.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

using namespace literals;

// A control that counts how often it is painted and paints a grey square.
class CountingControl final : public Control
{
public:
    using Control::Control;
    bool isGraphical() const override { return true; }
    void paint(QPainter& painter, const QRect& area) const override
    {
        ++paints;
        painter.fillRect(area, QColor(128, 128, 128));
    }
    // Mutable because paint() is const and still has to count.
    mutable int paints = 0;
};

QImage opaqueTile()
{
    // Format_RGB32 has no alpha channel, which is what lets a picture made from this tile count as
    // opaque.
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(QColor(255, 0, 0));
    return tile;
}

class WindowPainterTest : public ::testing::Test
{
protected:
    WindowPainterTest()
    {
        // The size is given in pixels so that the painted image is 200 x 120 and the tests can
        // name its pixels directly.
        window.move(0_tw, 0_tw, 200_px, 120_px);
        window.setBackColor(rgb(0, 0, 128));
    }

    // Each member needs the one above it, and the window must outlive the controls that the tests
    // create on it as local variables.
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
};

TEST_F(WindowPainterTest, LabelImageAndShapeAppearWhereTheyArePlaced)
{
    Label label(window, "label");
    label.move(10_px, 10_px, 80_px, 20_px);
    label.setBackColor(rgb(255, 255, 0));
    label.setForeColor(rgb(0, 0, 0));
    label.setFont(Font {"Arial", 12, true, false, false});
    label.setCaption("Cribbage");
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(QColor(255, 0, 0));
    Image image(window, "image");
    image.move(100_px, 10_px, 40_px, 30_px);
    image.setStretch(true);
    // The 10 x 10 tile is stretched to 40 x 30, so it should fill x = 100 to 139 and y = 10 to 39.
    image.setPicture(Picture::fromImage(tile));
    Shape circle(window, "circle");
    // The box runs from (20, 50) for 60 pixels each way, which puts the circle's middle at (50,
    // 80) and its radius at about 30. The corner pixel (21, 51) is about 41 from the middle, well
    // outside.
    circle.move(20_px, 50_px, 60_px, 60_px);
    circle.setShape(ShapeKind::Circle);
    circle.setFillStyle(FillStyle::Solid);
    circle.setFillColor(rgb(0, 255, 0));
    circle.setBorderColor(rgb(255, 255, 255));
    circle.setBorderWidth(2);

    const QImage painted = paintWindow(window);
    painted.save(QString::fromStdString(testing::testOutputPath("forms-window-painter.png")));

    ASSERT_EQ(painted.size(), QSize(200, 120));
    EXPECT_EQ(painted.pixelColor(199, 119), QColor(0, 0, 128));
    // The label's opaque back, with dark text somewhere on it.
    EXPECT_EQ(painted.pixelColor(11, 28), QColor(255, 255, 0));
    // The label's yellow has a red value of 255 and its text is black, so a low red value can only
    // be text. The limit of 100 leaves room for antialiased edges.
    bool textDrawn = false;
    for (int x = 10; x < 90 && !textDrawn; ++x) {
        for (int y = 10; y < 30 && !textDrawn; ++y) {
            textDrawn = painted.pixelColor(x, y).red() < 100;
        }
    }
    EXPECT_TRUE(textDrawn);
    // The picture stretched over the whole image control, and nothing past it.
    EXPECT_EQ(painted.pixelColor(100, 10), QColor(255, 0, 0));
    EXPECT_EQ(painted.pixelColor(139, 39), QColor(255, 0, 0));
    EXPECT_EQ(painted.pixelColor(140, 40), QColor(0, 0, 128));
    // The circle's fill in its middle, its border on its edge, the corner of its box untouched.
    EXPECT_EQ(painted.pixelColor(50, 80), QColor(0, 255, 0));
    EXPECT_EQ(painted.pixelColor(50, 51), QColor(255, 255, 255));
    EXPECT_EQ(painted.pixelColor(21, 51), QColor(0, 0, 128));
}

TEST_F(WindowPainterTest, FixedSizeLabelBreaksItsCaptionOverItsWidth)
{
    Label label(window, "label");
    // At 60 pixels a line has room for one "WWW" but not for two.
    label.move(0_px, 0_px, 60_px, 100_px);
    label.setBackColor(rgb(255, 255, 255));
    label.setFont(Font {"Arial", 12, false, false, false});
    label.setCaption("WWW WWW WWW");

    const QImage painted = paintWindow(window);
    // Each word goes on a line of its own: ink on the third line, none past the label.
    const auto inkInRows = [&](int top, int bottom) {
        // The window's dark blue has a red value of 0 and would pass for ink, so the search must
        // stay on the label's white back: x below 60 and y below 100.
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 60; ++x) {
                if (painted.pixelColor(x, y).red() < 100) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inkInRows(36, 54));
    EXPECT_FALSE(inkInRows(60, 100));
}

TEST_F(WindowPainterTest, StandardControlsPaintTheirFaces)
{
    Frame frame(window, "frame");
    frame.setCaption("Options");
    frame.move(5_px, 5_px, 190_px, 110_px);
    TextBox box(frame, "box");
    // Places inside the frame count from the frame's corner. 150 and 300 twips are 10 and 20
    // pixels, so with the frame at (5, 5) the box starts at (15, 25) in the window.
    box.move(150_tw, 300_tw, 1500_tw, 330_tw);
    box.setText("Zoé");
    CommandButton button(frame, "button");
    button.move(1800_tw, 300_tw, 900_tw, 375_tw);
    button.setCaption("OK");
    CheckBox check(frame, "check");
    check.move(150_tw, 900_tw, 1500_tw, 300_tw);
    check.setCaption("Skunk");
    check.setValue(CheckState::Checked);
    OptionButton option(frame, "option");
    option.move(150_tw, 1200_tw, 1500_tw, 300_tw);
    option.setCaption("121");
    option.setValue(true);

    const QImage painted = paintWindow(window);
    painted.save(QString::fromStdString(testing::testOutputPath("forms-standard-controls.png")));

    // Inside the text box, past its text: white; the button's face: the button colour.
    EXPECT_EQ(painted.pixelColor(5 + 95, 5 + 27), QColor(255, 255, 255));
    EXPECT_EQ(painted.pixelColor(5 + 122, 5 + 22), QColor(212, 208, 200));
    // The frame's back outside any control, and the window beyond the frame.
    EXPECT_EQ(painted.pixelColor(5 + 180, 5 + 100), QColor(212, 208, 200));
    EXPECT_EQ(painted.pixelColor(198, 118), QColor(0, 0, 128));
}

TEST_F(WindowPainterTest, TransparentLabelShowsWhatLiesBehind)
{
    Label label(window, "label");
    label.move(0_px, 0_px, 100_px, 100_px);
    label.setBackStyle(BackStyle::Transparent);
    // A single blank leaves no ink that could fall on the tested pixel.
    label.setCaption(" ");
    EXPECT_EQ(paintWindow(window).pixelColor(50, 50), QColor(0, 0, 128));
}

TEST_F(WindowPainterTest, HiddenControlsAndControlsOfHiddenFramesAreNotPainted)
{
    Frame frame(window, "frame");
    frame.setBorderStyle(BorderStyle::None);
    frame.setBackColor(rgb(255, 0, 255));
    frame.move(0_px, 0_px, 100_px, 100_px);
    Label inside(frame, "inside");
    inside.setBackColor(rgb(0, 255, 255));
    // The label covers 10 to 29 each way, so the pixel (15, 15) lies on label, frame and window at
    // once, and its colour tells which of them was painted last.
    inside.move(150_tw, 150_tw, 300_tw, 300_tw);

    EXPECT_EQ(paintWindow(window).pixelColor(15, 15), QColor(0, 255, 255));
    inside.setVisible(false);
    EXPECT_EQ(paintWindow(window).pixelColor(15, 15), QColor(255, 0, 255));
    // The label is made visible again first, so that in the last check nothing but its hidden
    // frame can keep it from being painted.
    inside.setVisible(true);
    frame.setVisible(false);
    EXPECT_EQ(paintWindow(window).pixelColor(15, 15), QColor(0, 0, 128));
}

TEST_F(WindowPainterTest, FrameClipsItsControls)
{
    Frame frame(window, "frame");
    frame.setBorderStyle(BorderStyle::None);
    frame.setBackColor(rgb(255, 0, 255));
    frame.move(0_px, 0_px, 50_px, 50_px);
    Label wide(frame, "wide");
    wide.setBackColor(rgb(0, 255, 255));
    // 1500 twips are 100 pixels, twice the frame's width, so x = 49 is the last column where the
    // label may show and x = 50 the first where it must not.
    wide.move(0_tw, 0_tw, 1500_tw, 300_tw);

    const QImage painted = paintWindow(window);
    EXPECT_EQ(painted.pixelColor(49, 5), QColor(0, 255, 255));
    EXPECT_EQ(painted.pixelColor(50, 5), QColor(0, 0, 128));
}

TEST_F(WindowPainterTest, DrawingOnTheWindowIsKeptAndMarksItForRepaint)
{
    QImage tile(20, 20, QImage::Format_RGB32);
    tile.fill(QColor(255, 128, 0));
    const auto before = window.revision();

    // The drawing is made before any painting and must still be there when paintWindow() runs. It
    // covers x = 30 to 49 and y = 40 to 59, so (50, 60) lies just past its corner.
    window.surface().drawPicture(*Picture::fromImage(tile), Point {30_px, 40_px});

    EXPECT_GT(window.revision(), before);
    const QImage painted = paintWindow(window);
    EXPECT_EQ(painted.pixelColor(30, 40), QColor(255, 128, 0));
    EXPECT_EQ(painted.pixelColor(50, 60), QColor(0, 0, 128));
}

struct CoverRow
{
    const char* name;
    bool opaquePicture;
    bool areaInsideThePicture;
    // Whether the control at the bottom is expected to be painted at all when just the area is
    // repainted.
    bool underneathPainted;
};

constexpr CoverRow kCovers[] = {
    {"OpaquePictureHidesWhatLiesUnder", true, true, false},
    {"PictureWithAlphaShowsWhatLiesUnder", false, true, true},
    {"AreaPastThePictureShowsWhatLiesUnder", true, false, true},
};

class WindowPainterCoverTest : public WindowPainterTest,
                               public ::testing::WithParamInterface<CoverRow>
{ };

TEST_P(WindowPainterCoverTest, PaintsWhatShowsAndTheSamePixels)
{
    const CoverRow& row = GetParam();
    CountingControl underneath(window, "underneath");
    // Fills the whole window, so it lies under every area the rows ask for, and only the picture
    // can make painting it needless.
    underneath.move(0_px, 0_px, 200_px, 120_px);
    Image table(window, "table");
    table.move(20_px, 20_px, 100_px, 60_px);
    table.setStretch(true);
    QImage tile = opaqueTile();
    if (!row.opaquePicture) {
        // The pixels remain solid red. A format with an alpha channel is enough for the painter to
        // paint what lies under the picture.
        tile = tile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    table.setPicture(Picture::fromImage(tile));
    Label prompt(window, "prompt");
    prompt.move(30_px, 40_px, 80_px, 20_px);
    prompt.setBackStyle(BackStyle::Transparent);
    prompt.setCaption("Cut");
    const QImage whole = paintWindow(window);
    // Painting the whole window has already counted, so the counter starts again for the partial
    // painting alone.
    underneath.paints = 0;

    // The prompt spans x = 30 to 109 and y = 40 to 59, inside the picture at 20 to 119 and 20 to
    // 79. The other area starts at x = 10, so its first ten columns lie left of the picture.
    const QRect area = row.areaInsideThePicture ? prompt.areaInWindow() : QRect(10, 30, 40, 20);
    QImage part = whole.copy();
    // Clearing the copy makes any pixel that the partial painting leaves out differ from the whole
    // one.
    part.fill(Qt::transparent);
    QPainter painter(&part);
    paintWindowArea(window, painter, area);
    // The painter has to finish with the image before its pixels are read.
    painter.end();

    EXPECT_EQ(underneath.paints > 0, row.underneathPainted);
    // Skipping a covered control must not change the result, so the area has to match the full
    // painting pixel for pixel.
    EXPECT_EQ(part.copy(area), whole.copy(area));
}

INSTANTIATE_TEST_SUITE_P(
    Covers, WindowPainterCoverTest, ::testing::ValuesIn(kCovers), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(WindowPainterTest, LineRunsBetweenItsEnds)
{
    Line line(window, "line");
    line.setBorderColor(rgb(255, 255, 255));
    line.setBorderWidth(1);
    // From (10, 100) to (110, 0) the line rises one pixel for each step right, so it passes x = 60
    // at y = 50 and is well clear of (60, 60).
    line.setEnds(10_px, 100_px, 110_px, 0_px);

    const QImage painted = paintWindow(window);
    EXPECT_EQ(painted.pixelColor(60, 50), QColor(255, 255, 255));
    EXPECT_EQ(painted.pixelColor(60, 60), QColor(0, 0, 128));
}

} // namespace
} // namespace corvandel::forms

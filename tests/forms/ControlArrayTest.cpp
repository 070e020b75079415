// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ControlArray.h"

#include "forms/Desktop.h"
#include "forms/Image.h"
#include "forms/Input.h"
#include "forms/Label.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace corvandel::forms {
namespace {

using namespace literals;

// Checks that a control array keeps the index range it was given, and that its shared handlers are
// told which element an event came from. The parameterised suite builds arrays from a first index
// and a count, then probes both ends and the nearest indices outside them. The last test sends
// real clicks through a window, so the path from pointer to array handler is covered too.
struct IndexRow
{
    std::string_view name;
    int firstIndex;
    int count;
    int lastIndex;
    int belowRange;
    int aboveRange;
};

// The last index is first plus count minus one: 1 + 24 - 1 = 24, which leaves 0 and 25 as the
// nearest refused indices.
constexpr std::array kIndexRows {
    IndexRow {"FromZero", 0, 7, 6, -1, 7},
    IndexRow {"FromOne", 1, 24, 24, 0, 25},
    IndexRow {"SingleFromOne", 1, 1, 1, 0, 2},
};

class ControlArrayIndices : public ::testing::TestWithParam<IndexRow>
{
protected:
    // Each member is built from the one before it, so this order must stay.
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
};

TEST_P(ControlArrayIndices, KeepTheGivenIndicesAndRefuseOthers)
{
    const IndexRow& row = GetParam();
    ControlArray<Image> images(window, row.firstIndex, row.count, "ImgX");

    EXPECT_EQ(images.firstIndex(), row.firstIndex);
    EXPECT_EQ(images.lastIndex(), row.lastIndex);
    EXPECT_EQ(images[row.firstIndex].index(), row.firstIndex);
    EXPECT_EQ(images[row.lastIndex].index(), row.lastIndex);
    EXPECT_EQ(images[row.lastIndex].name(), "ImgX(" + std::to_string(row.lastIndex) + ")");
    EXPECT_EQ(images.indexOf(images[row.lastIndex]), row.lastIndex);
    EXPECT_FALSE(images.contains(row.belowRange));
    EXPECT_FALSE(images.contains(row.aboveRange));
    EXPECT_THROW((void)images[row.belowRange], std::out_of_range);
    EXPECT_THROW((void)images[row.aboveRange], std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(
    ControlArray, ControlArrayIndices, ::testing::ValuesIn(kIndexRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(ControlArray, HandlersReceiveTheElementIndex)
{
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    window.move(0_tw, 0_tw, 6000_tw, 3000_tw);
    ControlArray<Label> labels(window, 1, 3, "LblX");
    for (int i = 1; i <= 3; ++i) {
        // The labels start at 100, 200 and 300 pixels and are 50 wide, so no two overlap.
        labels[i].move(Pixels {100 * i}, 10_px, 50_px, 20_px);
    }
    std::vector<int> clicked;
    std::vector<int> pressed;
    labels.onClick = [&](int index) { clicked.push_back(index); };
    labels.onMouseDown = [&](int index, const MouseEvent& e) {
        if (e.button == MouseButton::Right) {
            pressed.push_back(index);
        }
    };
    window.show();

    ASSERT_TRUE(click(labels[3]));
    ASSERT_TRUE(rightClick(labels[2]));

    // A right click runs onClick as well, hence the 2 here. The left click's press is kept out of
    // the other list by the button test.
    EXPECT_EQ(clicked, (std::vector<int> {3, 2}));
    EXPECT_EQ(pressed, (std::vector<int> {2}));
}

} // namespace
} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Window.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::forms {
namespace {

// A game window, a panel shown over it, a box shown over the panel, another window and a
// backdrop.
class StackingFixture
{
public:
    // Marked before any test shows it, so the backdrop keeps beneath the others from its first
    // show on.
    StackingFixture() { backdrop.setStaysBeneath(true); }

    // Hidden windows are skipped, so a row lists just the windows it left visible, in the order
    // the desktop holds them.
    [[nodiscard]] std::vector<std::string> backToFront() const
    {
        std::vector<std::string> names;
        for (const Window* window : desktop.windows()) {
            if (window->visible()) {
                names.push_back(window->name());
            }
        }
        return names;
    }

    // The order of these members matters: the scheduler takes the clock, the desktop takes the
    // scheduler and the windows take the desktop. Destruction runs the other way, so the windows
    // go while their desktop still exists.
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window game {desktop, "game", ScaleMode::Pixels};
    Window panel {desktop, "panel", ScaleMode::Twips};
    Window box {desktop, "box", ScaleMode::Twips};
    Window other {desktop, "other", ScaleMode::Twips};
    Window backdrop {desktop, "backdrop", ScaleMode::Pixels};
};

struct StackingRow
{
    std::string_view name;
    // A plain function pointer, so the lambdas in the table must capture nothing; all they work on
    // comes in through the fixture.
    void (*steps)(StackingFixture&);
    // One slot for each window of the fixture. Slots a row leaves out become empty views, which
    // the test drops before it compares.
    std::array<std::string_view, 5> expected; // back to front, "" past the last
};

constexpr StackingRow kStackingRows[] {
    {"LastShownGoesOnTop",
        [](StackingFixture& f) {
            f.game.show();
            f.other.show();
        },
        {"game", "other"}},
    {"RaisedOwnerLiftsTheWindowShownOverIt",
        [](StackingFixture& f) {
            f.game.show();
            f.panel.show(f.game);
            f.other.show();
            // From game, panel, other the raise takes the first two over the third and keeps the
            // panel above its owner.
            f.game.bringToFront();
        },
        {"other", "game", "panel"}},
    {"RaisedOwnerLiftsAChainOfOwnedWindowsInTheirOrder",
        [](StackingFixture& f) {
            f.game.show();
            f.panel.show(f.game);
            f.box.show(f.panel);
            f.other.show();
            // The box belongs to the panel and not to the game, so the lift has to follow the
            // owners through the panel to reach it.
            f.game.bringToFront();
        },
        {"other", "game", "panel", "box"}},
    {"OwnedWindowRaisedAloneGoesOnTop",
        [](StackingFixture& f) {
            f.game.show();
            f.panel.show(f.game);
            f.box.show(f.game);
            // Both belong to the game, so the panel passes its sibling while the game stays
            // beneath the two.
            f.panel.bringToFront();
        },
        {"game", "box", "panel"}},
    {"BackdropShownLastStaysBeneath",
        [](StackingFixture& f) {
            f.game.show();
            f.backdrop.show();
        },
        {"backdrop", "game"}},
    {"BackdropBroughtToTheFrontStaysBeneath",
        [](StackingFixture& f) {
            f.backdrop.show();
            f.game.show();
            f.panel.show(f.game);
            // The request comes while two windows stand over the backdrop, and the order must stay
            // as it was.
            f.backdrop.bringToFront();
        },
        {"backdrop", "game", "panel"}},
    {"WindowShownOnItsOwnAgainIsNoLongerLifted",
        [](StackingFixture& f) {
            f.game.show();
            f.panel.show(f.game);
            f.panel.hide();
            // This show names no owner and so drops the tie to the game. Raising the game later
            // leaves the panel at the back.
            f.panel.show();
            f.other.show();
            f.game.bringToFront();
        },
        {"panel", "other", "game"}},
};

class WindowStacking : public ::testing::TestWithParam<StackingRow>
{ };

TEST_P(WindowStacking, DesktopOrdersTheWindowsAsAWindowManagerStacksThem)
{
    StackingFixture f;
    GetParam().steps(f);
    std::vector<std::string> expected;
    for (std::string_view name : GetParam().expected) {
        if (!name.empty()) {
            expected.emplace_back(name);
        }
    }
    EXPECT_EQ(f.backToFront(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowStacking, ::testing::ValuesIn(kStackingRows), [](const auto& info) {
        // GoogleTest makes the row name part of the test name, so row names must be unique and
        // made of letters and digits.
        return std::string(info.param.name);
    });

class WindowTest : public ::testing::Test
{
protected:
    StackingFixture f;
};

TEST_F(WindowTest, WindowKnowsTheWindowItIsShownOver)
{
    f.game.show();
    EXPECT_EQ(f.game.owner(), nullptr);
    f.panel.showModal(f.game, {});
    EXPECT_EQ(f.panel.owner(), &f.game);
    EXPECT_TRUE(f.panel.isModal());
    f.panel.hide();
    f.panel.show(f.other);
    EXPECT_EQ(f.panel.owner(), &f.other) << "each show names its own owner";
    f.panel.show();
    EXPECT_EQ(f.panel.owner(), nullptr);
}

TEST_F(WindowTest, OwnerThatIsShownOverTheWindowIsRefused)
{
    f.panel.show(f.game);
    f.box.show(f.panel);
    // This would close a ring of owners: game over box over panel over game. The owner is refused,
    // but the show itself still takes place.
    f.game.show(f.box);
    EXPECT_EQ(f.game.owner(), nullptr) << "each would have to stay above the other";
    EXPECT_TRUE(f.game.visible());
    // The shortest ring, a window over itself.
    f.game.show(f.game);
    EXPECT_EQ(f.game.owner(), nullptr);
}

TEST_F(WindowTest, WindowThatGoesAwayOwnsNothingAnyMore)
{
    auto owner = std::make_unique<Window>(f.desktop, "owner", ScaleMode::Twips);
    owner->show();
    f.panel.show(*owner);
    // The panel outlives its owner here, so its link must be cleared as the owner is destroyed, or
    // owner() would return a dangling pointer.
    owner.reset();
    EXPECT_EQ(f.panel.owner(), nullptr);
    f.game.show();
    f.game.bringToFront();
    EXPECT_EQ(f.backToFront(), (std::vector<std::string> {"panel", "game"}));
}

TEST_F(WindowTest, EveryShowAndBringToFrontIsAFrontRequest)
{
    EXPECT_EQ(f.game.frontRequests(), 0U);
    f.game.show();
    EXPECT_EQ(f.game.frontRequests(), 1U);
    f.game.bringToFront();
    f.game.bringToFront();
    EXPECT_EQ(f.game.frontRequests(), 3U) << "asked again even when already in front";
    // A modal show counts as one request too, and it is counted on the panel, not on its owner.
    f.panel.showModal(f.game, {});
    EXPECT_EQ(f.panel.frontRequests(), 1U);
}

} // namespace
} // namespace corvandel::forms

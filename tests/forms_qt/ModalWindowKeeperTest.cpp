// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/ModalWindowKeeper.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"
#include "forms/qt/Presenter.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace corvandel::forms::qt {
namespace {

using namespace literals;

// Lets the window system's answers to the last change arrive.
void settle()
{
    // One pass may not be enough, because an answer can arrive after a pass has ended or set off
    // further events.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
    }
}

struct MinimiseRow
{
    std::string_view name;
    // Shown modally over the game, rather than only over it.
    bool modal;
    // The window manager minimises the game with it.
    bool gameToo;
    bool comesBack;
};

// The window comes back only when it is modal and was minimised alone; the second and third rows
// each take away one of these conditions.
constexpr MinimiseRow kMinimiseRows[] = {
    {"ModalWindowAloneComesBackActive", true, false, true},
    {"ModalWindowMinimisedWithTheGameStaysSo", true, true, false},
    {"WindowThatShutsNothingOutStaysMinimised", false, false, false},
};

class ModalWindowKeeperTest : public ::testing::TestWithParam<MinimiseRow>
{
protected:
    ModalWindowKeeperTest()
    {
        // At 15 twips to the pixel the game covers 400 by 300 pixels, and the other window lies
        // within it at 100, 50 with 200 by 200.
        game.move(0_tw, 0_tw, 6000_tw, 4500_tw);
        statistics.move(1500_tw, 750_tw, 3000_tw, 3000_tw);
        statistics.setShowInTaskbar(false);
    }

    // The presenter goes first, while the desktop and the windows it shows still exist.
    ~ModalWindowKeeperTest() override { presenter.reset(); }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window game {desktop, "Form1", ScaleMode::Twips};
    Window statistics {desktop, "Form2", ScaleMode::Twips};
    std::unique_ptr<Presenter> presenter = std::make_unique<Presenter>(desktop);
};

TEST_P(ModalWindowKeeperTest, WindowShownModallyNeverStaysMinimisedAloneOverTheGame)
{
    const MinimiseRow& row = GetParam();
    game.show();
    if (row.modal) {
        statistics.showModal(game, {});
    } else {
        statistics.show(game);
    }
    // The widgets come into being in this call, so widgetFor can be asked only after it.
    presenter->sync();
    settle();
    QWidget* under = presenter->widgetFor(game);
    QWidget* over = presenter->widgetFor(statistics);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(over, nullptr);

    // The player minimises it through the window manager, which may take the game along.
    over->showMinimized();
    // Both are minimised before any events are let through, so the answers arrive with the game
    // already down as well.
    if (row.gameToo) {
        under->showMinimized();
    }
    settle();

    EXPECT_EQ(over->isMinimized(), !row.comesBack);
    if (row.comesBack) {
        // Being restored is not enough: the window must also have the focus, or the player would
        // face a game that takes no input.
        EXPECT_EQ(QGuiApplication::focusWindow(), over->windowHandle());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ModalWindowKeeperTest, ::testing::ValuesIn(kMinimiseRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/ModalRelay.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"
#include "forms/qt/Presenter.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace corvandel::forms::qt {
namespace {

using namespace literals;

// Lets the window system's answers to the last change arrive.
void settle()
{
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
    }
}

// The X11 event of the focus falling on a native window, as the xcb platform hands it to Qt.
void focusFallsOn(WId native, std::uint8_t detail)
{
    xcb_focus_in_event_t event {};
    event.response_type = XCB_FOCUS_IN;
    event.detail = detail;
    event.event = static_cast<xcb_window_t>(native);
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    qintptr result = 0;
    (void)QAbstractEventDispatcher::instance()->filterNativeEvent(
        "xcb_generic_event_t", &event, &result);
    settle();
}

struct FocusRow
{
    std::string_view name;
    // The focus falls on the game rather than on the window shown modally over it.
    bool onTheShutOutWindow;
    std::uint8_t detail;
    bool modalWindowComesBack;
};

constexpr FocusRow kFocusRows[] = {
    {"ChosenGameHandsItOn", true, XCB_NOTIFY_DETAIL_NONLINEAR, true},
    {"GameLeftByTheModalWindowHandsItOn", true, XCB_NOTIFY_DETAIL_ANCESTOR, true},
    // Sent only because the pointer is over it while the focus is outside the program.
    {"PointerOverTheGameGivesNothing", true, XCB_NOTIFY_DETAIL_POINTER, false},
    {"ModalWindowItselfNeedsNothing", false, XCB_NOTIFY_DETAIL_NONLINEAR, false},
};

class ModalRelayTest : public ::testing::TestWithParam<FocusRow>
{
protected:
    ModalRelayTest()
    {
        game.move(0_tw, 0_tw, 6000_tw, 4500_tw);
        statistics.move(1500_tw, 750_tw, 3000_tw, 3000_tw);
        statistics.setShowInTaskbar(false);
    }

    ~ModalRelayTest() override { presenter.reset(); }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window game {desktop, "Form1", ScaleMode::Twips};
    Window statistics {desktop, "Form2", ScaleMode::Twips};
    std::unique_ptr<Presenter> presenter = std::make_unique<Presenter>(desktop);
};

TEST_P(ModalRelayTest, FocusOnAWindowShutOutByAMinimisedModalWindowBringsItBackActive)
{
    const FocusRow& row = GetParam();
    game.show();
    statistics.showModal(game, {});
    presenter->sync();
    settle();
    QWidget* shutOut = presenter->widgetFor(game);
    QWidget* modal = presenter->widgetFor(statistics);
    ASSERT_NE(shutOut, nullptr);
    ASSERT_NE(modal, nullptr);
    // The player minimises it on its own, through the window manager.
    modal->showMinimized();
    settle();
    ASSERT_TRUE(modal->isMinimized());

    focusFallsOn((row.onTheShutOutWindow ? shutOut : modal)->winId(), row.detail);

    EXPECT_EQ(modal->isMinimized(), !row.modalWindowComesBack);
    if (row.modalWindowComesBack) {
        EXPECT_EQ(QGuiApplication::focusWindow(), modal->windowHandle());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ModalRelayTest, ::testing::ValuesIn(kFocusRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(ModalRelayTest, FocusOnAWindowNoModalWindowShutsOutChangesNothing)
{
    game.show();
    statistics.show(game);
    presenter->sync();
    settle();
    QWidget* shown = presenter->widgetFor(statistics);
    ASSERT_NE(shown, nullptr);
    shown->showMinimized();
    settle();

    focusFallsOn(presenter->widgetFor(game)->winId(), XCB_NOTIFY_DETAIL_NONLINEAR);

    EXPECT_TRUE(shown->isMinimized())
        << "the player keeps a window minimised that shuts nothing out";
}

} // namespace
} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/Presenter.h"

#include "forms/Desktop.h"
#include "forms/Label.h"
#include "forms/Scheduler.h"
#include "forms/TextBox.h"
#include "forms/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace corvandel::forms::qt {
namespace {

using namespace literals;

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(
        type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class PresenterTest : public ::testing::Test
{
protected:
    PresenterTest()
    {
        window.move(1500_tw, 750_tw, 4800_tw, 3370_tw);
        label.move(300_tw, 300_tw, 1500_tw, 450_tw);
        box.move(300_tw, 1500_tw, 3000_tw, 300_tw);
        dialog.move(0_tw, 0_tw, 1500_tw, 1500_tw);
    }

    ~PresenterTest() override { presenter.reset(); }

    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "frmUpdate", ScaleMode::Twips};
    Label label {window, "LblUpdater"};
    TextBox box {window, "TxtNamePlyr"};
    Window dialog {desktop, "dialog", ScaleMode::Twips};
    std::unique_ptr<Presenter> presenter = std::make_unique<Presenter>(desktop);
};

TEST_F(PresenterTest, ShownWindowBecomesAFramelessWidgetAtItsPlace)
{
    EXPECT_EQ(presenter->widgetFor(window), nullptr);
    window.setCaption("Update Cribbage");
    window.show();
    presenter->sync();

    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(widget->geometry(), QRect(100, 50, 320, 225));
    EXPECT_EQ(widget->windowTitle(), "Update Cribbage");

    window.hide();
    presenter->sync();
    EXPECT_EQ(presenter->widgetFor(window), nullptr);
}

TEST_F(PresenterTest, MousePressOnTheWidgetReachesTheModelControl)
{
    std::vector<std::string> events;
    label.onMouseDown = [&](const MouseEvent& e) {
        events.push_back(e.button == MouseButton::Right ? "right down" : "down");
    };
    label.onClick = [&] { events.push_back("click"); };
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);
    // The label spans pixels 20..119 across and 20..49 down.
    sendMouse(*widget, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton);
    sendMouse(*widget, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton);
    sendMouse(*widget, QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton);
    sendMouse(*widget, QEvent::MouseButtonRelease, QPoint(200, 200), Qt::LeftButton);
    sendMouse(*widget, QEvent::MouseButtonPress, QPoint(110, 45), Qt::RightButton);

    EXPECT_EQ(events, (std::vector<std::string> {"down", "click", "right down"}));
}

TEST_F(PresenterTest, TextBoxIsANativeInputInStepBothWays)
{
    std::vector<std::string> changes;
    box.onChange = [&] { changes.push_back(box.text()); };
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);
    auto* edit = widget->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(20, 100, 200, 20));

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(box.text(), "a");
    EXPECT_EQ(changes, (std::vector<std::string> {"a"}));

    box.setText("Zoé");
    presenter->sync();
    EXPECT_EQ(edit->text(), QString("Zoé"));
    EXPECT_EQ(changes, (std::vector<std::string> {"a", "Zoé"}));

    box.setSelStart(0);
    box.setSelLength(3);
    presenter->sync();
    EXPECT_EQ(edit->selectedText(), QString("Zoé"));
}

TEST_F(PresenterTest, NativeInputFollowsTheModalState)
{
    window.show();
    presenter->sync();
    auto* edit = presenter->widgetFor(window)->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEnabled());

    dialog.showModal({});
    presenter->sync();
    EXPECT_FALSE(edit->isEnabled());

    dialog.hide();
    presenter->sync();
    EXPECT_TRUE(edit->isEnabled());
}

} // namespace
} // namespace corvandel::forms::qt

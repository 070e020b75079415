// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/Presenter.h"

#include "forms/Desktop.h"
#include "forms/FileListBox.h"
#include "forms/Label.h"
#include "forms/MessageBox.h"
#include "forms/Scheduler.h"
#include "forms/TextBox.h"
#include "forms/Window.h"
#include "support/Deadline.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace corvandel::forms::qt {
namespace {

using namespace literals;
using namespace std::chrono_literals;

// Delivers the event straight to the widget and returns once it is handled, so a test can check
// the model at once without running the event loop.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt's set of held buttons describes the state after the event: a press includes its own
    // button and a release no longer does.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(
        type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class PresenterTest : public ::testing::Test
{
protected:
    // At 15 twips to the pixel the window lies at 100, 50 with 320 by 225, its height of 3370
    // twips being rounded up from 224.67. Within it the label lies at 20, 20 with 100 by 30 and
    // the text box at 20, 100 with 200 by 20. The tests below use these pixel values.
    PresenterTest()
    {
        window.move(1500_tw, 750_tw, 4800_tw, 3370_tw);
        label.move(300_tw, 300_tw, 1500_tw, 450_tw);
        box.move(300_tw, 1500_tw, 3000_tw, 300_tw);
        dialog.move(0_tw, 0_tw, 1500_tw, 1500_tw);
    }

    // The presenter is taken down before the windows and the desktop, which it still refers to.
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
    // A window that has not been shown has no widget.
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

    // A hidden window has no widget as far as widgetFor is concerned, although showing it again
    // can bring back the same widget, as the modal test below expects.
    window.hide();
    presenter->sync();
    EXPECT_EQ(presenter->widgetFor(window), nullptr);
}

TEST_F(PresenterTest, FullScreenWindowTakesItsPlaceFirstThenTheFullScreenState)
{
    // Set before the first show, so a single sync has to give the new widget both its place and
    // its state.
    window.setFullScreen(true);
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isFullScreen());
    // The native window is asked too, because the widget's own flag does not prove that the state
    // was passed on to it.
    EXPECT_TRUE(widget->windowHandle()->windowStates().testFlag(Qt::WindowFullScreen));
    // Without a window manager to place it, it stays where the model has it.
    EXPECT_EQ(widget->normalGeometry(), QRect(100, 50, 320, 225));

    window.setFullScreen(false);
    // Without a size the move keeps the old one, so the window ends at 0, 0 and is still 320 by
    // 225.
    window.move(0_tw, 0_tw);
    presenter->sync();
    EXPECT_FALSE(widget->isFullScreen());
    EXPECT_EQ(widget->geometry(), QRect(0, 0, 320, 225));
}

// Every window shown or hidden, in order.
class ShowsAndHides : public QObject
{
public:
    // Installed on the application, this sees the events of every object. Child widgets get show
    // and hide events as well, so only top-level widgets are recorded. Returning false lets each
    // event go on to its receiver.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(object);
        if (widget != nullptr && widget->isWindow()
            && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            seen.emplace_back(widget, event->type());
        }
        return false;
    }

    // The pointers serve for comparison alone and are not followed, so an entry may outlast its
    // widget.
    std::vector<std::pair<const QWidget*, QEvent::Type>> seen;
};

TEST_F(PresenterTest, WindowHiddenAsAnotherShowsGoesOnlyOnceTheOtherShows)
{
    box.setVisible(false);
    window.show();
    presenter->sync();
    const QWidget* splash = presenter->widgetFor(window);
    ASSERT_NE(splash, nullptr);
    ShowsAndHides events;
    // Installed after the splash is up, so its own first show is not in the list.
    qApp->installEventFilter(&events);

    // The splash gives way to the start window in one handler, as at start-up.
    window.hide();
    // Both changes are made before one sync, which therefore has to choose the order itself.
    // Following the order of the calls would leave a moment with neither window on the screen.
    dialog.show();
    presenter->sync();
    qApp->removeEventFilter(&events);

    const QWidget* start = presenter->widgetFor(dialog);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(events.seen,
        (std::vector<std::pair<const QWidget*, QEvent::Type>> {
            {start, QEvent::Show}, {splash, QEvent::Hide}}));
}

TEST_F(PresenterTest, MinimiseRequestMinimisesTheShownWidgetOnce)
{
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isMinimized());

    // This asks for one act and does not set a lasting state: the next sync carries it out and
    // later ones must not repeat it.
    window.minimize();
    presenter->sync();
    EXPECT_TRUE(widget->isMinimized());

    // The player restores it; later changes of the model leave it so.
    widget->showNormal();
    // The caption gives the next sync something to do for this window. A request that was still
    // remembered would minimise the widget again here.
    window.setCaption("restored");
    presenter->sync();
    EXPECT_FALSE(widget->isMinimized());
}

TEST_F(PresenterTest, WindowKeptOutOfTheTaskBarIsAToolWindow)
{
    window.show();
    // Only the dialog is changed, so the other window shows that the default is a plain window
    // with a place in the task bar.
    dialog.setShowInTaskbar(false);
    dialog.show();
    presenter->sync();

    ASSERT_NE(presenter->widgetFor(dialog), nullptr);
    EXPECT_TRUE(presenter->widgetFor(dialog)->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(presenter->widgetFor(dialog)->isVisible());
    EXPECT_FALSE(presenter->widgetFor(window)->windowFlags().testFlag(Qt::Tool));
}

TEST_F(PresenterTest, WindowIconIsOnEveryWindowShownBeforeAndAfterItIsSet)
{
    window.show();
    presenter->sync();
    QPixmap small(16, 16);
    small.fill(Qt::red);
    QPixmap large(64, 64);
    large.fill(Qt::blue);
    QIcon icon;
    icon.addPixmap(small);
    icon.addPixmap(large);
    // Set between the two shows, so it has to reach a widget that already exists and be kept for
    // one made later.
    presenter->setWindowIcon(icon);
    dialog.show();
    presenter->sync();

    for (const Window* shown : {&window, &dialog}) {
        QWidget* widget = presenter->widgetFor(*shown);
        ASSERT_NE(widget, nullptr);
        // Both sizes must arrive, so that the window system can choose between them.
        EXPECT_EQ(widget->windowIcon().availableSizes(), QList<QSize>({{16, 16}, {64, 64}}))
            << shown->name();
    }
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
    // A release over the control that was pressed completes the click, so the model reports down
    // first and then click.
    sendMouse(*widget, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton);
    // This point is outside the label and below the text box, which ends at row 119, so the pair
    // adds nothing to the list.
    sendMouse(*widget, QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton);
    sendMouse(*widget, QEvent::MouseButtonRelease, QPoint(200, 200), Qt::LeftButton);
    // Still within the label, near its far corner. No release follows, so a press is all that is
    // reported.
    sendMouse(*widget, QEvent::MouseButtonPress, QPoint(110, 45), Qt::RightButton);

    EXPECT_EQ(events, (std::vector<std::string> {"down", "click", "right down"}));
}

TEST_F(PresenterTest, TextBoxIsANativeInputInStepBothWays)
{
    std::vector<std::string> changes;
    // Runs for typed text and for text set by the program alike, so the list shows every change
    // and any repeated one.
    box.onChange = [&] { changes.push_back(box.text()); };
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);
    // The fixture has a single text box, so the first input found is the right one.
    auto* edit = widget->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), QRect(20, 100, 200, 20));

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // Typing reaches the model at once, without a sync; changes made in the model wait for the
    // next one.
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(box.text(), "a");
    EXPECT_EQ(changes, (std::vector<std::string> {"a"}));

    box.setText("Zoé");
    presenter->sync();
    EXPECT_EQ(edit->text(), QString("Zoé"));
    // The new text is listed once. If the sync's change to the native input were taken for typing
    // and sent back, a third entry could appear.
    EXPECT_EQ(changes, (std::vector<std::string> {"a", "Zoé"}));

    box.setSelStart(0);
    // Selections count characters and not bytes: the name has three characters but takes four
    // bytes in UTF-8.
    box.setSelLength(3);
    presenter->sync();
    EXPECT_EQ(edit->selectedText(), QString("Zoé"));
}

TEST_F(PresenterTest, DoubleClickOnTheWidgetReachesTheModelAsDblClick)
{
    std::vector<std::string> events;
    label.onClick = [&] { events.push_back("click"); };
    label.onDblClick = [&] { events.push_back("dblclick"); };
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);

    sendMouse(*widget, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton);
    sendMouse(*widget, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton);
    // Qt sends this event in place of the second press. The release after it must not count as
    // another click, so the list ends with the double click.
    sendMouse(*widget, QEvent::MouseButtonDblClick, QPoint(30, 30), Qt::LeftButton);
    sendMouse(*widget, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton);

    EXPECT_EQ(events, (std::vector<std::string> {"click", "dblclick"}));
}

TEST_F(PresenterTest, FileListIsANativeListInStepBothWays)
{
    QTemporaryDir dir;
    for (const char* name : {"a.gif", "b.jpg"}) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the folder is read.
        std::ofstream(dir.filePath(name).toStdString()) << "x";
    }
    FileListBox files(window, "File1");
    files.move(3000_tw, 300_tw, 1500_tw, 1500_tw);
    // The path is set before the first show, so the native list has to be filled from what the
    // control already holds.
    ASSERT_TRUE(files.setPath(dir.path().toStdString()).ok());
    std::vector<std::string> picked;
    files.onClick = [&] { picked.push_back(files.fileName()); };
    window.show();
    presenter->sync();
    auto* list = presenter->widgetFor(window)->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "b.jpg");

    // A choice in the native list reaches the model at once, and the file name is already the new
    // one when the handler asks for it.
    list->setCurrentRow(1);
    EXPECT_EQ(picked, (std::vector<std::string> {"b.jpg"}));

    files.setListIndex(0);
    presenter->sync();
    EXPECT_EQ(list->currentRow(), 0);
    // Choosing by program is also reported as a click, and just once: moving the native row during
    // the sync must not report it again.
    EXPECT_EQ(picked, (std::vector<std::string> {"b.jpg", "a.gif"}));
}

TEST_F(PresenterTest, NativeInputOfADestroyedControlGoesAtOnce)
{
    // Held by pointer so that the control can be destroyed in the middle of the test while its
    // window lives on.
    auto late = std::make_unique<TextBox>(window, "TxtLate");
    late->move(300_tw, 2000_tw, 1500_tw, 300_tw);
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_EQ(widget->findChildren<QLineEdit*>().size(), 2);
    QLineEdit* lateEdit = nullptr;
    for (QLineEdit* edit : widget->findChildren<QLineEdit*>()) {
        // The late box is told apart by its top edge: 2000 twips make 133 pixels, while the
        // fixture's box starts at 100.
        if (edit->geometry().top() == 133) {
            lateEdit = edit;
        }
    }
    ASSERT_NE(lateEdit, nullptr);

    // No sync follows. The destruction itself has to hide the native input and cut its link to the
    // control.
    late.reset();
    EXPECT_FALSE(lateEdit->isVisible());
    // Typing into the stale widget before the next sync must reach no freed control (the
    // sanitizer build would report it).
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(lateEdit, &key);
    // Qt puts off deleteLater until the event loop gets to it, so the deletion is forced here
    // before the remaining inputs are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(widget->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(PresenterTest, QuestionBoxAnsweredOnItsWidgetClosesAndItsWidgetGoes)
{
    window.show();
    std::optional<MessageAnswer> answer;
    // This local name hides the fixture's text box. The test uses the reference only up to the
    // click that answers the question.
    MessageBox& box = MessageBox::ask(window,
        "Error",
        "The drive is not ready! Try again?",
        MessageButtons::YesNo,
        MessageIcon::Warning,
        [&](MessageAnswer given) { answer = given; });
    presenter->sync();
    // A QPointer turns null when its widget is destroyed, which lets the test tell a hidden widget
    // from a deleted one.
    QPointer<QWidget> boxWidget = presenter->widgetFor(box);
    ASSERT_FALSE(boxWidget.isNull());
    const CommandButton& no = box.button(MessageAnswer::No);
    // Five pixels in from the button's top left corner, taken from the model's layout, so the
    // point stays right if the layout moves the button.
    const QPoint onNo(
        (no.left() + Pixels {5}).pixels().value, (no.top() + Pixels {5}).pixels().value);

    sendMouse(*boxWidget, QEvent::MouseButtonPress, onNo, Qt::LeftButton);
    sendMouse(*boxWidget, QEvent::MouseButtonRelease, onNo, Qt::LeftButton);

    EXPECT_EQ(answer, MessageAnswer::No);
    // The answer comes from within the widget's own mouse event, so deleting it there would pull
    // it from under the running handler. It is hidden at once and deleted later.
    ASSERT_FALSE(boxWidget.isNull());
    EXPECT_FALSE(boxWidget->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxWidget.isNull());
    // A sync after the question box has gone must still work and leave the window beneath it
    // shown.
    presenter->sync();
    EXPECT_NE(presenter->widgetFor(window), nullptr);
}

// Records the areas each paint of a widget covers.
class PaintRecorder : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Adds to what is there, so several paints build up one region until a test clears it.
            // The cast is valid because the type has just been checked.
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    QRegion painted;
};

// Lets the event loop bring a newly shown window in step: its native input takes the focus as
// it shows, which the model follows.
void settle(const Presenter& presenter)
{
    // Stops as soon as no sync is queued. The limit of ten keeps a presenter that goes on queueing
    // from hanging the test, so callers that need it at rest check syncQueued themselves.
    for (int pass = 0; pass < 10 && presenter.syncQueued(); ++pass) {
        QCoreApplication::processEvents();
    }
}

TEST_F(PresenterTest, ChangeIsShownAtTheNextPassOfTheEventLoopWithoutAnyPolling)
{
    // No native input to take the focus at its own pace.
    box.setVisible(false);
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);
    settle(*presenter);
    // Had a sync still been queued here, the check after the caption change would prove nothing.
    ASSERT_FALSE(presenter->syncQueued());

    window.setCaption("Update Cribbage");
    // The change itself queues the sync, and a single pass of the event loop then carries it out.
    EXPECT_TRUE(presenter->syncQueued());
    QCoreApplication::processEvents();
    EXPECT_FALSE(presenter->syncQueued());
    EXPECT_EQ(widget->windowTitle(), "Update Cribbage");

    window.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(presenter->widgetFor(window), nullptr);
}

TEST_F(PresenterTest, ChangedControlsRepaintOnlyTheirOwnAreas)
{
    Label other {window, "LblOther"};
    // In pixels this label lies at 200, 20 with 80 by 20, to the right of the first one and apart
    // from it.
    other.move(3000_tw, 300_tw, 1200_tw, 300_tw);
    window.show();
    presenter->sync();
    QWidget* widget = presenter->widgetFor(window);
    ASSERT_NE(widget, nullptr);
    PaintRecorder recorder;
    widget->installEventFilter(&recorder);
    settle(*presenter);
    // Qt paints at its own pace, a few milliseconds after a change.
    ASSERT_TRUE(testing::waitUntil([&] { return !recorder.painted.isEmpty(); }, 2s));
    // Drops the first paint, which covers the window as a whole and would hide what the two
    // changes cause.
    recorder.painted = QRegion();

    label.setForeColor(rgb(255, 0, 0));
    other.setCaption("pulse");
    ASSERT_TRUE(testing::waitUntil([&] { return !recorder.painted.isEmpty(); }, 2s));

    widget->removeEventFilter(&recorder);
    // A union of two separate areas, so a paint over the gap between the labels would count as
    // beyond them.
    const QRegion changed = QRegion(label.areaInWindow()) + QRegion(other.areaInWindow());
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_EQ(recorder.painted.subtracted(changed), QRegion()) << "painted beyond the two labels";
    // Even a rectangle around both labels is small: columns 20 to 279 and rows 20 to 49 make 7800
    // pixels, against 72000 for the widget.
    EXPECT_LT(recorder.painted.boundingRect().width() * recorder.painted.boundingRect().height(),
        widget->width() * widget->height());
}

TEST_F(PresenterTest, WindowSystemCloseNeverUnloadsTheWindow)
{
    window.show();
    int requests = 0;
    window.onCloseRequest = [&] { ++requests; };
    presenter->sync();
    // Closing the widget only asks the model. The handler here just counts, so the window stays
    // loaded and keeps its widget.
    presenter->widgetFor(window)->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(window.loaded());
    EXPECT_NE(presenter->widgetFor(window), nullptr);
}

TEST_F(PresenterTest, NativeInputFollowsTheModalState)
{
    window.show();
    presenter->sync();
    auto* edit = presenter->widgetFor(window)->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEnabled());

    dialog.showModal(window, {});
    presenter->sync();
    // Nothing was disabled on the text box itself; its window is shut out by the modal dialog.
    // Without this the native input would still take typing.
    EXPECT_FALSE(edit->isEnabled());

    // Hiding the dialog ends the modal state, and the next sync has to give the input back.
    dialog.hide();
    presenter->sync();
    EXPECT_TRUE(edit->isEnabled());
}

TEST_F(PresenterTest, WindowShownOverAnotherHasItsWidgetAsTransientParent)
{
    window.show();
    dialog.setShowInTaskbar(false);
    dialog.show(window);
    presenter->sync();
    QWidget* owner = presenter->widgetFor(window);
    QWidget* owned = presenter->widgetFor(dialog);
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(owned, nullptr);
    // A widget has this handle only once its native window exists, so it is checked before it is
    // used.
    ASSERT_NE(owned->windowHandle(), nullptr);
    EXPECT_EQ(owned->windowHandle()->transientParent(), owner->windowHandle());
    EXPECT_EQ(owner->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(owned->windowType(), Qt::Tool);
    EXPECT_EQ(owned->windowModality(), Qt::NonModal);

    // Hidden and shown again before a single sync, so the presenter finds the window visible as
    // before and has only the owner to tell the difference by.
    dialog.hide();
    dialog.show();
    presenter->sync();
    ASSERT_EQ(presenter->widgetFor(dialog), owned);
    EXPECT_EQ(owned->windowHandle()->transientParent(), nullptr) << "shown on its own again";
}

TEST_F(PresenterTest, WindowInTheTaskBarShownOverAnotherIsADialog)
{
    window.show();
    dialog.show(window);
    presenter->sync();
    QWidget* owned = presenter->widgetFor(dialog);
    ASSERT_NE(owned, nullptr);
    // With an owner the type depends on the task bar: a window that has a place there is a dialog,
    // and one kept out of it is a tool window.
    EXPECT_EQ(owned->windowType(), Qt::Dialog);
    EXPECT_EQ(
        owned->windowHandle()->transientParent(), presenter->widgetFor(window)->windowHandle());
    // The other window type must not cost the widget its frameless flag.
    EXPECT_TRUE(owned->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(PresenterTest, HiddenOwnerHandsTheTransientParentToItsOwnOrToNone)
{
    // This local window hides the fixture's text box of the same name.
    Window box {desktop, "box", ScaleMode::Twips};
    box.move(0_tw, 0_tw, 900_tw, 900_tw);
    window.show();
    dialog.show(window);
    box.show(dialog);
    // The dialog is hidden before the first sync, so it has no widget to serve as parent. The
    // search goes on to the dialog's own owner, the main window.
    dialog.hide();
    presenter->sync();
    ASSERT_NE(presenter->widgetFor(box), nullptr);
    EXPECT_EQ(presenter->widgetFor(box)->windowHandle()->transientParent(),
        presenter->widgetFor(window)->windowHandle());

    window.hide();
    // Gives the box a change of its own while its last visible owner goes away. It must end
    // without a parent and yet stay on the screen.
    box.setCaption("alone");
    presenter->sync();
    ASSERT_NE(presenter->widgetFor(box), nullptr);
    EXPECT_EQ(presenter->widgetFor(box)->windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(presenter->widgetFor(box)->isVisible());
}

TEST_F(PresenterTest, ModalShowIsWindowModalityUntilTheWindowCloses)
{
    window.show();
    dialog.showModal(window, {});
    presenter->sync();
    QWidget* owned = presenter->widgetFor(dialog);
    ASSERT_NE(owned, nullptr);
    // Application modal means that input is blocked to all other windows of the program, not just
    // to the owner.
    EXPECT_EQ(owned->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(
        owned->windowHandle()->transientParent(), presenter->widgetFor(window)->windowHandle());

    dialog.hide();
    // This sync really hides the widget. Qt applies a change of modality only when a window is
    // hidden and shown again.
    presenter->sync();
    dialog.show(window);
    presenter->sync();
    // The same widget is used again, so the modality of the earlier show has to be taken back and
    // not merely left unset.
    ASSERT_EQ(presenter->widgetFor(dialog), owned);
    EXPECT_EQ(owned->windowModality(), Qt::NonModal);
    EXPECT_TRUE(owned->isVisible());
}

TEST_F(PresenterTest, BackdropStaysOnTheBottomAndNeverTakesTheFocus)
{
    dialog.setStaysBeneath(true);
    dialog.setShowInTaskbar(false);
    dialog.show();
    presenter->sync();
    QWidget* backdrop = presenter->widgetFor(dialog);
    ASSERT_NE(backdrop, nullptr);
    // A tool window that names no owner stands over every window of the program.
    EXPECT_EQ(backdrop->windowType(), Qt::Window);
    EXPECT_TRUE(backdrop->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    EXPECT_TRUE(backdrop->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(presenter->widgetFor(dialog)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    window.show();
    presenter->sync();
    // The bottom hint belongs to the backdrop alone; an ordinary window shown after it must not
    // pick it up.
    EXPECT_FALSE(presenter->widgetFor(window)->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
}

// Lets the window system's answers to the last sync arrive.
void settleActivation()
{
    // Runs a fixed number of passes, because the answers come from the window system and the
    // presenter's queue does not tell whether they have arrived.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
    }
}

TEST_F(PresenterTest, BringingAWindowToTheFrontActivatesIt)
{
    // Without the text box no native input can take part in the handling of the focus.
    box.setVisible(false);
    window.show();
    dialog.show();
    presenter->sync();
    settleActivation();
    ASSERT_NE(presenter->widgetFor(dialog), nullptr);
    // The window shown last is in front and so has the focus.
    EXPECT_EQ(QGuiApplication::focusWindow(), presenter->widgetFor(dialog)->windowHandle());

    // The window system gave the focus elsewhere meanwhile; the model's order is unchanged.
    window.bringToFront();
    presenter->sync();
    settleActivation();
    EXPECT_EQ(QGuiApplication::focusWindow(), presenter->widgetFor(window)->windowHandle());
    // Activates the widget directly and not through the model, as a choice by the player would.
    presenter->widgetFor(dialog)->activateWindow();
    settleActivation();
    ASSERT_EQ(QGuiApplication::focusWindow(), presenter->widgetFor(dialog)->windowHandle());
    // The model's order is the same before and after this call, so the order alone cannot tell the
    // presenter to act; the request itself has to count.
    window.bringToFront();
    presenter->sync();
    settleActivation();
    EXPECT_EQ(QGuiApplication::focusWindow(), presenter->widgetFor(window)->windowHandle())
        << "asked again, though already in front in the model";
}

TEST_F(PresenterTest, BroughtToTheFrontUnderTheWindowsShownOverItTheTopOneIsActivated)
{
    box.setVisible(false);
    window.show();
    dialog.show(window);
    presenter->sync();
    settleActivation();
    // The raise lifts the dialog along with its owner, so the dialog ends on top and must get the
    // focus, although the owner was the one named.
    window.bringToFront();
    presenter->sync();
    settleActivation();
    EXPECT_EQ(QGuiApplication::focusWindow(), presenter->widgetFor(dialog)->windowHandle());
}

} // namespace
} // namespace corvandel::forms::qt

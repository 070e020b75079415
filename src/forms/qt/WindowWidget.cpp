// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/WindowWidget.h"

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/Desktop.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"
#include "forms/qt/NativeInputs.h"
#include "forms/qt/X11Requests.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include <optional>
#include <set>

namespace corvandel::forms::qt {

namespace {

// Shows one model window through Qt and sends pointer input back to the model. syncFromModel
// carries the state over in a set order: stacking, place, caption and native inputs, then showing
// or repainting, and minimising last. The mouse handlers translate Qt positions and buttons and
// hand them to the desktop. Minimise and front requests arrive as counters, compared with the last
// value acted on. Once windowGone has run, m_windowGone keeps the Qt event handlers off the model
// until the widget is deleted.
Point modelPoint(const QPointF& position)
{
    return Point {Pixels {static_cast<int>(position.x())}, Pixels {static_cast<int>(position.y())}};
}

// Gives no value for buttons beyond these three, and the handlers then send the model nothing.
std::optional<MouseButton> modelButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

void collectControls(Container& container, std::vector<Control*>& into)
{
    for (Control* child : container.children()) {
        into.push_back(child);
        if (auto* inner = dynamic_cast<Container*>(child)) {
            collectControls(*inner, into);
        }
    }
}

} // namespace

// Minimise requests made before the widget existed count as seen, while the front counter starts
// at 0, so the first takeFrontRequest reports earlier ones.
WindowWidget::WindowWidget(Window& window)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_window(window)
    , m_minimizeRequestsSeen(window.minimizeRequests())
{
    setMouseTracking(true);
    // Qt then skips clearing the background, so paintEvent has to cover each area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

WindowWidget::~WindowWidget() = default;

bool WindowWidget::syncFromModel(const QRegion& changed, QWidget* over)
{
    syncStacking(over);
    syncPlace();
    // Qt writes an empty title to the window system again on every call.
    const QString title = QString::fromStdString(m_window.caption());
    if (title != windowTitle()) {
        setWindowTitle(title);
    }
    syncNativeControls();
    // Read after syncStacking, which may have hidden the widget: it then maps anew and the result
    // says so.
    const bool maps = !isVisible();
    if (maps) {
        if (!m_window.showInTaskbar()) {
            // winId() makes Qt create the native window, without which windowHandle() could be
            // null.
            winId();
            keepOutOfTaskbars(*windowHandle());
        }
        show();
    } else if (!changed.isEmpty()) {
        update(changed);
    }
    // Several requests since the last sync lead to a single minimise. A full-screen window goes
    // through the window manager directly, and showMinimized() steps in where there is none to
    // ask.
    if (m_minimizeRequestsSeen != m_window.minimizeRequests()) {
        m_minimizeRequestsSeen = m_window.minimizeRequests();
        if (!isFullScreen() || !minimiseAsItStands(*windowHandle())) {
            showMinimized();
        }
    }
    return maps;
}

// Any difference counts as one request, however many were made, and the call itself marks them as
// seen.
bool WindowWidget::takeFrontRequest()
{
    const bool requested = m_window.frontRequests() != m_frontRequestsSeen;
    m_frontRequestsSeen = m_window.frontRequests();
    return requested;
}

void WindowWidget::syncPlace()
{
    // Qt takes a new geometry for leaving the full-screen state: a window takes its place before
    // it goes full screen, and then the window manager keeps it over the whole monitor, where
    // the model has it too. Without a window manager it stays where it was placed.
    const bool fullScreen = m_window.fullScreen();
    if (!fullScreen && windowState().testFlag(Qt::WindowFullScreen)) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    }
    const QRect place(m_window.left().pixels().value,
        m_window.top().pixels().value,
        m_window.width().pixels().value,
        m_window.height().pixels().value);
    if (!windowState().testFlag(Qt::WindowFullScreen) && geometry() != place) {
        setGeometry(place);
    }
    if (fullScreen && !windowState().testFlag(Qt::WindowFullScreen)) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

// Returns early when type, flags, modality and parent already match, since applying a change hides
// the widget and makes syncFromModel map it again.
void WindowWidget::syncStacking(QWidget* over)
{
    // Only a dialog or a tool window tells the window system whom it stands over; one that
    // names nobody stands over every window of the program, so a backdrop is neither.
    const Qt::WindowType type = m_window.staysBeneath() ? Qt::Window
        : !m_window.showInTaskbar()                     ? Qt::Tool
        : over != nullptr                               ? Qt::Dialog
                                                        : Qt::Window;
    // A window manager puts a focused window that covers the monitor above all others: a
    // backdrop never takes the focus.
    const Qt::WindowFlags beneath = m_window.staysBeneath()
        ? Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus
        : Qt::WindowFlags();
    // Only these two flags and the type are compared: the frameless flag, set throughout, would
    // otherwise look like a change on every sync.
    const Qt::WindowFlags kept = Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus;
    const bool flagsChange = windowType() != type || (windowFlags() & kept) != beneath;
    const Qt::WindowModality modality = m_window.isModal() ? Qt::ApplicationModal : Qt::NonModal;
    QWindow* const parent = over != nullptr ? over->windowHandle() : nullptr;
    const QWindow* const handle = windowHandle();
    // While there is no native window yet the rest runs regardless, so that one is created and
    // gets its parent.
    if (!flagsChange && windowModality() == modality && handle != nullptr
        && handle->transientParent() == parent) {
        return;
    }
    // The window system reads them only as the window maps: a shown widget hides, and shows
    // again once in step.
    hide();
    if (flagsChange) {
        setWindowFlags(type | Qt::FramelessWindowHint | beneath);
    }
    setWindowModality(modality);
    // Comes after the flags: the parent is set on the native window, which winId() creates if
    // there is none.
    winId();
    windowHandle()->setTransientParent(parent);
}

void WindowWidget::forgetControl(const Control& control)
{
    const auto found = m_natives.find(&control);
    if (found == m_natives.end()) {
        return;
    }
    QWidget* native = found->second;
    // The entry leaves the map at once, while the event loop deletes the widget only later; hiding
    // it covers the time between.
    m_natives.erase(found);
    detachNativeInput(*native);
    native->hide();
    native->deleteLater();
}

void WindowWidget::windowGone()
{
    for (const auto& [control, native] : m_natives) {
        detachNativeInput(*native);
    }
    m_natives.clear();
    // Set before hide(), which can deliver events at once; from here on the handlers leave
    // m_window alone.
    m_windowGone = true;
    hide();
    deleteLater();
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    if (m_windowGone) {
        return;
    }
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        paintWindowArea(m_window, painter, area);
    }
}

void WindowWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_windowGone) {
        return;
    }
    if (const auto button = modelButton(event->button())) {
        m_window.desktop().pointerPress(m_window, modelPoint(event->position()), *button);
    }
}

// Qt sends this in place of the second press: a double click arrives as press, release, double
// click, release.
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_windowGone) {
        return;
    }
    if (const auto button = modelButton(event->button())) {
        m_window.desktop().pointerDoublePress(m_window, modelPoint(event->position()), *button);
    }
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_windowGone) {
        return;
    }
    if (const auto button = modelButton(event->button())) {
        m_window.desktop().pointerRelease(m_window, modelPoint(event->position()), *button);
    }
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_windowGone) {
        return;
    }
    m_window.desktop().pointerMove(m_window, modelPoint(event->position()));
}

// Answers tooltip requests itself, as the text belongs to the model control under the pointer and
// not to a Qt widget. With no control or an empty text it hides any tooltip still shown.
bool WindowWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !m_windowGone) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const Control* control = m_window.desktop().controlAt(m_window, modelPoint(help->pos()));
        const std::string text = control != nullptr ? control->toolTipText() : std::string();
        if (text.empty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), QString::fromStdString(text), this);
        }
        return true;
    }
    return QWidget::event(event);
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The window system never closes a window itself: the model does what the window's own
    // close box does, if anything.
    event->ignore();
    if (!m_windowGone) {
        m_window.desktop().post([this] { m_window.requestClose(); });
    }
}

void WindowWidget::syncNativeControls()
{
    // The stored revision starts empty and so differs from any number, which makes the first sync
    // gather the controls.
    if (m_nativeControlsRevision != m_window.controlsRevision()) {
        std::vector<Control*> controls;
        collectControls(m_window, controls);
        std::erase_if(controls, [](const Control* control) { return !hasNativeInput(*control); });
        m_nativeControls = std::move(controls);
        m_nativeControlsRevision = m_window.controlsRevision();
    }
    // Inputs are created once and then only brought up to date; the second loop drops those whose
    // control is no longer listed.
    const std::set<const Control*> live(m_nativeControls.begin(), m_nativeControls.end());
    for (Control* control : m_nativeControls) {
        auto found = m_natives.find(control);
        if (found == m_natives.end()) {
            found = m_natives.emplace(control, createNativeInput(*control, this)).first;
        }
        syncNativeInput(*control, *found->second);
    }
    for (auto it = m_natives.begin(); it != m_natives.end();) {
        if (live.contains(it->first)) {
            ++it;
        } else {
            detachNativeInput(*it->second);
            it->second->deleteLater();
            it = m_natives.erase(it);
        }
    }
}

} // namespace corvandel::forms::qt

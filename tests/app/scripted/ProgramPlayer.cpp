// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramPlayer.h"

#include "app/Program.h"
#include "forms/Control.h"
#include "forms/Input.h"
#include "forms/Window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace corvandel::testing {

namespace {

void sendMouse(
    QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt's buttons() tells what is held after the event, so a release of the only button pressed
    // reports none, while a press includes its own button.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(
        type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // sendEvent delivers at once and returns after the widget has handled it, so the events of one
    // step arrive in order, and the event can live on the stack.
    QApplication::sendEvent(&widget, &event);
}

// A point of the control that a mouse event reaches, as the window's widget counts it.
std::optional<QPoint> reachableInWidget(const forms::Control& control)
{
    const auto point = forms::reachablePoint(control);
    if (!point) {
        return std::nullopt;
    }
    return QPoint(point->x.pixels().value, point->y.pixels().value);
}

// The Qt events of the given kind, sent where the control can be reached.
PlayerStep reachingStep(app::Program& program,
    forms::Control& control,
    std::vector<std::pair<QEvent::Type, Qt::MouseButton>> events)
{
    // The step keeps references to the control and the program, not copies, so both must outlive
    // it.
    return {[&control] { return reachableInWidget(control).has_value(); },
        [program = &program, &control, events = std::move(events)] {
            // The point is looked up again here because play() calls sync() after the readiness
            // check; if none can be reached now, no event is sent.
            const auto at = reachableInWidget(control);
            if (!at) {
                return;
            }
            QWidget* widget = program->presenter().widgetFor(control.window());
            for (const auto& [type, button] : events) {
                sendMouse(*widget, type, *at, button);
            }
        }};
}

} // namespace

ProgramPlayer::ProgramPlayer(app::Program& program)
    : m_program(program)
{ }

// Aims at the middle of the control's area and waits only for receivesInput(), where the right and
// double clicks look for a point that a mouse event reaches.
PlayerStep ProgramPlayer::click(forms::Control& control) const
{
    return {[&control] { return control.receivesInput(); },
        [program = &m_program, &control] {
            QWidget* widget = program->presenter().widgetFor(control.window());
            const QPoint middle = control.areaInWindow().center();
            sendMouse(*widget, QEvent::MouseButtonPress, middle);
            sendMouse(*widget, QEvent::MouseButtonRelease, middle);
        }};
}

PlayerStep ProgramPlayer::rightClick(forms::Control& control) const
{
    return reachingStep(m_program,
        control,
        {{QEvent::MouseButtonPress, Qt::RightButton},
            {QEvent::MouseButtonRelease, Qt::RightButton}});
}

PlayerStep ProgramPlayer::doubleClick(forms::Control& control) const
{
    // What a window system sends for a double click: press, release, double press, release.
    return reachingStep(m_program,
        control,
        {{QEvent::MouseButtonPress, Qt::LeftButton},
            {QEvent::MouseButtonRelease, Qt::LeftButton},
            {QEvent::MouseButtonDblClick, Qt::LeftButton},
            {QEvent::MouseButtonRelease, Qt::LeftButton}});
}

// Readiness is judged by a control the caller picks, since the close itself aims at no point.
// QWidget::close() sends the widget a close event, which its handler may refuse.
PlayerStep ProgramPlayer::closeByWindowSystem(
    forms::Window& window, forms::Control& readyWhenThisTakesClicks) const
{
    return {[&readyWhenThisTakesClicks] { return readyWhenThisTakesClicks.receivesInput(); },
        [program = &m_program, &window] { program->presenter().widgetFor(window)->close(); }};
}

// Meant to be called again and again with the same list, as m_next keeps the place between calls.
// Each call runs at most one step and does not wait: with two steps, the first call that finds
// step 0 ready runs it and returns false, and a later one runs step 1 and returns true. An empty
// list gives true at once.
bool ProgramPlayer::play(std::vector<PlayerStep>& steps)
{
    if (m_next < steps.size() && steps[m_next].ready()) {
        // The windows show what the player sees before any click.
        m_program.presenter().sync();
        // m_next moves on before act() runs, so if the step opens a nested event loop that calls
        // play() again, that call goes on to the next step instead of repeating this one.
        steps[m_next++].act();
    }
    return m_next == steps.size();
}

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramPlayer.h"

#include "app/Program.h"
#include "forms/Control.h"
#include "forms/Window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace corvandel::testing {

namespace {

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(
        type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

ProgramPlayer::ProgramPlayer(app::Program& program)
    : m_program(program)
{ }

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

PlayerStep ProgramPlayer::closeByWindowSystem(
    forms::Window& window, forms::Control& readyWhenThisTakesClicks) const
{
    return {[&readyWhenThisTakesClicks] { return readyWhenThisTakesClicks.receivesInput(); },
        [program = &m_program, &window] { program->presenter().widgetFor(window)->close(); }};
}

bool ProgramPlayer::play(std::vector<PlayerStep>& steps)
{
    if (m_next < steps.size() && steps[m_next].ready()) {
        // The windows show what the player sees before any click.
        m_program.presenter().sync();
        steps[m_next++].act();
    }
    return m_next == steps.size();
}

} // namespace corvandel::testing

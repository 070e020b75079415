// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window shown modally from staying minimised on its own while the window it is shown
// over still shows. Some window managers (icewm, metacity) let the player minimise it alone; the
// window under it would then stay disabled with nothing to answer, as the window manager, or Qt,
// hands that window's focus to the minimised one, which cannot take it. So it comes back at once,
// on top with the focus. Minimised with the window under it (openbox minimises them together), it
// stays so until the player brings them back.

#include <QObject>

#include <functional>

class QWidget;

namespace corvandel::forms {
class Desktop;
class Window;
} // namespace corvandel::forms

namespace corvandel::forms::qt {

class ModalWindowKeeper : public QObject
{
public:
    // The shown widget of a window, or nullptr.
    using WidgetOf = std::function<QWidget*(const Window&)>;

    ModalWindowKeeper(const Desktop& desktop, WidgetOf widgetOf);

    // Follows the minimised state of a window's widget from now on.
    void watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bringBackAlone();

    const Desktop& m_desktop;
    WidgetOf m_widgetOf;
};

} // namespace corvandel::forms::qt

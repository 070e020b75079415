// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt window that shows one model window: painted from the model, its pointer input sent
// through the desktop's routing, and native Qt inputs over the model's text boxes and lists.

#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace corvandel::forms {
class Control;
class Window;
} // namespace corvandel::forms

namespace corvandel::forms::qt {

class WindowWidget : public QWidget
{
public:
    explicit WindowWidget(Window& window);
    ~WindowWidget() override;

    // Place, size (or the full-screen state), caption and native inputs from the model, and a
    // repaint of the changed area (pixels of the window); a widget that was hidden shows and
    // paints all over, out of the taskbars when the model says so. `over` is the shown widget
    // of the window it is shown over, or nullptr: the window system keeps the window above it,
    // and a window shown modally takes the input from every other. True when the widget mapped
    // (anew): the window system then put it on top.
    bool syncFromModel(const QRegion& changed, QWidget* over);
    // Whether code brought the window to the front since the last call.
    bool takeFrontRequest();
    // Drops the native input of a control that is going away, before it can reach it.
    void forgetControl(const Control& control);
    // The model window is going away: the widget hides, touches it no more, and frees itself.
    void windowGone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Flags, modality and transient parent; the window system reads them as a window maps.
    void syncStacking(QWidget* over);
    void syncPlace();
    void syncNativeControls();

    Window& m_window;
    bool m_windowGone = false;
    // The model's minimise and front requests already acted on.
    std::uint64_t m_minimizeRequestsSeen = 0;
    std::uint64_t m_frontRequestsSeen = 0;
    // Native inputs by the control they stand for; Qt-parented to this widget, which frees them.
    std::map<const Control*, QWidget*> m_natives;
    // The window's controls that show as native inputs, looked for again only when its controls
    // changed: a sync then costs nothing for the hundreds of others.
    std::vector<Control*> m_nativeControls;
    std::optional<std::uint64_t> m_nativeControlsRevision;
};

} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the desktop's windows as real Qt windows: each shown window becomes a frameless
// top-level widget at its place and size, painted from the model, and repainted when the model
// changes. The pointer reaches the model through the desktop's routing. Destroy it before the
// desktop's windows.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace corvandel::forms {
class Desktop;
class Window;
} // namespace corvandel::forms

namespace corvandel::forms::qt {

class WindowWidget;

class Presenter : public QObject
{
public:
    explicit Presenter(Desktop& desktop);
    ~Presenter() override;

    // The Qt widget showing a window, or nullptr while it is not shown.
    QWidget* widgetFor(const Window& window) const;

    // Brings the widgets in step with the model now (it also happens on every change, polled).
    void sync();

private:
    Desktop& m_desktop;
    std::map<const Window*, std::unique_ptr<WindowWidget>> m_widgets;
    std::vector<WindowWidget*> m_stacking;
    std::uint64_t m_seenRevision = 0;
    QTimer m_poll;
};

} // namespace corvandel::forms::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen the windows live on: its size, the windows in z-order, the modal state, the
// scheduler that runs their timers, and the routing of mouse input to controls. Every event
// handler runs through runHandler, so work queued with post() (the steps after a modal window
// closes) runs once the outermost handler has returned, as an event loop would run it.

#include "forms/Mouse.h"
#include "forms/Units.h"

#include <QRect>

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace corvandel::forms {

class Control;
class Scheduler;
class Window;

class Desktop
{
public:
    explicit Desktop(Scheduler& scheduler);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    Scheduler& scheduler() const { return m_scheduler; }
    Pixels screenWidth() const { return m_screenWidth; }
    Pixels screenHeight() const { return m_screenHeight; }
    // Every window, back to front.
    std::span<Window* const> windows() const { return m_windows; }
    // The window shown modally now (the latest, when one opened another), or nullptr.
    Window* modalWindow() const;
    bool isInModalStack(const Window& window) const;
    // The control that has the focus, or nullptr.
    Control* focusedControl() const { return m_focused; }
    // The control a mouse event at a point of the window goes to: the topmost shown control
    // there that takes the mouse, or nullptr for the window itself (also when that control, or
    // a container of it, is disabled: the window then takes the event).
    Control* controlAt(const Window& window, Point point) const;
    // Whether a mouse event at that point reaches the window or a control of it now.
    bool takesPointerAt(Window& window, Point point) const;

    void setScreenSize(Pixels width, Pixels height);

    // Moves the focus to a control. A text box losing it runs its Validate first and may keep
    // it: then nothing moves and the result is false.
    bool moveFocus(Control& control);

    // Runs an event handler; nothing it throws escapes (it is logged).
    void runHandler(const Handler& handler);
    // Runs work after the handler that is running now, or at once outside any handler.
    void post(Handler work);

    // Mouse input at a point of a window (in the window's own coordinates), as the pointer
    // gives it: press, the second press of a double click, release, move. A control that took
    // the press takes the release too; Click follows a release over the pressed control.
    void pointerPress(Window& window, Point point, MouseButton button);
    void pointerDoublePress(Window& window, Point point, MouseButton button);
    void pointerRelease(Window& window, Point point, MouseButton button);
    void pointerMove(Window& window, Point point);

    // Told of every control and window as it is destroyed (the presenter drops what stands
    // for it at once).
    void setControlGoneListener(std::function<void(const Control&)> listener);
    void setWindowGoneListener(std::function<void(const Window&)> listener);
    // Told of every change that shows: the window that changed with the area of it to repaint,
    // in its pixels (empty when nothing needs repainting), or no window for the desktop's own
    // state (the windows' order, the modal state, the focus, the screen).
    using ChangeListener = std::function<void(const Window* window, const QRect& area)>;
    void setChangeListener(ChangeListener listener);

    // Windows the desktop owns while they are open (message boxes); release frees one.
    void adopt(std::unique_ptr<Window> window);
    void release(Window& window);

    // Kept by windows.
    void addWindow(Window& window);
    void removeWindow(Window& window);
    void raiseWindow(Window& window);
    void pushModal(Window& window, Handler afterClose);
    void endModal(Window& window);
    void forgetControl(const Control& control);
    // Told that which pictures show may have changed (a control shown or hidden, a picture set,
    // one read for the colour of a text over it): once the outermost handler has returned, large
    // pictures that show nowhere give back their pixels (forms/UnshownPictures.h).
    void picturesChanged() { m_picturesChanged = true; }
    // Told each time after large unshown pictures gave back their pixels, for other memory that
    // may go then.
    void setPicturesReleasedListener(std::function<void()> listener);
    void markChanged();
    void windowChanged(const Window& window, const QRect& area);

private:
    struct ModalEntry
    {
        Window* window;
        Handler afterClose;
    };
    // Whom a pointer event goes to: a control, or the window itself when control is nullptr.
    struct Target
    {
        Window* window = nullptr;
        Control* control = nullptr;
    };

    Target targetAt(Window& window, Point point) const;
    // An enabled window takes the pointer anywhere; a disabled one only on the controls that
    // answer while it is disabled.
    bool reaches(const Target& target) const;
    void deliverDown(Target target, const MouseEvent& event);
    void deliverUp(Target target, const MouseEvent& event);
    void deliverClick(Target target, MouseButton button, bool doubleClick);
    void runPosted();

    Scheduler& m_scheduler;
    std::vector<std::unique_ptr<Window>> m_owned;
    std::function<void(const Control&)> m_controlGone;
    std::function<void(const Window&)> m_windowGone;
    ChangeListener m_changeListener;
    std::function<void()> m_picturesReleased;
    Pixels m_screenWidth {1024};
    Pixels m_screenHeight {768};
    std::vector<Window*> m_windows;
    std::vector<ModalEntry> m_modal;
    std::deque<Handler> m_posted;
    int m_handlerDepth = 0;
    Target m_pressed;
    Control* m_focused = nullptr;
    MouseButton m_pressedButton = MouseButton::None;
    bool m_pressWasDouble = false;
    bool m_picturesChanged = false;
};

} // namespace corvandel::forms

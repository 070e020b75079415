// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Desktop.h"

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/TextBox.h"
#include "forms/UnshownPictures.h"
#include "forms/Window.h"

#include <QDebug>

#include <algorithm>
#include <cassert>
#include <exception>

namespace corvandel::forms {

namespace {

// The topmost shown control under a point given relative to the container, or nullptr.
Control* topmostAt(const Container& container, Point point)
{
    // The list runs from back to front, so it is walked in reverse and the first hit is the
    // topmost.
    const std::vector<Control*> ordered = container.childrenBackToFront();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        Control* child = *it;
        if (!child->visible() || !child->takesMouse() || !child->rect().contains(point)) {
            continue;
        }
        if (const auto* inner = dynamic_cast<const Container*>(child)) {
            // Children are placed from the container's client origin. The point (50, 40) over a
            // container at (10, 10) with client origin (0, 8) becomes (40, 22) inside it.
            const Point inside = inner->clientOrigin();
            const Point local {
                point.x - child->left() - inside.x, point.y - child->top() - inside.y};
            if (Control* found = topmostAt(*inner, local)) {
                return found;
            }
        }
        // A container none of whose children is hit is the hit itself. Children are searched only
        // when the point lies in their container's rectangle, so parts reaching outside it are not
        // found.
        return child;
    }
    return nullptr;
}

Point relativeTo(const Control* control, Point windowPoint)
{
    if (control == nullptr) {
        return windowPoint;
    }
    const Point origin = control->positionInWindow();
    return Point {windowPoint.x - origin.x, windowPoint.y - origin.y};
}

} // namespace

Desktop::Desktop(Scheduler& scheduler)
    : m_scheduler(scheduler)
{ }

Desktop::~Desktop()
{
    // Owned windows are destroyed here, while the lists and listeners they may still use exist.
    // The assertion then covers the windows that others own.
    m_owned.clear();
    assert(m_windows.empty() && "windows must be destroyed before their desktop");
}

Window* Desktop::modalWindow() const
{
    return m_modal.empty() ? nullptr : m_modal.back().window;
}

bool Desktop::isInModalStack(const Window& window) const
{
    return std::any_of(m_modal.begin(), m_modal.end(), [&](const ModalEntry& entry) {
        return entry.window == &window;
    });
}

Control* Desktop::controlAt(const Window& window, Point point) const
{
    Control* hit = topmostAt(window, point);
    // A disabled control still hides what lies under it: the search does not go on beneath, and
    // the event falls to the window itself.
    if (hit == nullptr || !hit->enabledWithContainers()) {
        return nullptr;
    }
    return hit;
}

void Desktop::setScreenSize(Pixels width, Pixels height)
{
    m_screenWidth = width;
    m_screenHeight = height;
    markChanged();
}

bool Desktop::moveFocus(Control& control)
{
    if (m_focused == &control) {
        return true;
    }
    // Only a text box with a Validate handler can refuse to lose the focus. If the handler throws,
    // keep stays false and the focus moves on.
    if (auto* box = dynamic_cast<TextBox*>(m_focused); box != nullptr && box->onValidate) {
        bool keep = false;
        runHandler([&] { keep = box->onValidate(); });
        if (keep) {
            // The native input that took the focus gives it back at the next sync.
            windowChanged(box->window(), QRect());
            windowChanged(control.window(), QRect());
            return false;
        }
    }
    // m_focused is read again because the handler may have changed it, for instance by destroying
    // the control that had the focus.
    if (m_focused != nullptr) {
        windowChanged(m_focused->window(), QRect());
    }
    m_focused = &control;
    windowChanged(control.window(), QRect());
    return true;
}

void Desktop::runHandler(const Handler& handler)
{
    // The depth counts nested handlers. Posted work and the release of pictures wait until it is
    // back to zero, so neither happens in the middle of a handler.
    ++m_handlerDepth;
    try {
        handler();
    } catch (const std::exception& error) {
        qWarning() << "an event handler failed:" << error.what();
    } catch (...) {
        qWarning() << "an event handler failed";
    }
    --m_handlerDepth;
    if (m_handlerDepth == 0) {
        runPosted();
    }
    // Posted work comes first, so the pictures are released once after the whole queue has run.
    // The flag is cleared beforehand, so a change reported during the release is kept for a later
    // pass.
    if (m_handlerDepth == 0 && m_picturesChanged) {
        m_picturesChanged = false;
        releaseUnshownPictures(m_windows);
        if (m_picturesReleased) {
            m_picturesReleased();
        }
    }
}

void Desktop::post(Handler work)
{
    if (!work) {
        return;
    }
    // Inside a handler the work waits for the outermost one to end; outside, it runs at once, with
    // its exceptions caught just the same.
    if (m_handlerDepth > 0) {
        m_posted.push_back(std::move(work));
        return;
    }
    runHandler(work);
}

void Desktop::pointerPress(Window& window, Point point, MouseButton button)
{
    const Target target = targetAt(window, point);
    if (!reaches(target)) {
        return;
    }
    // The focus moves before MouseDown. When the control losing it refuses, the press is dropped
    // entirely and no new pressed target is recorded.
    if (target.control != nullptr && target.control->takesFocus() && !moveFocus(*target.control)) {
        return;
    }
    m_pressed = target;
    m_pressedButton = button;
    m_pressWasDouble = false;
    deliverDown(target, MouseEvent {button, relativeTo(target.control, point)});
}

void Desktop::pointerDoublePress(Window& window, Point point, MouseButton button)
{
    const Target target = targetAt(window, point);
    if (!reaches(target)) {
        return;
    }
    m_pressed = target;
    m_pressedButton = button;
    // A double press delivers DblClick at once and no MouseDown. The flag lets the release that
    // follows deliver MouseUp without a second Click.
    m_pressWasDouble = true;
    deliverClick(target, button, true);
}

void Desktop::pointerRelease(Window& window, Point point, MouseButton button)
{
    // Copied and then cleared before any handler runs, so the press is over even when the release
    // is ignored below.
    const Target pressed = m_pressed;
    const bool wasDouble = m_pressWasDouble;
    m_pressed = Target {};
    m_pressWasDouble = false;
    // The window comparison must come first: without a press the target has no window, and
    // reaches() dereferences it.
    if (pressed.window != &window || !reaches(pressed)) {
        return;
    }
    // reaches() is satisfied by the window alone, so a control hidden or disabled since the press
    // is ruled out here.
    if (pressed.control != nullptr && !pressed.control->receivesInput()) {
        return;
    }
    deliverUp(pressed, MouseEvent {button, relativeTo(pressed.control, point)});
    // Looked up after MouseUp has run, since its handler may have hidden or moved the control. A
    // click needs press and release on the same target.
    const Target under = targetAt(window, point);
    if (!wasDouble && under.window == pressed.window && under.control == pressed.control) {
        deliverClick(pressed, button, false);
    }
}

void Desktop::pointerMove(Window& window, Point point)
{
    const bool dragging = m_pressed.window == &window;
    // While a button is held, moves go to the pressed target even when the pointer has left it,
    // with positions relative to it that may be negative.
    const Target target = dragging ? m_pressed : targetAt(window, point);
    if (!reaches(target)) {
        return;
    }
    const MouseEvent event {
        dragging ? m_pressedButton : MouseButton::None, relativeTo(target.control, point)};
    // A control without a MouseMove handler swallows the move; the window's handler gets only
    // moves that hit no control.
    if (target.control != nullptr) {
        if (target.control->onMouseMove) {
            runHandler([&] { target.control->onMouseMove(event); });
        }
    } else if (window.onMouseMove) {
        runHandler([&] { window.onMouseMove(event); });
    }
}

void Desktop::adopt(std::unique_ptr<Window> window)
{
    m_owned.push_back(std::move(window));
}

void Desktop::release(Window& window)
{
    std::erase_if(
        m_owned, [&](const std::unique_ptr<Window>& owned) { return owned.get() == &window; });
}

void Desktop::addWindow(Window& window)
{
    m_windows.push_back(&window);
    markChanged();
}

void Desktop::removeWindow(Window& window)
{
    // The listener hears of the window while it is still in the list; afterwards no other window
    // names it as owner and no press refers to it.
    if (m_windowGone) {
        m_windowGone(window);
    }
    std::erase(m_windows, &window);
    for (Window* other : m_windows) {
        other->forgetOwner(window);
    }
    if (m_pressed.window == &window) {
        m_pressed = Target {};
    }
    markChanged();
}

// As a window manager stacks them: the windows shown over the raised one, and over those, stay
// above it in their order, and backdrops stay beneath the rest.
void Desktop::raiseWindow(Window& window)
{
    std::vector<Window*> lifted {&window};
    // Indexed because the vector grows while it is walked, collecting owned windows at every
    // depth. The search for duplicates also ends the loop if owners form a ring.
    for (std::size_t i = 0; i < lifted.size(); ++i) {
        for (Window* other : m_windows) {
            if (other->owner() == lifted[i]
                && std::find(lifted.begin(), lifted.end(), other) == lifted.end()) {
                lifted.push_back(other);
            }
        }
    }
    std::vector<Window*> order;
    order.reserve(m_windows.size());
    for (Window* other : m_windows) {
        if (std::find(lifted.begin(), lifted.end(), other) == lifted.end()) {
            order.push_back(other);
        }
    }
    // With A, B owned by A, and C from back to front, raising A gives C, A, B.
    order.push_back(&window);
    for (Window* other : m_windows) {
        if (other != &window && std::find(lifted.begin(), lifted.end(), other) != lifted.end()) {
            order.push_back(other);
        }
    }
    // Backdrops go to the front of the list, which is the bottom of the stack. Being stable, the
    // partition keeps the order within both groups, so a raised backdrop rises only among
    // backdrops.
    std::stable_partition(
        order.begin(), order.end(), [](const Window* other) { return other->staysBeneath(); });
    m_windows = std::move(order);
    markChanged();
}

void Desktop::pushModal(Window& window, Handler afterClose)
{
    m_modal.push_back(ModalEntry {&window, std::move(afterClose)});
    markChanged();
}

void Desktop::endModal(Window& window)
{
    // The window may sit anywhere in the stack, not just on top; one that is not modal is left
    // alone.
    const auto found = std::find_if(m_modal.begin(), m_modal.end(), [&](const ModalEntry& entry) {
        return entry.window == &window;
    });
    if (found == m_modal.end()) {
        return;
    }
    // Taken out before the entry is erased, and posted only then, so the follow-up work finds the
    // modal stack without this window. Closed from inside a handler, it waits for that handler to
    // end.
    Handler afterClose = std::move(found->afterClose);
    m_modal.erase(found);
    markChanged();
    post(std::move(afterClose));
}

void Desktop::setControlGoneListener(std::function<void(const Control&)> listener)
{
    m_controlGone = std::move(listener);
}

void Desktop::setWindowGoneListener(std::function<void(const Window&)> listener)
{
    m_windowGone = std::move(listener);
}

void Desktop::setChangeListener(ChangeListener listener)
{
    m_changeListener = std::move(listener);
}

void Desktop::setPicturesReleasedListener(std::function<void()> listener)
{
    m_picturesReleased = std::move(listener);
}

void Desktop::markChanged()
{
    if (m_changeListener) {
        // No window and an empty area stand for a change of the desktop as a whole.
        m_changeListener(nullptr, QRect());
    }
}

void Desktop::windowChanged(const Window& window, const QRect& area)
{
    if (m_changeListener) {
        m_changeListener(&window, area);
    }
}

void Desktop::forgetControl(const Control& control)
{
    if (m_controlGone) {
        m_controlGone(control);
    }
    if (m_focused == &control) {
        m_focused = nullptr;
    }
    // A control destroyed while pressed ends the press, so the later release finds no target and
    // delivers nothing.
    if (m_pressed.control == &control) {
        m_pressed = Target {};
    }
}

Desktop::Target Desktop::targetAt(Window& window, Point point) const
{
    return Target {&window, controlAt(window, point)};
}

bool Desktop::reaches(const Target& target) const
{
    // The second case lets through a control that answers while its window is disabled. The
    // target's window must not be null.
    return target.window->receivesInput()
        || (target.control != nullptr && target.control->receivesInput());
}

bool Desktop::takesPointerAt(Window& window, Point point) const
{
    return reaches(targetAt(window, point));
}

void Desktop::deliverDown(Target target, const MouseEvent& event)
{
    if (target.control != nullptr && event.button == MouseButton::Left) {
        target.control->pressAt(event.position);
    }
    const MouseHandler& handler =
        target.control != nullptr ? target.control->onMouseDown : target.window->onMouseDown;
    if (handler) {
        runHandler([&] { handler(event); });
    }
}

void Desktop::deliverUp(Target target, const MouseEvent& event)
{
    const MouseHandler& handler =
        target.control != nullptr ? target.control->onMouseUp : target.window->onMouseUp;
    if (handler) {
        runHandler([&] { handler(event); });
    }
}

void Desktop::deliverClick(Target target, MouseButton button, bool doubleClick)
{
    if (target.control != nullptr && button != MouseButton::Left
        && !target.control->clicksOnAnyButton()) {
        return;
    }
    // The control's own methods run the handlers, because some change their value or open
    // something first. A window has no such step, so its handler is run directly.
    if (target.control != nullptr) {
        if (doubleClick) {
            target.control->performDoubleClick();
        } else {
            target.control->performClick();
        }
        return;
    }
    const Handler& handler = doubleClick ? target.window->onDblClick : target.window->onClick;
    if (handler) {
        runHandler(handler);
    }
}

void Desktop::runPosted()
{
    while (!m_posted.empty() && m_handlerDepth == 0) {
        // Taken off the queue before it runs, because runHandler comes back here when the work
        // ends. With A and B queued, running A also runs B from within, and this loop then finds
        // the queue empty.
        Handler work = std::move(m_posted.front());
        m_posted.pop_front();
        runHandler(work);
    }
}

} // namespace corvandel::forms

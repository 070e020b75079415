// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Window.h"

#include "forms/Desktop.h"
#include "forms/Timer.h"

#include <QDebug>

#include <algorithm>

namespace corvandel::forms {

// Holds a window's state and reports changes in it to the desktop, which it joins here and leaves
// in its destructor. Setters act only on a real difference, then call markChanged when a repaint
// is needed or markStateChanged when not; both end in markAreaChanged, which raises the revision.
// The show calls meet in showOver, which settles the owner, loads, turns visible and raises, in
// that order. Unloading goes through hide, which also ends a modal state. Handlers run through the
// desktop's runHandler.
Window::Window(Desktop& desktop, std::string_view name, ScaleMode scaleMode)
    : Container(scaleMode)
    , m_desktop(desktop)
    , m_name(name)
    , m_surface([this] { markChanged(); })
{
    m_desktop.addWindow(*this);
}

Window::~Window()
{
    // Destruction does not go through unload, so the modal state is ended here, and onQueryUnload
    // and onUnload do not run.
    if (isModal()) {
        m_desktop.endModal(*this);
    }
    m_desktop.removeWindow(*this);
}

bool Window::receivesInput() const
{
    return m_enabled && !shutOut();
}

bool Window::shutOut() const
{
    if (!m_loaded || !m_visible) {
        return true;
    }
    // Only the desktop's current modal window escapes being shut out. Another window in the modal
    // stack is still isModal, yet takes no input meanwhile.
    const Window* modal = m_desktop.modalWindow();
    return modal != nullptr && modal != this;
}

bool Window::isModal() const
{
    return m_desktop.isInModalStack(*this);
}

void Window::setCaption(std::string caption)
{
    if (caption != m_caption) {
        m_caption = std::move(caption);
        markStateChanged();
    }
}

void Window::setEnabled(bool enabled)
{
    if (enabled != m_enabled) {
        m_enabled = enabled;
        markStateChanged();
    }
}

void Window::setLeft(Length left)
{
    move(left, m_rect.top);
}

void Window::setTop(Length top)
{
    move(m_rect.left, top);
}

void Window::setWidth(Length width)
{
    move(m_rect.left, m_rect.top, width, m_rect.height);
}

void Window::setHeight(Length height)
{
    move(m_rect.left, m_rect.top, m_rect.width, height);
}

void Window::move(Length left, Length top)
{
    move(left, top, m_rect.width, m_rect.height);
}

void Window::move(Length left, Length top, Length width, Length height)
{
    // Negative sizes become 0 before the comparison, so asking for -5 on a window of width 0
    // changes nothing.
    const Rect wanted {left, top, std::max(width, Length()), std::max(height, Length())};
    if (wanted == m_rect) {
        return;
    }
    // Only a new size touches the drawing surface and repaints; a mere move leaves the painted
    // content valid.
    const bool resized = wanted.width != m_rect.width || wanted.height != m_rect.height;
    m_rect = wanted;
    if (resized) {
        resizeSurface();
        markChanged();
    } else {
        markStateChanged();
    }
}

void Window::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        markChanged();
    }
}

void Window::setShowInTaskbar(bool show)
{
    if (show != m_showInTaskbar) {
        m_showInTaskbar = show;
        markStateChanged();
    }
}

void Window::setFullScreen(bool fullScreen)
{
    if (fullScreen != m_fullScreen) {
        m_fullScreen = fullScreen;
        markStateChanged();
    }
}

void Window::setStaysBeneath(bool beneath)
{
    if (beneath != m_staysBeneath) {
        m_staysBeneath = beneath;
        markStateChanged();
        // Raised again so that its place among the windows follows the new flag.
        m_desktop.raiseWindow(*this);
    }
}

void Window::setPicture(PicturePtr picture)
{
    if (picture != m_picture) {
        m_picture = std::move(picture);
        markChanged();
        m_desktop.picturesChanged();
    }
}

void Window::load()
{
    if (m_loaded) {
        return;
    }
    // Set before the timers restart, because Timer::restart arms nothing while the window is not
    // loaded. It also makes a load called from within onLoad return at once.
    m_loaded = true;
    for (Timer* timer : m_timers) {
        timer->restart();
    }
    if (onLoad) {
        m_desktop.runHandler(onLoad);
    }
}

bool Window::unload()
{
    if (!m_loaded) {
        return true;
    }
    if (onQueryUnload) {
        bool refused = false;
        // The handler passed on returns nothing, so the answer comes out through the captured
        // variable. A refusal leaves the window shown, loaded and its timers counting.
        m_desktop.runHandler([&] { refused = onQueryUnload(); });
        if (refused) {
            return false;
        }
    }
    hide();
    // Cleared before onUnload runs, so a timer of this window enabled in that handler does not
    // start counting.
    m_loaded = false;
    for (Timer* timer : m_timers) {
        timer->stop();
    }
    if (onUnload) {
        m_desktop.runHandler(onUnload);
    }
    return true;
}

void Window::show()
{
    showOver(nullptr);
}

void Window::show(Window& owner)
{
    showOver(&owner);
}

void Window::showModal(Window& owner, Handler afterClose)
{
    if (isModal()) {
        // Already waited on: a second wait would never be told apart from the first.
        qWarning() << "window" << m_name.c_str() << "is already shown modally";
        return;
    }
    showOver(&owner);
    m_desktop.pushModal(*this, std::move(afterClose));
}

void Window::showOver(Window* owner)
{
    // Walks up the owners to keep the chain free of loops. If A is shown over B and B is then
    // shown over A, the walk goes from A to B, finds this window and drops the owner. A window
    // shown over itself is caught at the first step.
    for (const Window* below = owner; below != nullptr; below = below->m_owner) {
        if (below == this) {
            // Each would have to stay above the other.
            qWarning() << "window" << m_name.c_str() << "cannot be shown over"
                       << owner->m_name.c_str();
            owner = nullptr;
            break;
        }
    }
    if (owner != m_owner) {
        m_owner = owner;
        markStateChanged();
    }
    // Loading comes first, so that onLoad is handed to the desktop before the window turns
    // visible.
    load();
    setVisible(true);
    bringToFront();
}

void Window::hide()
{
    setVisible(false);
    // Checked even when the window was hidden already, so hiding always ends a modal state.
    if (isModal()) {
        m_desktop.endModal(*this);
    }
}

void Window::bringToFront()
{
    ++m_frontRequests;
    markStateChanged();
    m_desktop.raiseWindow(*this);
}

void Window::requestClose()
{
    if (m_loaded && onCloseRequest) {
        m_desktop.runHandler(onCloseRequest);
    }
}

void Window::minimize()
{
    ++m_minimizeRequests;
    markChanged();
}

void Window::markChanged()
{
    markAreaChanged(QRect(0, 0, m_rect.width.pixels().value, m_rect.height.pixels().value));
}

void Window::markAreaChanged(const QRect& area)
{
    ++m_revision;
    m_desktop.windowChanged(*this, area);
}

void Window::markStateChanged()
{
    // The empty rectangle still raises the revision and reaches the desktop, but names no pixels
    // to repaint.
    markAreaChanged(QRect());
}

void Window::addTimer(Timer& timer)
{
    m_timers.push_back(&timer);
}

void Window::removeTimer(Timer& timer)
{
    std::erase(m_timers, &timer);
}

void Window::forgetControl(const Control& control)
{
    m_desktop.forgetControl(control);
}

void Window::forgetOwner(const Window& gone)
{
    // Without this, the walk in showOver could follow a pointer to a destroyed window.
    if (m_owner == &gone) {
        m_owner = nullptr;
        markStateChanged();
    }
}

void Window::setVisible(bool visible)
{
    if (visible != m_visible) {
        m_visible = visible;
        // A window painted as it shows needs no repaint of its own.
        markStateChanged();
        // Showing or hiding a window changes which pictures are on show, its own and those of its
        // controls.
        m_desktop.picturesChanged();
    }
}

void Window::resizeSurface()
{
    m_surface.resize(m_rect.width.pixels(), m_rect.height.pixels());
}

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Control.h"

#include "forms/Container.h"
#include "forms/Desktop.h"
#include "forms/Window.h"

namespace corvandel::forms {

// Holds a control's place and state and tells its window which pixels a change touches. Place,
// visibility and enabled state are kept relative to the container, so the queries climb from
// container to container until one is not itself a control, and there the window answers. Setters
// that move or resize mark the old area as well as the new one; those that change only the look
// mark the current area through changed(). A control joins its container on construction and
// leaves it on destruction, so the container must outlive it.
Control::Control(Container& container, std::string_view name)
    : m_container(container)
    , m_name(name)
{
    m_container.addChild(*this);
    changed();
}

Control::~Control()
{
    // The area is worked out while the control still has its place in the container, then marked
    // after it has left, so the spot is repainted without it.
    const QRect area = areaInWindow();
    m_container.removeChild(*this);
    window().markAreaChanged(area);
    window().forgetControl(*this);
}

Window& Control::window() const
{
    return m_container.window();
}

Point Control::positionInWindow() const
{
    // A control at (10, 5) in a frame at (100, 50) whose client area starts at (0, 8) lies at
    // (110, 63) in the window.
    Point position {m_rect.left, m_rect.top};
    if (const Control* parent = m_container.asControl()) {
        const Point origin = parent->positionInWindow();
        const Point inside = m_container.clientOrigin();
        position.x = position.x + origin.x + inside.x;
        position.y = position.y + origin.y + inside.y;
    }
    return position;
}

QRect Control::rectInWindow() const
{
    // The far edges are converted to pixels from their own positions, not from the width and
    // height. Two controls that share an edge thus get the same pixel for it, without a gap or
    // overlap from rounding.
    const Point origin = positionInWindow();
    const int x = origin.x.pixels().value;
    const int y = origin.y.pixels().value;
    const int right = (origin.x + m_rect.width).pixels().value;
    const int bottom = (origin.y + m_rect.height).pixels().value;
    return QRect(x, y, right - x, bottom - y);
}

QRect Control::areaInWindow() const
{
    // A little wider for the pen of borders and lines.
    const int overhang = paintOverhang();
    return rectInWindow().adjusted(-overhang, -overhang, overhang, overhang);
}

bool Control::shown() const
{
    if (!m_visible) {
        return false;
    }
    const Control* parent = m_container.asControl();
    return parent != nullptr ? parent->shown() : window().visible();
}

bool Control::enabledWithContainers() const
{
    if (!m_enabled) {
        return false;
    }
    const Control* parent = m_container.asControl();
    return parent != nullptr ? parent->enabledWithContainers() : true;
}

bool Control::receivesInput() const
{
    if (!shown() || !enabledWithContainers()) {
        return false;
    }
    const Window& own = window();
    // The exception covers only the window being disabled: the control must still be shown and
    // enabled with its containers, as checked above.
    return own.receivesInput() || (answersWhileWindowDisabled() && !own.shutOut());
}

bool Control::answersWhileWindowDisabled() const
{
    if (m_answersWhileWindowDisabled) {
        return true;
    }
    const Control* parent = m_container.asControl();
    return parent != nullptr && parent->answersWhileWindowDisabled();
}

void Control::setAnswersWhileWindowDisabled(bool answers)
{
    m_answersWhileWindowDisabled = answers;
    window().markStateChanged();
}

bool Control::hasFocus() const
{
    return window().desktop().focusedControl() == this;
}

void Control::setLeft(Length left)
{
    move(left, m_rect.top);
}

void Control::setTop(Length top)
{
    move(m_rect.left, top);
}

void Control::setWidth(Length width)
{
    if (width != m_rect.width) {
        // Read before m_rect changes, since the area is computed from it. Negative widths are
        // stored as zero.
        const QRect before = areaInWindow();
        m_rect.width = width < Length() ? Length() : width;
        window().markAreaChanged(before);
        changed();
    }
}

void Control::setHeight(Length height)
{
    if (height != m_rect.height) {
        const QRect before = areaInWindow();
        m_rect.height = height < Length() ? Length() : height;
        window().markAreaChanged(before);
        changed();
    }
}

void Control::move(Length left, Length top)
{
    if (left != m_rect.left || top != m_rect.top) {
        const QRect before = areaInWindow();
        m_rect.left = left;
        m_rect.top = top;
        window().markAreaChanged(before);
        changed();
    }
}

void Control::move(Length left, Length top, Length width, Length height)
{
    // The size goes through the virtual setters, so a control that overrides them keeps its own
    // rules here too.
    move(left, top);
    setWidth(width);
    setHeight(height);
}

void Control::setVisible(bool visible)
{
    if (visible != m_visible) {
        m_visible = visible;
        // Marked when hiding as well, so that what lies beneath gets drawn again.
        changed();
        window().desktop().picturesChanged();
    }
}

void Control::setEnabled(bool enabled)
{
    if (enabled != m_enabled) {
        m_enabled = enabled;
        changed();
    }
}

void Control::setTag(std::string tag)
{
    m_tag = std::move(tag);
}

void Control::setToolTipText(std::string text)
{
    if (text != m_toolTipText) {
        m_toolTipText = std::move(text);
        changed();
    }
}

void Control::bringToFront()
{
    m_container.raiseChild(*this);
    changed();
}

void Control::sendToBack()
{
    m_container.lowerChild(*this);
    changed();
}

bool Control::setFocus()
{
    return window().desktop().moveFocus(*this);
}

void Control::pressAt(Point) { }

void Control::performClick()
{
    // The desktop runs the handler so that an exception stays inside it and posted work follows
    // once it ends.
    if (onClick) {
        window().desktop().runHandler(onClick);
    }
}

void Control::performDoubleClick()
{
    if (onDblClick) {
        window().desktop().runHandler(onDblClick);
    }
}

void Control::changed() const
{
    window().markAreaChanged(areaInWindow());
}

} // namespace corvandel::forms

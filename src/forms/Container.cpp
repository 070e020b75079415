// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Container.h"

#include "forms/Control.h"
#include "forms/Window.h"

#include <algorithm>
#include <cassert>

namespace corvandel::forms {

// Keeps pointers to child controls that it does not own, in back-to-front order. Children must be
// gone before the container, which the destructor asserts.
Container::Container(ScaleMode scaleMode)
    : m_scaleMode(scaleMode)
{ }

Container::~Container()
{
    assert(m_children.empty() && "controls must be destroyed before their container");
}

std::vector<Control*> Container::childrenBackToFront() const
{
    std::vector<Control*> ordered(m_children.begin(), m_children.end());
    // Graphical children move to the back, and the stable partition keeps the z-order within both
    // groups.
    std::stable_partition(
        ordered.begin(), ordered.end(), [](const Control* child) { return child->isGraphical(); });
    return ordered;
}

void Container::setScaleMode(ScaleMode scaleMode)
{
    m_scaleMode = scaleMode;
}

void Container::addChild(Control& child)
{
    // A new child goes in front of those already there.
    m_children.push_back(&child);
    window().noteControlsChanged();
}

void Container::removeChild(Control& child)
{
    std::erase(m_children, &child);
    window().noteControlsChanged();
}

void Container::raiseChild(Control& child)
{
    // Taking the child out first keeps it from being listed twice. Raising and lowering do not
    // notify the window, unlike adding and removing.
    std::erase(m_children, &child);
    m_children.push_back(&child);
}

void Container::lowerChild(Control& child)
{
    std::erase(m_children, &child);
    m_children.insert(m_children.begin(), &child);
}

} // namespace corvandel::forms

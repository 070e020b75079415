// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Something that holds controls: a window, a frame or a picture box. It keeps its children in
// z-order and measures them in its scale unit.

#include "forms/Units.h"

#include <span>
#include <vector>

namespace corvandel::forms {

class Control;
class Window;

class Container
{
public:
    explicit Container(ScaleMode scaleMode);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container();

    ScaleMode scaleMode() const { return m_scaleMode; }
    // Children from back to front. Graphical controls (labels, images, shapes, lines) always lie
    // below the others, whatever their order in this list.
    std::span<Control* const> children() const { return m_children; }
    // The children in the order they are painted, back to front.
    std::vector<Control*> childrenBackToFront() const;
    virtual Window& window() = 0;
    virtual const Window& window() const = 0;
    // The control this container is, or nullptr for a window.
    virtual Control* asControl() = 0;
    virtual const Control* asControl() const = 0;
    // Where the inside begins, from the outer top-left corner (past a border).
    virtual Point clientOrigin() const { return {}; }

    void setScaleMode(ScaleMode scaleMode);

    // Kept by Control itself.
    void addChild(Control& child);
    void removeChild(Control& child);
    void raiseChild(Control& child);
    void lowerChild(Control& child);

private:
    ScaleMode m_scaleMode;
    std::vector<Control*> m_children;
};

} // namespace corvandel::forms

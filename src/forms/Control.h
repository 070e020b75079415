// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every control has: a place in its container (in the container's unit), visibility,
// enabled state, Tag and tooltip, z-order, the mouse events, and a way to paint itself.

#include "forms/Mouse.h"
#include "forms/Units.h"

#include <QRect>

#include <optional>
#include <string>
#include <string_view>

class QPainter;

namespace corvandel::forms {

class Container;
class Window;

class Control
{
public:
    Control(Container& container, std::string_view name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const std::string& name() const { return m_name; }
    // The element number inside a control array, none for a single control.
    std::optional<int> index() const { return m_index; }
    Container& container() const { return m_container; }
    Window& window() const;

    Length left() const { return m_rect.left; }
    Length top() const { return m_rect.top; }
    Length width() const { return m_rect.width; }
    Length height() const { return m_rect.height; }
    Rect rect() const { return m_rect; }
    // The top-left corner in the coordinates of the window, through every container.
    Point positionInWindow() const;
    // The control's own rectangle in the window's pixels, rounded as the painter rounds.
    QRect rectInWindow() const;
    // The pixels of the window that painting the control may touch.
    QRect areaInWindow() const;
    bool visible() const { return m_visible; }
    bool enabled() const { return m_enabled; }
    const std::string& tag() const { return m_tag; }
    const std::string& toolTipText() const { return m_toolTipText; }
    // Visible here and in every container up to a shown window.
    bool shown() const;
    // Enabled here and in every container up to the window.
    bool enabledWithContainers() const;
    // Whether a mouse event at this control's place can reach it now: shown, enabled with its
    // containers, in an enabled window that no other window's modal state shuts out; a control
    // that answers while its window is disabled needs only the last.
    bool receivesInput() const;
    // Set here or on a container of it.
    bool answersWhileWindowDisabled() const;
    // Labels, images, shapes and lines: drawn on their container, always below other controls.
    virtual bool isGraphical() const { return false; }
    // Shapes and lines have no mouse events: the pointer reaches what lies under them.
    virtual bool takesMouse() const { return true; }
    // Text boxes, buttons, boxes and lists take the focus when pressed; pictures and labels don't.
    virtual bool takesFocus() const { return false; }
    bool hasFocus() const;
    // Most controls click on any mouse button; buttons, boxes and lists only on the left one.
    virtual bool clicksOnAnyButton() const { return true; }

    void setLeft(Length left);
    void setTop(Length top);
    virtual void setWidth(Length width);
    virtual void setHeight(Length height);
    void move(Length left, Length top);
    void move(Length left, Length top, Length width, Length height);
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    void setTag(std::string tag);
    void setToolTipText(std::string text);
    // A control that must answer the player whatever the program is busy with (a way out of it):
    // it and what it holds take input while their window is disabled.
    void setAnswersWhileWindowDisabled(bool answers);
    // Front or back of its container's z-order (of its layer: graphical or not).
    void bringToFront();
    void sendToBack();
    // Gives this control the focus; false when the control losing it refused (Validate).
    bool setFocus();

    Handler onClick;
    Handler onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    MouseHandler onMouseMove;

    // Called as a mouse button goes down on the control, before MouseDown: lists pick the
    // item under the pointer.
    virtual void pressAt(Point point);
    // What a left click does: runs Click; boxes and option buttons change their value first.
    virtual void performClick();
    // What a double click does: runs DblClick; a folder list opens the folder first.
    virtual void performDoubleClick();

    // Paints the control into its rectangle, given in pixels of the window being painted.
    virtual void paint(QPainter& painter, const QRect& area) const = 0;
    // How far painting may reach past the rectangle, in pixels (a thick pen).
    virtual int paintOverhang() const { return 1; }
    // Whether painting fills every pixel of the rectangle with opaque colour: what lies under
    // the control then needs no painting.
    virtual bool coversItsArea() const { return false; }

    // Set by ControlArray for its elements.
    void setIndex(int index) { m_index = index; }

protected:
    // Marks the control's area of the window for repainting after a property changed.
    void changed() const;

private:
    Container& m_container;
    std::string m_name;
    std::optional<int> m_index;
    Rect m_rect;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_answersWhileWindowDisabled = false;
    std::string m_tag;
    std::string m_toolTipText;
};

} // namespace corvandel::forms

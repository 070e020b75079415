// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A borderless top-level window: its place on the screen (twips), caption, visibility, enabled
// state, load state, background, persistent drawing, its controls and timers, and its events.
// A game window derives from it and holds its controls as members.

#include "forms/Colour.h"
#include "forms/Container.h"
#include "forms/DrawingSurface.h"
#include "forms/Mouse.h"
#include "forms/Picture.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::forms {

class Desktop;
class Timer;

class Window : public Container
{
public:
    Window(Desktop& desktop, std::string_view name, ScaleMode scaleMode);
    ~Window() override;

    Desktop& desktop() const { return m_desktop; }
    const std::string& name() const { return m_name; }
    const std::string& caption() const { return m_caption; }
    bool loaded() const { return m_loaded; }
    bool visible() const { return m_visible; }
    bool enabled() const { return m_enabled; }
    // Shown, enabled, and not shut out by another window shown modally.
    bool receivesInput() const;
    // Not loaded, hidden, or shut out by another window shown modally: nothing in it can take
    // input, enabled or not.
    bool shutOut() const;
    bool isModal() const;
    // The window it was last shown over, which the window system keeps beneath it; nullptr for
    // a window shown on its own.
    Window* owner() const { return m_owner; }
    // A backdrop: beneath every other window, whatever the player clicks.
    bool staysBeneath() const { return m_staysBeneath; }
    // Place and size on the screen.
    Length left() const { return m_rect.left; }
    Length top() const { return m_rect.top; }
    Length width() const { return m_rect.width; }
    Length height() const { return m_rect.height; }
    Rect rect() const { return m_rect; }
    Colour backColor() const { return m_backColor; }
    // Whether the window system lists the window among the running programs' windows (its
    // taskbars and pagers).
    bool showInTaskbar() const { return m_showInTaskbar; }
    // Covers the whole monitor in the window system's full-screen state, so that no desktop
    // panel stands over it; the window system then places and sizes it, not its rect.
    bool fullScreen() const { return m_fullScreen; }
    // The background picture, drawn at the top-left corner at its natural size.
    const PicturePtr& picture() const { return m_picture; }
    // What code has drawn on the window; kept, and painted over the background.
    const DrawingSurface& surface() const { return m_surface; }
    DrawingSurface& surface() { return m_surface; }
    // How many times code asked to minimise the window: the presenter acts on each new request.
    std::uint64_t minimizeRequests() const { return m_minimizeRequests; }
    // How many times code brought the window to the front: the presenter raises and activates
    // it at each new request, wherever the window system put it meanwhile.
    std::uint64_t frontRequests() const { return m_frontRequests; }
    // Grows by one at every change that shows.
    std::uint64_t revision() const { return m_revision; }
    // Grows by one whenever a control is made or goes away anywhere inside the window.
    std::uint64_t controlsRevision() const { return m_controlsRevision; }

    Window& window() override { return *this; }
    const Window& window() const override { return *this; }
    Control* asControl() override { return nullptr; }
    const Control* asControl() const override { return nullptr; }

    void setCaption(std::string caption);
    void setEnabled(bool enabled);
    void setLeft(Length left);
    void setTop(Length top);
    void setWidth(Length width);
    void setHeight(Length height);
    void move(Length left, Length top);
    void move(Length left, Length top, Length width, Length height);
    void setBackColor(Colour colour);
    void setShowInTaskbar(bool show);
    void setFullScreen(bool fullScreen);
    void setStaysBeneath(bool beneath);
    void setPicture(PicturePtr picture);

    // Loads the window (once): its timers start counting and onLoad runs.
    void load();
    // Asks onQueryUnload, then hides the window, stops its timers, ends its modal state and
    // runs onUnload. Returns false when the window refused.
    bool unload();
    // Shows the window (loading it first), on top of the others, on its own.
    void show();
    // The same over `owner` (the window it is shown from), which it then stays above. An owner
    // that is shown over this window already is refused (logged): the window shows on its own.
    void show(Window& owner);
    // Shows the window modally over `owner`: only it takes input until it is hidden or
    // unloaded; then afterClose runs, once the handler that closed it has returned. A window
    // already shown modally stays so and the second call is refused (logged).
    void showModal(Window& owner, Handler afterClose);
    void hide();
    // Raises the window, with the windows shown over it, above the others (a backdrop only
    // above other backdrops), and asks the window system to raise and activate it.
    void bringToFront();
    // Asks the window system to minimise the window; the player restores it there.
    void minimize();
    // The window system asks the window to close (its close keystroke, the task bar's Close).
    // That never unloads it: onCloseRequest runs instead, to do what its close box does.
    void requestClose();

    Handler onLoad;
    // Returns true to refuse the unload.
    std::function<bool()> onQueryUnload;
    Handler onUnload;
    // The window system's close request; without a handler the request is refused.
    Handler onCloseRequest;
    // Mouse events over the window where no control takes them.
    Handler onClick;
    Handler onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    MouseHandler onMouseMove;

    // Kept by controls, timers and the painter: a change to repaint all over, a change to
    // repaint in an area (pixels of the window), and a change that needs no repaint.
    void markChanged();
    void markAreaChanged(const QRect& area);
    void markStateChanged();
    void addTimer(Timer& timer);
    void removeTimer(Timer& timer);
    void forgetControl(const Control& control);
    void noteControlsChanged() { ++m_controlsRevision; }
    // Kept by the desktop: a window going away owns nothing any more.
    void forgetOwner(const Window& gone);

private:
    void showOver(Window* owner);
    void setVisible(bool visible);
    void resizeSurface();

    Desktop& m_desktop;
    std::string m_name;
    std::string m_caption;
    bool m_loaded = false;
    bool m_visible = false;
    bool m_enabled = true;
    Rect m_rect;
    Colour m_backColor = colours::kButtonFace;
    bool m_showInTaskbar = true;
    bool m_fullScreen = false;
    bool m_staysBeneath = false;
    Window* m_owner = nullptr;
    PicturePtr m_picture;
    DrawingSurface m_surface;
    std::vector<Timer*> m_timers;
    std::uint64_t m_minimizeRequests = 0;
    std::uint64_t m_frontRequests = 0;
    std::uint64_t m_revision = 0;
    std::uint64_t m_controlsRevision = 0;
};

} // namespace corvandel::forms

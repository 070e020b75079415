// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/X11Requests.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace corvandel::forms::qt {

namespace {

// xcb hands its replies over as malloc'ed blocks.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// nullptr on any other platform: offscreen among them, which may speak to an X server for its GL
// although its windows are none of that server's.
xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
}

// Sends the window manager a request about the window, as a client message to the root window;
// false where there is no X11 window manager to ask.
bool askWindowManager(QWindow& window, std::string_view type, std::span<const std::uint32_t> data)
{
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (!tree) {
        return false;
    }
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atomNamed(connection, type);
    std::copy_n(data.begin(),
        std::min(data.size(), std::size(request.data.data32)),
        std::begin(request.data.data32));
    xcb_send_event(connection,
        0,
        tree->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return true;
}

// Adds the state to the window, or takes it away, as the window manager's own state requests do.
void askState(QWindow& window, bool add, std::string_view state)
{
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    constexpr std::uint32_t kRemove = 0;
    constexpr std::uint32_t kAdd = 1;
    constexpr std::uint32_t kFromAnApplication = 1;
    const std::array<std::uint32_t, 4> request {
        add ? kAdd : kRemove, atomNamed(connection, state), XCB_ATOM_NONE, kFromAnApplication};
    (void)askWindowManager(window, "_NET_WM_STATE", request);
}

} // namespace

void keepOutOfTaskbars(QWindow& window)
{
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
    // Qt merges its own states (below, full screen, modal) into what the window carries as it
    // shows it; keep whatever is there already too.
    std::vector<xcb_atom_t> states;
    const ReplyPtr<xcb_get_property_reply_t> current(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (current && current->format == 32 && current->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
        states.assign(atoms, atoms + xcb_get_property_value_length(current.get()) / 4);
    }
    for (const std::string_view skip : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t atom = atomNamed(connection, skip);
        if (atom != XCB_ATOM_NONE
            && std::find(states.begin(), states.end(), atom) == states.end()) {
            states.push_back(atom);
        }
    }
    xcb_change_property(connection,
        XCB_PROP_MODE_REPLACE,
        id,
        state,
        XCB_ATOM_ATOM,
        32,
        static_cast<std::uint32_t>(states.size()),
        states.data());
    xcb_flush(connection);
}

bool minimiseAsItStands(QWindow& window)
{
    // The ICCCM's request, with its iconic state.
    constexpr std::array<std::uint32_t, 1> kIconicState {3};
    return askWindowManager(window, "WM_CHANGE_STATE", kIconicState);
}

void keepAboveDocks(QWindow& window, bool above)
{
    // xfwm4 lists no state above others for a full-screen window, though it keeps one, and
    // does nothing when asked for a state the window holds: the state is taken away first, so
    // that asking for it again moves the window up whatever layer xfwm4 put it on meanwhile.
    askState(window, false, "_NET_WM_STATE_ABOVE");
    if (above) {
        askState(window, true, "_NET_WM_STATE_ABOVE");
    }
    constexpr std::array<std::uint32_t, 1> kNormalLayer {4};
    constexpr std::array<std::uint32_t, 1> kAboveDockLayer {10};
    (void)askWindowManager(window, "_WIN_LAYER", above ? kAboveDockLayer : kNormalLayer);
}

void takeInputFocus(QWindow& window)
{
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr || !window.isExposed()) {
        return;
    }
    xcb_set_input_focus(connection,
        XCB_INPUT_FOCUS_PARENT,
        static_cast<xcb_window_t>(window.winId()),
        XCB_CURRENT_TIME);
    xcb_flush(connection);
}

} // namespace corvandel::forms::qt

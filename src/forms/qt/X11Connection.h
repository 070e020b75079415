// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's connection to its X11 server, for the few window manager matters that Qt
// leaves out, and the owner of the replies xcb hands over.

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace corvandel::forms::qt {

// nullptr on any other platform: offscreen among them, which may speak to an X server for its GL
// although its windows are none of that server's.
[[nodiscard]] xcb_connection_t* x11Connection();

// xcb hands its replies over as malloc'ed blocks.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

} // namespace corvandel::forms::qt

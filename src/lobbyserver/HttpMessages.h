// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web messages of the lobby server: the head of a request as it reads one (a GET of a path,
// HTTP/1.1 or 1.0, never a body) and the whole reply it writes back.

#include "lobbyserver/LobbyScripts.h"

#include <string>
#include <string_view>

namespace corvandel::lobbyserver {

struct RequestHead
{
    // 0 for a request to answer; otherwise the error status to answer with before closing.
    int errorStatus = 0;
    std::string target;
    // The caller keeps the connection for its next request.
    bool keepAlive = false;
    bool operator==(const RequestHead&) const = default;
};

// Reads a request head: its lines up to, without, the blank line that ends it.
[[nodiscard]] RequestHead readRequestHead(std::string_view head);
// The bytes of a whole reply carrying `reply`, telling the caller whether the connection stays.
[[nodiscard]] std::string replyBytes(const ScriptReply& reply, bool keepAlive);
// A short page for an error status.
[[nodiscard]] ScriptReply errorReply(int status);

} // namespace corvandel::lobbyserver

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby's ten scripts: what each request does to the lobby and the page it answers with.
// Every value of a page stands between the marker words the game reads.

#include "lobbyserver/LobbyRegistry.h"

#include <chrono>
#include <string>
#include <string_view>

namespace corvandel::lobbyserver {

struct ScriptReply
{
    int status = 200;
    std::string body;
    bool operator==(const ScriptReply&) const = default;
};

class LobbyScripts
{
public:
    // With an empty `passValue` every request is taken.
    LobbyScripts(LobbyRegistry& registry, std::string passValue);
    LobbyScripts(const LobbyScripts&) = delete;
    LobbyScripts& operator=(const LobbyScripts&) = delete;

    // Whether `path` names one of the ten scripts.
    [[nodiscard]] static bool isScriptPath(std::string_view path);

    // Answers a GET of `target` (path and query) that came from `address` at `now`.
    [[nodiscard]] ScriptReply answer(
        std::string_view target, const std::string& address, std::chrono::milliseconds now);
    // Forgets the players who have gone silent; run now and then, never by a request.
    void sweep(std::chrono::milliseconds now);

private:
    LobbyRegistry& m_registry;
    std::string m_passValue;
};

} // namespace corvandel::lobbyserver

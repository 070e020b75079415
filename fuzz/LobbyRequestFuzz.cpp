// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby server's reading of what callers send, under libFuzzer: the bytes of one connection
// arrive in chunks (the first byte sets their size), are cut into request heads, read, and the
// requests answered by the lobby scripts. Whatever arrives, no more than one head's worth may be
// held, every head taken stays within the limit, a request target never spans lines, every answer
// has a status the server sends, and a player the lobby lists passes the lobby text and name rules
// that the game's reader keeps too.

#include "common/LobbyFields.h"
#include "lobbyserver/HttpMessages.h"
#include "lobbyserver/LobbyRegistry.h"
#include "lobbyserver/LobbyScripts.h"
#include "lobbyserver/RequestFramer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace corvandel::lobbyserver;

constexpr std::size_t kMaxHead = 512;
constexpr const char* kCallers[] = {"10.0.0.1", "10.0.0.2", "2001:db8::7"};

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

void checkListed(
    const LobbyRegistry& registry, const std::string& address, std::chrono::milliseconds now)
{
    const auto player = registry.find(address, now);
    if (!player) {
        return;
    }
    using namespace corvandel::common;
    require(isLobbyName(player->name));
    require(!player->computer.empty() && isLobbyText(player->computer, kComputerNameLength));
    require(isLobbyText(player->group, kLobbyNameLength));
    require(isGameLength(player->gameLength) && isWinLossText(player->record));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = 1 + data[0] % 64;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    LobbyRegistry registry(RegistryLimits {std::chrono::minutes(1), 4, 2});
    LobbyScripts scripts(registry, size % 2 == 0 ? "" : "KowT864208");
    RequestFramer framer(kMaxHead);
    std::chrono::milliseconds now {0};
    std::size_t requests = 0;
    std::string head;
    while (!bytes.empty()) {
        framer.append(bytes.substr(0, piece));
        bytes.remove_prefix(std::min(piece, bytes.size()));
        while (true) {
            const RequestFramer::Step step = framer.next(head);
            if (step == RequestFramer::Step::TooLarge) {
                return 0;
            }
            if (step == RequestFramer::Step::More) {
                require(framer.buffered() < kMaxHead + 4);
                break;
            }
            require(head.size() <= kMaxHead);
            const RequestHead request = readRequestHead(head);
            require(request.errorStatus == 0 || request.errorStatus == 400
                || request.errorStatus == 405);
            if (request.errorStatus != 0) {
                return 0;
            }
            require(request.target.find_first_of("\r\n") == std::string::npos);
            const std::string caller = kCallers[requests++ % std::size(kCallers)];
            now += std::chrono::seconds(20);
            const ScriptReply reply = scripts.answer(request.target, caller, now);
            require(reply.status == 200 || reply.status == 400 || reply.status == 403
                || reply.status == 404);
            require(!replyBytes(reply, request.keepAlive).empty());
            checkListed(registry, caller, now);
            require(registry.size() <= 4);
            if (!request.keepAlive) {
                return 0;
            }
            scripts.sweep(now);
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby's replies under libFuzzer: any text must read without a crash, and whatever is read
// must be a value the game can show and send on, by the lobby text rule that the lobby server
// keeps too (no marker, control, bidirectional or other invisible character, no name that shows
// nothing, nothing longer than its box).

#include "common/IpAddress.h"
#include "common/LobbyFields.h"
#include "online/LobbyReply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvandel;
    const std::string_view text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
    const online::ListReply reply = online::readListReply(text);
    for (const online::LobbyEntry& entry : reply.entries) {
        if ((!entry.name.empty() && !common::isLobbyName(entry.name))
            || !common::isLobbyText(entry.computer, common::kComputerNameLength)
            || (!entry.record.empty() && !common::isWinLossText(entry.record))
            || (!entry.address.empty() && !common::isIpAddressLiteral(entry.address))
            || (!entry.gameLength.empty() && !common::isGameLength(entry.gameLength))) {
            std::abort();
        }
    }
    if (!reply.myIp.empty() && !common::isIpAddressLiteral(reply.myIp)) {
        std::abort();
    }
    if (!(online::readEntry(text, 1) == reply.entries[0])) {
        std::abort();
    }
    return 0;
}

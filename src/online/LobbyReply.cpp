// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyReply.h"

#include "common/IpAddress.h"
#include "common/LobbyFields.h"
#include "shell/TextBetween.h"

namespace corvandel::online {
namespace {

// The listed flag has no box; any short text will do.
constexpr std::size_t kListedFlagLength = 64;

// Text of nothing but whitespace gives "". The tail is cut first so that `first` remains a valid
// index: in "  61 \n" the cut at 4 leaves "  61", then two characters go from the front.
std::string trimmed(std::string text)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) {
        return "";
    }
    text.erase(text.find_last_not_of(kSpace) + 1);
    text.erase(0, first);
    return text;
}

std::string valueBetween(std::string_view reply, const std::string& open, const std::string& close)
{
    return trimmed(shell::TextBetween(reply, open, close));
}

// Empty values pass, so an entry is not refused merely because its name, address, record or length
// is absent.
bool isShowable(const LobbyEntry& entry)
{
    return (entry.name.empty() || common::isLobbyName(entry.name))
        && common::isLobbyText(entry.computer, common::kComputerNameLength)
        && (entry.address.empty() || common::isIpAddressLiteral(entry.address))
        && (entry.record.empty() || common::isWinLossText(entry.record))
        && (entry.gameLength.empty() || common::isGameLength(entry.gameLength));
}

} // namespace

std::string entrySuffix(int k)
{
    // "X" keeps every suffix one character long; with "10", the marker for entry 1 would also
    // match the start of entry 10's.
    return k == 10 ? std::string("X") : std::to_string(k);
}

LobbyEntry readEntry(std::string_view reply, int k)
{
    const std::string n = entrySuffix(k);
    // The values are positional and must follow the field order of `LobbyEntry`. For k = 10 the
    // name stands between "#PyrNameX" and "#PPPPX".
    LobbyEntry entry {valueBetween(reply, "#PyrName" + n, "#PPPP" + n),
        valueBetween(reply, "#CmpName" + n, "#CCCC" + n),
        valueBetween(reply, "#IPnumbr" + n, "#IIII" + n),
        valueBetween(reply, "#WinLose" + n, "#WWWW" + n),
        valueBetween(reply, "#Gametyp" + n, "#GGGG" + n)};
    if (!isShowable(entry)) {
        return {};
    }
    return entry;
}

ListReply readListReply(std::string_view reply)
{
    ListReply read;
    read.listedFlag = valueBetween(reply, "#InsideDB", "#OUINON");
    // Checked before `lobbyFull` is worked out: a refused flag counts as not listed, so "Full" can
    // still be reported.
    if (!common::isLobbyText(read.listedFlag, kListedFlagLength)) {
        read.listedFlag.clear();
    }
    read.myIp = valueBetween(reply, "#InsideIP", "#IPMYIP");
    read.lobbyFull =
        read.listedFlag.empty() && valueBetween(reply, "#LobbyFull", "#FFFF") == "Full";
    if (!common::isIpAddressLiteral(read.myIp)) {
        read.myIp.clear();
    }
    for (int k = 1; k <= 10; ++k) {
        read.entries[static_cast<std::size_t>(k - 1)] = readEntry(reply, k);
    }
    return read;
}

} // namespace corvandel::online

// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyScripts.h"

#include "common/IpAddress.h"
#include "common/LobbyFields.h"
#include "lobbyserver/LobbyQuery.h"

#include <optional>
#include <vector>

namespace corvandel::lobbyserver {
namespace {

// Answers the lobby's web requests by reading and changing the registry and writing the result as
// a small HTML page. A target is checked in a fixed order, path, query, then pass value, before
// its "dowhat" field picks the action: without one the caller is listed and shown who waits,
// "Rqst" looks up one address, and "Begin" and "Effacer" take the caller off. Values pass through
// markedLine, which escapes them, while page inserts its content as it is.
constexpr std::string_view kScriptFolder = "/ZEZadoziva/Cribbage-Live-";
constexpr std::string_view kScriptEnding = ".php";

// Works on one character of the input at a time, so the "&" of an entity it has just written is
// not escaped again: "R&D" becomes "R&amp;D". Bytes outside the five cases, those of UTF-8
// sequences included, pass unchanged.
std::string escapedHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// One marked value on a line of its own.
std::string markedLine(std::string_view open, std::string_view value, std::string_view close)
{
    std::string line("<p>");
    line.append(open).append(" ").append(escapedHtml(value)).append(" ").append(close);
    line += "</p>\n";
    return line;
}

std::string page(std::string_view content)
{
    std::string text("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                     "<title>Cribbage lobby</title></head><body>\n");
    text.append(content);
    text += "</body></html>\n";
    return text;
}

// Entry k of a list, 1..10; the tenth takes "X" for its number.
std::string entryLines(std::size_t k, const LobbyPlayer& player)
{
    const std::string n = k == 10 ? std::string("X") : std::to_string(k);
    return markedLine("#PyrName" + n, player.name, "#PPPP" + n)
        + markedLine("#CmpName" + n, player.computer, "#CCCC" + n)
        + markedLine("#IPnumbr" + n, player.address, "#IIII" + n)
        + markedLine("#WinLose" + n, player.record, "#WWWW" + n)
        + markedLine("#Gametyp" + n, player.gameLength, "#GGGG" + n);
}

// Compares in a time that does not tell how much of the value was right.
bool samePassValue(std::string_view given, std::string_view expected)
{
    // The length is folded into the result instead of ending the comparison early; without it, a
    // longer value that begins with the expected one would pass.
    unsigned difference = given.size() == expected.size() ? 0U : 1U;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const char g = i < given.size() ? given[i] : '\0';
        difference |= static_cast<unsigned>(static_cast<unsigned char>(g ^ expected[i]));
    }
    return difference == 0;
}

// The player a list request describes, when every value is one the game can show.
std::optional<LobbyPlayer> playerOf(const LobbyQuery& query, const std::string& address)
{
    LobbyPlayer player;
    // The address is the one handed in by the caller of this function, not a field of the query,
    // so a request cannot list a player under an address it merely names.
    player.address = address;
    player.name = query.value("PlyrName").value_or("");
    player.computer = query.value("cmpname").value_or("");
    player.gameLength = query.value("gamelength").value_or("");
    player.record = query.value("winlose").value_or("");
    player.group = query.value("xgroup").value_or("");
    // A missing field was read as "" above, so it meets the same tests as an empty one. One failed
    // test refuses the whole player.
    if (!common::isLobbyName(player.name) || player.computer.empty()
        || !common::isLobbyText(player.computer, common::kComputerNameLength)
        || !common::isGameLength(player.gameLength) || !common::isWinLossText(player.record)
        || !common::isLobbyText(player.group, common::kLobbyNameLength)) {
        return std::nullopt;
    }
    return player;
}

} // namespace

LobbyScripts::LobbyScripts(LobbyRegistry& registry, std::string passValue)
    : m_registry(registry)
    , m_passValue(std::move(passValue))
{ }

bool LobbyScripts::isScriptPath(std::string_view path)
{
    if (!path.starts_with(kScriptFolder) || !path.ends_with(kScriptEnding)) {
        return false;
    }
    // The folder ends in "-" and the ending starts with ".", so the two cannot overlap in a path
    // that passed both tests, and the length computed here cannot wrap below zero.
    const std::string_view number = path.substr(
        kScriptFolder.size(), path.size() - kScriptFolder.size() - kScriptEnding.size());
    if (number.size() != 2 || number[0] < '0' || number[0] > '1' || number[1] < '0'
        || number[1] > '9') {
        return false;
    }
    // Exactly two digits are required, so "7" has already failed. "07" gives 0 * 10 + 7 = 7, while
    // "00" and "11" to "19" have the right shape but fall outside the range.
    const int n = (number[0] - '0') * 10 + (number[1] - '0');
    return n >= 1 && n <= 10;
}

void LobbyScripts::sweep(std::chrono::milliseconds now)
{
    m_registry.expire(now);
}

ScriptReply LobbyScripts::answer(
    std::string_view target, const std::string& address, std::chrono::milliseconds now)
{
    const std::size_t mark = target.find('?');
    if (!isScriptPath(target.substr(0, mark))) {
        return {404, page("<p>No such page</p>\n")};
    }
    const auto query = LobbyQuery::parse(
        mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1));
    if (!query) {
        return {400, page("<p>Bad request</p>\n")};
    }
    if (!m_passValue.empty() && !samePassValue(query->value("xPass").value_or(""), m_passValue)) {
        return {403, page("<p>Wrong pass value</p>\n")};
    }

    const std::optional<std::string> what = query->value("dowhat");
    if (!what) {
        std::string content;
        const std::optional<LobbyPlayer> player = playerOf(*query, address);
        // A player with invalid values is not entered. Neither flag is then set, so the page
        // carries an empty "#InsideDB" value and no list, still with status 200.
        const bool listed = player && m_registry.enter(*player, now);
        // A player the lobby has no room for still sees who waits, and is told why it is not
        // listed, so that its window does not blame its connection.
        const bool full = player && !listed;
        content += markedLine("#InsideDB", listed ? "Listed" : "", "#OUINON");
        content += markedLine("#InsideIP", address, "#IPMYIP");
        if (full) {
            content += markedLine("#LobbyFull", "Full", "#FFFF");
        }
        if (listed || full) {
            // Asked after the caller was entered, which is why waiting has to leave out its
            // address. At most ten come back, so i + 1 stays within the 1 to 10 that entryLines
            // can number.
            const std::vector<LobbyPlayer> others = m_registry.waiting(address, player->group, now);
            for (std::size_t i = 0; i < others.size(); ++i) {
                content += entryLines(i + 1, others[i]);
            }
        }
        return {200, page(content)};
    }
    if (*what == "Rqst") {
        const std::string caller = query->value("Requete").value_or("");
        std::optional<LobbyPlayer> found;
        // Only a well-formed address is looked up; a malformed, an unknown and an expired one all
        // get the same "Nobody" page.
        if (common::isIpAddressLiteral(caller)) {
            found = m_registry.find(caller, now);
        }
        return {200, page(found ? entryLines(1, *found) : std::string("<p>Nobody</p>\n"))};
    }
    if (*what == "Begin" || *what == "Effacer") {
        // A player may take only itself off the lobby; a game under way takes it off too.
        if (query->value("myip").value_or("") == address) {
            m_registry.remove(address);
        }
        // The reply is "Done" whether or not an entry was removed.
        return {200, page(markedLine("#InsideDB", "Done", "#OUINON"))};
    }
    return {400, page("<p>Bad request</p>\n")};
}

} // namespace corvandel::lobbyserver

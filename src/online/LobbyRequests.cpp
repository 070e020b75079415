// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyRequests.h"

#include "platform/Settings.h"
#include "platform/WebSite.h"

namespace corvandel::online {
namespace {

// Turns the lobby's requests into addresses for its scripts. A builder such as `ListRequest` lays
// out the keys and values in sending order, and `lobbyUrl` then joins them to the base address,
// the script number and the pass value. Each value goes through `percentEncoded`, which lets the
// characters accepted here through unchanged. Nothing is sent from here and no state is kept.
bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

// Pads to the width used in the script names: 7 gives "07" and 10 gives "10".
std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::string percentEncoded(std::string_view value)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    // Room for the worst case, in which every byte becomes three characters.
    encoded.reserve(value.size() * 3);
    for (const char c : value) {
        // `char` may be signed, and a negative value would give a wrong index into `kHex`. As
        // unsigned, byte 0xE9 splits into 14 and 9 and becomes "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4U];
            encoded += kHex[byte & 0x0FU];
        }
    }
    return encoded;
}

std::string WinLossText(int PlayerGamesWon, int ComputerGamesWon)
{
    return std::to_string(PlayerGamesWon) + " / " + std::to_string(ComputerGamesWon);
}

std::string lobbyBaseUrl(const platform::Settings& settings)
{
    return platform::webSiteUrl(platform::lobbyHost(settings), "");
}

// Keys are appended as they are and only values are encoded, so a key must hold no character with
// a meaning in a query. Script 3 gives "Cribbage-Live-03.php", and `xPass` comes first, which is
// why each later field can start with "&".
std::string lobbyUrl(std::string_view baseUrl,
    int scriptNumber,
    std::string_view LobbyPassValue,
    const LobbyQuery& query)
{
    std::string url(baseUrl);
    url += "/ZEZadoziva/Cribbage-Live-" + twoDigits(scriptNumber) + ".php?xPass=";
    url += percentEncoded(LobbyPassValue);
    for (const auto& [key, value] : query.fields) {
        url += '&';
        url += key;
        url += '=';
        url += percentEncoded(value);
    }
    return url;
}

LobbyQuery ListRequest(const ListRequestValues& values)
{
    return LobbyQuery {LobbyRequestKind::List,
        {
            {"PlyrName", values.PlayerName},
            {"cmpname", values.LocalComputerName},
            {"gamelength", values.SpeedGame ? "61" : "121"},
            {"winlose", values.WinLossText},
            {"xgroup", values.GroupName},
        }};
}

LobbyQuery LookupRequest(const std::string& callerAddress)
{
    return LobbyQuery {LobbyRequestKind::Lookup, {{"dowhat", "Rqst"}, {"Requete", callerAddress}}};
}

// Takes the length as text, where `ListRequest` derives "61" or "121" from a flag.
LobbyQuery BeginRequest(const BeginRequestValues& values)
{
    return LobbyQuery {LobbyRequestKind::Begin,
        {
            {"dowhat", "Begin"},
            {"Iam", values.MyRole},
            {"Xoppo", values.OpponentIp},
            {"PlyrName", values.PlayerName},
            {"cmpname", values.LocalComputerName},
            {"gamelength", values.OnlineGameLength},
            {"winlose", values.WinLossText},
            {"xgroup", values.GroupName},
            {"myip", values.MyIp},
        }};
}

LobbyQuery RemoveRequest(const std::string& MyIp)
{
    return LobbyQuery {LobbyRequestKind::Remove, {{"dowhat", "Effacer"}, {"myip", MyIp}}};
}

} // namespace corvandel::online

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the lobby shows, in English and in French, in one table beside its name.

#include <string>
#include <string_view>

namespace corvandel::online {

enum class LobbyText
{
    HeadOpponent,
    HeadGameType,
    HeadWonLost,
    Unavailable,
    FindOpponent,
    HideOpponents,
    PanelHeads,
    Accept,
    Decline,
    PlayNow,
    Cancel,
    PcContinue,
    NamePlaceholder,
    GroupPlaceholder,
    GroupTooltip,
    GroupHint,
    IdleHint,
    IdleStatus,
    NotifyText,
    HintPickName,
    HintRefresh,
    HintListed,
    StatusOpponentsListed,
    StatusNoOpponents,
    HintListedWaiting,
    StatusNotRetrieved,
    StatusLobbyFull,
    NameTooLong,
    NameSeparator,
    NameHidden,
    NameMarkAlone,
    NameShowsNothing,
    SentRequestLetter,
    SentRequest,
    RequestTitleStart,
    RequestTitleEnd,
    ConfirmationReceived,
    LostLinkTitle,
    LostLinkTakeOver,
    LostLinkGameCancelled,
    LostLinkNoGame,
    LobbyTitle,
    Game61Points,
    Game121Points,
    RefusedLetter,
    Refused,
    AcceptedLetter,
    Accepted,
    RequestRefused,
    RequestAccepted61,
    RequestAccepted121,
    WaitingForConfirmation,
    LostLinkFindOther,
};

// The text in English, or in French when `french`.
[[nodiscard]] std::string_view lobbyText(LobbyText text, bool french);
// The same, for a caption.
[[nodiscard]] inline std::string lobbyString(LobbyText text, bool french)
{
    return std::string(lobbyText(text, french));
}

// The count of names above; the table holds one row for each.
inline constexpr int kLobbyTextCount = static_cast<int>(LobbyText::LostLinkFindOther) + 1;

} // namespace corvandel::online

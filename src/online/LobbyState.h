// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby's own values under their given names. `ListedFlag`, the opponent and the roles live
// in the online mailbox shared with the game table.

#include "engine/OneBased.h"

#include <string>

namespace corvandel::online {

// A link that broke off, as the request panel tells it with CANCEL: a lost link (the close routine
// carries out CANCEL, PC continue or the close box, however long the panel has been up), or a
// caller who left after the acceptance (CANCEL only hides the panel; the player stays listed).
enum class BrokenOff
{
    None,
    LostLink,
    CallerLeft,
};

struct LobbyState
{
    // The player's lobby name and group ("" for everyone), as the boxes edit them.
    std::string PlayerName;
    std::string GroupName;
    // This player's address as the lobby reported it at the last list.
    std::string MyIp;
    // The addresses of the opponents of the table's rows 1..10.
    engine::OneBased<std::string, 10> OpponentIps;
    // "used" once a request went to the row; emptied with the table.
    engine::OneBased<std::string, 10> RowRequested;
    // The hint rotation: "Msg-1", "Msg-2", "Msg-3" or "".
    std::string HintStep;
    // "No-Reset" keeps the lobby as it was while it is hidden; "" resets it at the next opening.
    std::string NotifyState;
    // "Begin-Game" on the acceptor once the requester's confirmation came.
    std::string BeginPending;
    // The acceptance of the request now on the listening end went out: only then may the
    // requester's confirmation start a game.
    bool acceptanceSent = false;
    // What the request panel tells, set with each of its layouts; it counts only while the
    // panel shows.
    BrokenOff brokenOff = BrokenOff::None;
    // The last replies of the lobby scripts: the lobby's own requests, and the listening end's.
    std::string RichTextBox1Client;
    std::string RichTextBox1Server;
};

} // namespace corvandel::online

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What online play keeps between events beyond the words it shares with the table: the messages
// awaiting their answers, the resend and game-over counts, the move countdown's state, and the
// received messages the table has not taken yet.

#include "online/AckQueue.h"
#include "online/PeerMessage.h"
#include "online/PeerWords.h"

#include <array>
#include <deque>
#include <optional>
#include <string_view>

namespace corvandel::online {

// `MoveTimerState`: "countdown" while the move countdown runs, "ForcePlay" at its time-out.
enum class CountdownState
{
    None, // ""
    countdown,
    ForcePlay,
};
std::string_view countdownStateWord(CountdownState state);

struct ReceivedOnEnd
{
    LinkRole end;
    ReceivedMessage message;
};

struct OnlineState
{
    AckQueue acks;
    // Ticks of `TimerConfirmSent` since the wait began; kept within a byte.
    int ResendTicks = 0;
    CountdownState MoveTimerState = CountdownState::None;
    // Ticks of `TimerNeedData` in the wait for the end notice.
    int GameOverTicks = 0;
    // The end notice came while this side's own game still ran: it is answered at its end.
    bool endNoticePending = false;
    // Ticks of `TimerPeerWatch` without a word from the peer while this side waits on it.
    int silentTicks = 0;
    // Ticks of `TimerPeerWatch` since the acceptance went to a caller that has not begun.
    int beginWaitTicks = 0;
    // The agreed opponent's link was lost during the game: until the player answers the lost-link
    // panel, nothing is counted or sent on the gone peer's behalf.
    bool linkLost = false;
    // The last deck left for the table: the same order again is a repeat, never a new deal.
    std::optional<std::array<int, 52>> lastDeck;
    // Checked game messages, in the order received, that the table has not taken yet: each is
    // left in the inbox once the word before it was taken. At most one of each kind waits.
    std::deque<ReceivedOnEnd> undelivered;
};

} // namespace corvandel::online

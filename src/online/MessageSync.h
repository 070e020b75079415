// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the two machines in step: `TimerConfirmSent` sends again what waits for its answer,
// `TimerNeedData` hands the peer's deck and throws to the table when this side waits for them
// and, at the end of a game, waits for the end notice before the lobby opens again, and
// `TimerPeerWatch` ends a wait on a peer that has fallen silent, and drops a caller that does
// not begin after the acceptance.

#include <algorithm>
#include <cstdint>

namespace corvandel::online {

struct OnlineContext;
class GameMessages;

// Ends the wait for answers: `TimerConfirmSent` stops and nothing waits any more.
void endAckWait(OnlineContext& context);

class MessageSync
{
public:
    // Without a word from the peer while this side waits on it, the link is lost after this.
    static constexpr int kPeerSilenceSeconds = 90;
    // A caller that has not begun so long after the acceptance is dropped: time for a person to
    // read the answer and press PLAY NOW, and never less than the link's own silence rule.
    static constexpr int kBeginWaitSeconds = std::max(60, kPeerSilenceSeconds);
    // The wait for the end notice ends at the latest at this tick.
    static constexpr int kGameOverTicks = 30;

    MessageSync(OnlineContext& context, GameMessages& messages);
    MessageSync(const MessageSync&) = delete;
    MessageSync& operator=(const MessageSync&) = delete;

    void startConfirmSent();
    void startNeedData();
    void stopNeedData();
    void startPeerWatch();

    void onTimerConfirmSent();
    void onTimerNeedData();
    void onTimerPeerWatch();

private:
    void gameOverTick();
    void awaitBegin(std::int64_t secondsPerTick);
    void reopenLobby();

    OnlineContext& m_context;
    GameMessages& m_messages;
};

} // namespace corvandel::online

// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/MoveTimeLimit.h"

#include "common/RandomSource.h"
#include "engine/MatchEngine.h"
#include "engine/OnlineMailbox.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/PeerWords.h"
#include "windows/Form1.h"

#include <algorithm>
#include <vector>

namespace corvandel::online {
namespace {

// Counts down the time a player has for an owed move and makes that move when the time is up.
// `UpdateMoveCountdown` starts or stops the countdown from `PendingPlayerAction`, and each timer
// tick lowers `MoveCountdown` in the mailbox. When it reaches 0, `MoveTimerState` passes from
// countdown to ForcePlay, the state `ForceTimedOutMove` needs before it will move. The move then
// goes to the engine through `makeOwedMove`, which picks the entry by the action's name.
constexpr int kDefaultLimit = 30;
constexpr int kMaxLimitSeconds = 255;

} // namespace

MoveTimeLimit::MoveTimeLimit(OnlineContext& context)
    : m_context(context)
{ }

// Both dice must lie in 1..6. Dice 3 and 3 give {3, 4}, and 6 and 6 give {6, 1}, since 6 % 6 + 1
// is 1, so the two positions always differ.
std::array<int, 2> MoveTimeLimit::forcedThrows(int firstDie, int secondDie)
{
    return {firstDie, secondDie != firstDie ? secondDie : firstDie % 6 + 1};
}

std::vector<int> MoveTimeLimit::cardsThatFit(const engine::EngineState& table)
{
    std::vector<int> fitting;
    for (int slot = 1; slot <= 4; ++slot) {
        // `PlayerCardInHand` counts from 0 and `PlayerValues` from 1, hence the two indexes for
        // one slot. At a count of 25 a card of value 6 fits (31) and one of 7 does not.
        if (table.play.PlayerCardInHand[static_cast<std::size_t>(slot - 1)]
            && table.play.PlayCount + table.PlayerValues[slot] <= 31) {
            fitting.push_back(slot);
        }
    }
    return fitting;
}

// A setting of 0 or below gives 30, and 300 is cut to 255. The mailbox is read at each call, so a
// changed setting counts from the next reset of the countdown.
int MoveTimeLimit::limit() const
{
    const int seconds = m_context.mailbox.MoveTimeLimit;
    return seconds <= 0 ? kDefaultLimit : std::min(seconds, kMaxLimitSeconds);
}

void MoveTimeLimit::setTargetTips(const std::string& tip)
{
    windows::Form1Table& table = m_context.form1.table;
    table.ImgBackPyrCards.setToolTipText(tip);
    table.LblShuffleDeal.setToolTipText(tip);
    for (int slot = 1; slot <= 6; ++slot) {
        table.ImgPlyrCard[slot].setToolTipText(tip);
    }
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPlyr[slot].setToolTipText(tip);
    }
}

// Touches only the timer and its label; `MoveTimerState` and `MoveCountdown` are left for the
// caller to set.
void MoveTimeLimit::stopCountdown()
{
    m_context.form1.online.Timer2PyrLimit.setEnabled(false);
    m_context.form1.table.Lbl2PyrLimit.setVisible(false);
}

void MoveTimeLimit::UpdateMoveCountdown()
{
    OnlineContext& c = m_context;
    engine::OnlineMailbox& mailbox = c.mailbox;
    // With the limit off nothing below runs, so `PendingPlayerAction` keeps its value.
    if (!mailbox.MoveTimeLimitOn) {
        return;
    }
    windows::Form1Table& table = c.form1.table;
    const bool linkLost = mailbox.OnlineGame && c.state.linkLost;
    if (mailbox.OnlineGame && !linkLost && !mailbox.PendingPlayerAction.empty()) {
        mailbox.MoveCountdown = limit();
        c.state.MoveTimerState = CountdownState::countdown;
        table.Lbl2PyrLimit.setCaption(
            c.text("Time to Play = ", "Temps à Jouer = ") + std::to_string(limit()));
        table.Lbl2PyrLimit.setVisible(true);
        setTargetTips({});
        // A countdown that runs starts again from the full time.
        forms::Timer& timer = c.form1.online.Timer2PyrLimit;
        timer.setEnabled(false);
        timer.setEnabled(true);
        return;
    }
    stopCountdown();
    c.state.MoveTimerState = CountdownState::None;
    // The gone peer waits for nothing: the move stays owed, without its countdown, until the
    // player answers the lost-link panel.
    if (!linkLost) {
        mailbox.PendingPlayerAction.clear();
    }
    setTargetTips({});
    mailbox.MoveCountdown = limit();
}

void MoveTimeLimit::onTimer2PyrLimit()
{
    OnlineContext& c = m_context;
    engine::OnlineMailbox& mailbox = c.mailbox;
    windows::Form1Table& table = c.form1.table;
    // The game or the link can end between two ticks; the countdown then stops without forcing a
    // move.
    if (!mailbox.OnlineGame || c.state.linkLost) {
        stopCountdown();
        c.state.MoveTimerState = CountdownState::None;
        mailbox.MoveCountdown = limit();
        return;
    }
    CountdownState& state = c.state.MoveTimerState;
    if (state == CountdownState::countdown) {
        mailbox.MoveCountdown = std::max(0, mailbox.MoveCountdown - 1);
        const std::string seconds = std::to_string(mailbox.MoveCountdown);
        table.Lbl2PyrLimit.setCaption(c.text("Time to Play = ", "Temps Limite = ") + seconds);
        table.Lbl2PyrLimit.setVisible(true);
        setTargetTips(seconds);
    }
    // `state` is a reference to the shared field, so the ForcePlay set here is seen by the next
    // test in the same tick: a countdown that falls from 1 to 0 forces the move at once.
    if (mailbox.MoveCountdown == 0 && state == CountdownState::countdown) {
        stopCountdown();
        state = CountdownState::ForcePlay;
    }
    if (mailbox.MoveCountdown == 0 && state == CountdownState::ForcePlay) {
        // The window is locked before the forced move, and `ForceTimedOutMove` unlocks it only
        // when nothing was moved.
        c.setMainWindowEnabled(false);
        stopCountdown();
        mailbox.MoveCountdown = limit();
        ForceTimedOutMove();
    }
}

void MoveTimeLimit::ForceTimedOutMove()
{
    OnlineContext& c = m_context;
    stopCountdown();
    c.mailbox.MoveCountdown = limit();
    bool moved = false;
    if (c.state.MoveTimerState == CountdownState::ForcePlay) {
        // State and countdown are reset before the move runs, so a countdown started during the
        // move is not overwritten afterwards.
        c.state.MoveTimerState = CountdownState::None;
        moved = makeOwedMove(c.mailbox.PendingPlayerAction);
    }
    // A time-out that moves nothing must not leave the table locked.
    if (!moved) {
        c.setMainWindowEnabled(true);
    }
}

// `action` refers to the mailbox's own string, which may change while the engine works. Each
// branch therefore returns straight after its engine call and does not read `action` again.
bool MoveTimeLimit::makeOwedMove(const std::string& action)
{
    OnlineContext& c = m_context;
    engine::MatchEngine* engine = c.engine;
    if (engine == nullptr) {
        return false;
    }
    if (action == kCutLowCardDeals || action == kCutStartCard) {
        return engine->ImgCutCards_Click();
    }
    if (action == kLblShuffleDeal) {
        return engine->LblShuffleDeal_Click();
    }
    if (action == kDiscard2Cards) {
        const int first = common::die(c.random, 6);
        const int second = common::die(c.random, 6);
        const std::array<int, 2> thrown = forcedThrows(first, second);
        return engine->throwAndDiscard(thrown[0], thrown[1]);
    }
    if (action == kNewDealNow) {
        return engine->LblBrasser_Click();
    }
    if (action == kPlayACard) {
        // Each card that fits is equally likely, drawn at once.
        const std::vector<int> fitting = cardsThatFit(engine->state());
        if (fitting.empty()) {
            return false;
        }
        // The die counts from 1 and the vector from 0: with fitting slots {2, 4}, a pick of 2
        // plays slot 4.
        const int pick = common::die(c.random, static_cast<int>(fitting.size()));
        return engine->ImgHandCardPlyr_DblClick(fitting[static_cast<std::size_t>(pick - 1)]);
    }
    return false;
}

} // namespace corvandel::online

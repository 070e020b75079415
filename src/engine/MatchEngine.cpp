// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MatchEngine.h"

#include "windows/Form1.h"

#include <utility>

namespace corvandel::engine {

// Routes the table's clicks, the timers' ticks and online play's calls to the step object that
// handles them, after checking the shared state. The steps are given one m_context, which is built
// on m_state, and some are given each other, so the header's member order matters: each member is
// built after those passed to it. Timers and input are wired last, when every step exists. The
// entries for the player's moves check their own conditions, so a click and a forced move are
// accepted or refused alike.
MatchEngine::MatchEngine(windows::Form1& form1,
    const TableServices& services,
    OnlineMailbox& online,
    common::RandomSource& random,
    std::filesystem::path dataFolder)
    : m_context(m_state, form1, services, online, random, std::move(dataFolder))
    , m_pegBoard(m_context)
    , m_gameEnd(m_context)
    , m_playPegging(m_context, m_pegBoard, m_gameEnd)
    , m_deal(m_context)
    , m_newDeal(m_context, m_deal)
    , m_show(m_context, m_pegBoard, m_gameEnd, m_newDeal)
    , m_playTurns(m_context, m_playPegging, m_show)
    , m_startCardCut(m_context, m_playPegging)
    , m_cribThrows(m_context, m_startCardCut)
    , m_cutForDeal(m_context)
    , m_newMatch(m_context, m_cutForDeal)
    , m_cancelMatch(m_context)
{
    windows::Form1Table& table = m_context.table;
    wireTimer(table.TimerLowCardDeals, [this] { m_cutForDeal.onTimerLowCardDeals(); });
    wireTimer(table.TimerCutCardsHilite, [this] { m_cutForDeal.onTimerCutCardsHilite(); });
    wireTimer(table.TimerDeal, [this] { m_deal.onTimerDeal(); });
    wireTimer(table.TimerPCdiscard, [this] { m_cribThrows.onTimerPCdiscard(); });
    wireTimer(table.TimerStartCardHilite, [this] { m_startCardCut.onTimerStartCardHilite(); });
    wireTimer(table.TimerPCplay, [this] { m_playTurns.onTimerPCplay(); });
    wireInput();
}

MatchEngine::~MatchEngine()
{
    // The handlers capture this, so they are dropped while the members they call still exist;
    // members are destroyed only after this body ends.
    clearHandlers();
}

// Gate for the timers, wider than the NoGameRunning test used for input: after a win the clicks
// are already refused while the ticks still go through.
bool MatchEngine::gameInPlay() const
{
    if (!m_state.NoGameRunning) {
        return true;
    }
    // With NoGameRunning set, Winner Player and GamePhase CountHandPoints this gives true; once
    // the phase is None it gives false, whoever won.
    const bool won =
        m_state.Winner == common::Side::Player || m_state.Winner == common::Side::Computer;
    return won && m_state.GamePhase != GamePhase::None;
}

void MatchEngine::wireTimer(forms::Timer& timer, std::function<void()> step)
{
    // The test runs at every tick, not once at wiring. A tick that finds no game in play switches
    // its own timer off, so a timer left running stops there instead of firing again and again.
    timer.onTimer = [this, &timer, step = std::move(step)] {
        if (!gameInPlay()) {
            timer.setEnabled(false);
            return;
        }
        step();
    };
}

void MatchEngine::wireInput()
{
    // Where the engine has an entry of its own, the handler calls it instead of the step, so the
    // entry's checks apply to clicks too. Its bool result is of no use to a click and is dropped.
    windows::Form1Table& table = m_context.table;
    table.ImgCutCards.onClick = [this] { ImgCutCards_Click(); };
    table.LblShuffleDeal.onClick = [this] { LblShuffleDeal_Click(); };
    // The Shuffle button's hover look; the table's other hover handlers take it back.
    table.LblShuffleDeal.onMouseMove = [this](const forms::MouseEvent&) {
        // Mouse moves arrive in a stream, so the font is set only when it is not bold yet.
        forms::Label& shuffle = m_context.table.LblShuffleDeal;
        if (!shuffle.font().bold) {
            shuffle.setFontBold(true);
        }
    };
    table.LblDiscard.onClick = [this] { LblDiscard_Click(); };
    table.LblBrasser.onClick = [this] { LblBrasser_Click(); };
    table.LblPyrSayGo.onClick = [this] { m_playTurns.LblPyrSayGo_Click(); };
    // The reverse of the other gates: a new game can be asked for only while none runs.
    table.LblNewGame.onClick = [this] {
        if (m_state.NoGameRunning) {
            m_newMatch.LblNewGame_Click();
        }
    };
    // Only the right button throws a card or, in the handler below, takes it back; the slot
    // clicked is passed on unchanged.
    table.ImgPlyrCard.onMouseDown = [this](int slot, const forms::MouseEvent& event) {
        if (event.button == forms::MouseButton::Right && !m_state.NoGameRunning) {
            m_cribThrows.throwCard(slot);
        }
    };
    table.ImgPlyrCardPlayed.onMouseDown = [this](int slot, const forms::MouseEvent& event) {
        if (event.button == forms::MouseButton::Right && !m_state.NoGameRunning) {
            m_cribThrows.takeBack(slot);
        }
    };
    table.ImgHandCardPlyr.onDblClick = [this](int slot) { ImgHandCardPlyr_DblClick(slot); };
}

void MatchEngine::clearHandlers()
{
    // Must name each handler that wireInput and the constructor set. One added there and forgotten
    // here would keep a dangling this.
    windows::Form1Table& table = m_context.table;
    for (forms::Timer* timer : {&table.TimerLowCardDeals,
             &table.TimerCutCardsHilite,
             &table.TimerDeal,
             &table.TimerPCdiscard,
             &table.TimerStartCardHilite,
             &table.TimerPCplay}) {
        timer->onTimer = nullptr;
    }
    table.ImgCutCards.onClick = nullptr;
    table.LblShuffleDeal.onClick = nullptr;
    table.LblShuffleDeal.onMouseMove = nullptr;
    table.LblDiscard.onClick = nullptr;
    table.LblBrasser.onClick = nullptr;
    table.LblPyrSayGo.onClick = nullptr;
    table.LblNewGame.onClick = nullptr;
    table.ImgPlyrCard.onMouseDown = nullptr;
    table.ImgPlyrCardPlayed.onMouseDown = nullptr;
    table.ImgHandCardPlyr.onDblClick = nullptr;
}

void MatchEngine::LblBegin_Click()
{
    m_newMatch.LblBegin_Click();
}

void MatchEngine::LblCancelGame_Click()
{
    m_cancelMatch.LblCancelGame_Click();
}

void MatchEngine::PlaceMarathonMarkers()
{
    m_gameEnd.PlaceMarathonMarkers();
}

void MatchEngine::ShuffleAndDeal()
{
    // Once a deal, and only in the deal's own steps.
    const GamePhase phase = m_state.GamePhase;
    // NewDealNow is included because StartNewDeal leaves the phase there while the peer deals;
    // HandsDealt then stops a repeated call from dealing the same hand twice.
    const bool dealStep = phase == GamePhase::LblShuffleDeal || phase == GamePhase::NewDealNow
        || phase == GamePhase::ShuffleDeck;
    if (!m_state.NoGameRunning && dealStep && !m_state.HandsDealt) {
        m_deal.ShuffleAndDeal();
    }
}

void MatchEngine::TakeOpponentDiscards()
{
    if (!m_state.NoGameRunning) {
        m_cribThrows.TakeOpponentDiscards();
    }
}

bool MatchEngine::ImgCutCards_Click()
{
    if (m_state.NoGameRunning) {
        return false;
    }
    // One deck picture serves two cuts, and CuttingForDeal tells them apart. The result is the
    // step's own answer, so false can also mean that the step refused the click.
    if (m_state.CuttingForDeal) {
        return m_cutForDeal.onDeckClicked();
    }
    return m_startCardCut.onDeckClicked();
}

bool MatchEngine::LblShuffleDeal_Click()
{
    if (m_state.NoGameRunning || m_state.GamePhase != GamePhase::LblShuffleDeal
        || m_state.HandsDealt) {
        return false;
    }
    m_deal.LblShuffleDeal_Click();
    return true;
}

bool MatchEngine::LblDiscard_Click()
{
    return !m_state.NoGameRunning && m_state.DiscardAllowed && m_cribThrows.LblDiscard_Click();
}

bool MatchEngine::throwAndDiscard(int PlayerThrow1, int PlayerThrow2)
{
    // Both positions are checked before either is stored, so a refused call leaves the throws
    // already chosen as they were. For example 2 and 5 pass, while 0 and 4, or 3 and 3, return
    // false.
    const auto onHand = [](int position) { return position >= 1 && position <= 6; };
    if (m_state.NoGameRunning || !m_state.DiscardAllowed || !onHand(PlayerThrow1)
        || !onHand(PlayerThrow2) || PlayerThrow1 == PlayerThrow2) {
        return false;
    }
    m_state.PlayerThrow1 = PlayerThrow1;
    m_state.PlayerThrow2 = PlayerThrow2;
    return m_cribThrows.LblDiscard_Click();
}

bool MatchEngine::LblBrasser_Click()
{
    // NewDeal clears DealPending as its first act, so a second press for the same deal returns
    // false.
    if (m_state.NoGameRunning || !m_state.DealPending) {
        return false;
    }
    m_newDeal.LblBrasser_Click();
    return true;
}

bool MatchEngine::ImgHandCardPlyr_DblClick(int slot)
{
    return !m_state.NoGameRunning && m_playTurns.ImgHandCardPlyr_DblClick(slot);
}

void MatchEngine::ComputerTakesOver()
{
    // There is no default, so a phase added to the enum can draw a compiler warning here. Each
    // case picks up from the state as it stands.
    switch (m_state.GamePhase) {
    case GamePhase::LowCardDeals:
        m_cutForDeal.restartOffline();
        break;
    case GamePhase::LblShuffleDeal:
        // A deal already under way finishes by itself.
        LblShuffleDeal_Click();
        break;
    case GamePhase::Discard2Cards:
        m_cribThrows.resumeOffline();
        break;
    case GamePhase::CutStartCard:
        m_startCardCut.resumeOffline();
        break;
    case GamePhase::PlayACard:
        m_playTurns.resumeOffline();
        break;
    case GamePhase::NewDealNow:
        if (!m_state.HandsDealt) {
            // The step StartNewDeal left undone while waiting for the peer: the phase moves on and
            // the cards are dealt here. With HandsDealt already set there is nothing to take over.
            m_state.GamePhase = GamePhase::ShuffleDeck;
            ShuffleAndDeal();
        }
        break;
    // No phase means no step to go on from, so the match is cancelled.
    case GamePhase::None:
        LblCancelGame_Click();
        break;
    case GamePhase::ShuffleDeck:
    case GamePhase::CountHandPoints:
        // The deal's animation and the show go on by themselves.
        break;
    }
}

} // namespace corvandel::engine

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MatchEngine.h"

#include "windows/Form1.h"

#include <utility>

namespace corvandel::engine {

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
    clearHandlers();
}

bool MatchEngine::gameInPlay() const
{
    if (!m_state.NoGameRunning) {
        return true;
    }
    const bool won =
        m_state.Winner == common::Side::Player || m_state.Winner == common::Side::Computer;
    return won && m_state.GamePhase != GamePhase::None;
}

void MatchEngine::wireTimer(forms::Timer& timer, std::function<void()> step)
{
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
    windows::Form1Table& table = m_context.table;
    table.ImgCutCards.onClick = [this] { ImgCutCards_Click(); };
    table.LblShuffleDeal.onClick = [this] { LblShuffleDeal_Click(); };
    // The Shuffle button's hover look; the table's other hover handlers take it back.
    table.LblShuffleDeal.onMouseMove = [this](const forms::MouseEvent&) {
        forms::Label& shuffle = m_context.table.LblShuffleDeal;
        if (!shuffle.font().bold) {
            shuffle.setFontBold(true);
        }
    };
    table.LblDiscard.onClick = [this] { LblDiscard_Click(); };
    table.LblBrasser.onClick = [this] { LblBrasser_Click(); };
    table.LblPyrSayGo.onClick = [this] { m_playTurns.LblPyrSayGo_Click(); };
    table.LblNewGame.onClick = [this] {
        if (m_state.NoGameRunning) {
            m_newMatch.LblNewGame_Click();
        }
    };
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
    if (!m_state.NoGameRunning) {
        m_deal.ShuffleAndDeal();
    }
}

void MatchEngine::TakeOpponentDiscards()
{
    if (!m_state.NoGameRunning) {
        m_cribThrows.TakeOpponentDiscards();
    }
}

void MatchEngine::ImgCutCards_Click()
{
    if (m_state.NoGameRunning) {
        return;
    }
    if (m_state.CuttingForDeal) {
        m_cutForDeal.onDeckClicked();
    } else {
        m_startCardCut.onDeckClicked();
    }
}

void MatchEngine::LblShuffleDeal_Click()
{
    if (!m_state.NoGameRunning && m_state.GamePhase == GamePhase::LblShuffleDeal) {
        m_deal.LblShuffleDeal_Click();
    }
}

void MatchEngine::LblDiscard_Click()
{
    if (!m_state.NoGameRunning && m_state.DiscardAllowed) {
        m_cribThrows.LblDiscard_Click();
    }
}

void MatchEngine::LblBrasser_Click()
{
    if (!m_state.NoGameRunning && m_state.DealPending) {
        m_newDeal.LblBrasser_Click();
    }
}

void MatchEngine::ImgHandCardPlyr_DblClick(int slot)
{
    if (!m_state.NoGameRunning) {
        m_playTurns.ImgHandCardPlyr_DblClick(slot);
    }
}

} // namespace corvandel::engine

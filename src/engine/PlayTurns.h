// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turns of the play: the play timer's dispatcher, the player's double-click on a kept card,
// the computer side's card (online, the opponent's card as received), and the new lead after a
// reset of the count, which starts the show after the eighth card.

namespace corvandel::engine {

struct TableContext;
class PlayPegging;
class Show;

class PlayTurns
{
public:
    PlayTurns(TableContext& context, PlayPegging& playPegging, Show& show);
    PlayTurns(const PlayTurns&) = delete;
    PlayTurns& operator=(const PlayTurns&) = delete;

    void onTimerPCplay();
    // The player lays the card of hand slot 1..4; false when it cannot be laid.
    bool ImgHandCardPlyr_DblClick(int slot);
    // The SAY GO button, which no step shows: the player's GO, when one is due.
    void LblPyrSayGo_Click();
    // The computer side lays its card, or online the opponent's card or GO.
    void ComputerPlayCard();
    void AfterCountReset();
    // The computer takes the opponent's place in the play: it decides its turns itself.
    void resumeOffline();

private:
    void stopTimer();
    // Online: the received card is in the opponent's hand and keeps the count at 31 or less.
    bool receivedCardFits() const;
    void applyPlayerGo();
    int chooseComputerSlot();

    TableContext& m_context;
    PlayPegging& m_playPegging;
    Show& m_show;
};

} // namespace corvandel::engine

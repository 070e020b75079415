// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-card cut: the non-dealer cuts the undealt cards at a wandering highlight, the card is
// turned on the dealer's deck (a jack pegs 2 for the dealer), and the play opens.

namespace corvandel::engine {

struct TableContext;
class PlayPegging;

class StartCardCut
{
public:
    StartCardCut(TableContext& context, PlayPegging& playPegging);
    StartCardCut(const StartCardCut&) = delete;
    StartCardCut& operator=(const StartCardCut&) = delete;

    void PrepareStartCardCut();
    void onTimerStartCardHilite();
    // The deck clicked while the player is to cut the start card; false when it cut nothing.
    bool onDeckClicked();
    // The computer takes the opponent's place: it cuts when the opponent was to cut.
    void resumeOffline();

private:
    void turnStartCard(int spot);
    void openThePlay();

    TableContext& m_context;
    PlayPegging& m_playPegging;
};

} // namespace corvandel::engine

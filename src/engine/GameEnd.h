// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a won game: the winner shown, the skunk and marathon tallies, the statistics record
// written, an online game closed with the peer, and the table left idle. Also the marathon
// markers on the board.

namespace corvandel::engine {

struct TableContext;

class GameEnd
{
public:
    explicit GameEnd(TableContext& context);
    GameEnd(const GameEnd&) = delete;
    GameEnd& operator=(const GameEnd&) = delete;

    // Does nothing unless a side has won the game that runs.
    void EndOfGame();
    // Places the two marathon markers by the sides' marathon wins, while a marathon runs.
    void PlaceMarathonMarkers();

private:
    int visibleWinnerCards() const;
    void showWinnerCaption(int shownCards);
    void offerOnceMore();
    void tallyWin();
    void announceWinner();
    void countMarathon();
    void showWinnerPicture(int shownCards);
    void recordStatistics();
    void closeOnlineGame();

    TableContext& m_context;
    int m_gameWinsAdded = 0;
    int m_skunksAdded = 0;
    // A copy that cannot be written fails alike after every game: the log hears of it once.
    bool m_copyFailureLogged = false;
};

} // namespace corvandel::engine

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsView.h"

#include <string_view>

namespace corvandel::shell {

namespace {

// Turns the statistics into finished texts, so that the screen has only to copy strings into its
// labels. The language flag picks one of two word sets; each row then compares its two scores to
// choose the words for both sides, and the totals are written as they stand. Nothing is kept
// between calls, and row i of the result comes from entry i of each history.
struct ResultWords
{
    std::string_view winner;
    std::string_view loser;
    // Both sides of a row whose scores are equal, as an empty row's are.
    std::string_view undecided;
    std::string_view victories;
};

constexpr ResultWords kEnglish {"Winner", "Loser", "Win/Lose", "Victories"};
constexpr ResultWords kFrench {"Gagnant", "Perdant", "Gagné/Perdu", "Victoires"};

} // namespace

StatisticsView statisticsView(const engine::Statistics& statistics, bool french)
{
    const ResultWords& words = french ? kFrench : kEnglish;
    StatisticsView view;
    // The result sets the length, so each history must hold at least 12 entries.
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const int player = statistics.PlayerScoreHistory[i];
        const int computer = statistics.ComputerScoreHistory[i];
        StatisticsRowView& row = view.rows[i];
        row.PlayerScore = std::to_string(player);
        row.ComputerScore = std::to_string(computer);
        row.PlayerBestCount = std::to_string(statistics.PlayerBestCountHistory[i]);
        row.ComputerBestCount = std::to_string(statistics.ComputerBestCountHistory[i]);
        // The higher score wins: 121 to 95 makes the player the winner and the computer the loser,
        // while 0 to 0 reaches the last branch.
        if (player > computer) {
            row.PlayerWord = words.winner;
            row.ComputerWord = words.loser;
        } else if (computer > player) {
            row.PlayerWord = words.loser;
            row.ComputerWord = words.winner;
        } else {
            row.PlayerWord = words.undecided;
            row.ComputerWord = words.undecided;
        }
    }
    view.PlayerSkunks = std::to_string(statistics.PlayerSkunks);
    view.ComputerSkunks = std::to_string(statistics.ComputerSkunks);
    view.PlayerGamesWon = std::to_string(statistics.PlayerGamesWon);
    view.ComputerGamesWon = std::to_string(statistics.ComputerGamesWon);
    view.VictoriesWord = words.victories;
    return view;
}

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the statistics screen writes from the statistics in memory: for each of the twelve rows
// the two final scores, the two result words and the two best counts, and the four totals, as
// plain decimals and words of the language shown.

#include "engine/Statistics.h"

#include <array>
#include <string>

namespace corvandel::shell {

struct StatisticsRowView
{
    std::string PlayerScore;
    std::string PlayerWord;
    std::string PlayerBestCount;
    std::string ComputerBestCount;
    std::string ComputerWord;
    std::string ComputerScore;
    bool operator==(const StatisticsRowView&) const = default;
};

struct StatisticsView
{
    // Row 1 (element 0) is the newest game.
    std::array<StatisticsRowView, 12> rows;
    std::string PlayerSkunks;
    std::string ComputerSkunks;
    std::string PlayerGamesWon;
    std::string ComputerGamesWon;
    // The caption under both win totals.
    std::string VictoriesWord;
};

[[nodiscard]] StatisticsView statisticsView(const engine::Statistics& statistics, bool french);

} // namespace corvandel::shell

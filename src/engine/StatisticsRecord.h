// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 75-byte statistics-and-settings record: language, game length, totals, score histories,
// marathon settings and counters, best-count histories; little-endian, no padding.

#include "engine/Statistics.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace corvandel::engine {

inline constexpr std::size_t kStatisticsRecordSize = 75;

struct StatisticsRecord
{
    std::int16_t languageCode = 0; // 0 English, 1 French
    std::int16_t gameLengthCode = 0; // 0 a game of 121, 1 a game of 61
    Statistics statistics;
    std::uint8_t marathonCode = 0; // 1 while a marathon runs
    std::int16_t MarathonLength = 1;
    std::int16_t PlayerMarathonWins = 0;
    std::int16_t ComputerMarathonWins = 0;

    // How the start reads the codes: any language code but 0 is French, any game-length code but 0
    // a game of 61, any marathon code above 0 a running marathon.
    constexpr bool isFrench() const { return languageCode != 0; }
    constexpr bool isSpeedGame() const { return gameLengthCode != 0; }
    constexpr bool isMarathonOn() const { return marathonCode > 0; }

    static constexpr std::int16_t languageCodeFor(bool french) { return french ? 1 : 0; }
    static constexpr std::int16_t gameLengthCodeFor(bool speedGame) { return speedGame ? 1 : 0; }
    static constexpr std::uint8_t marathonCodeFor(bool marathonOn) { return marathonOn ? 1 : 0; }

    constexpr bool operator==(const StatisticsRecord&) const = default;
};

using StatisticsBytes = std::array<std::uint8_t, kStatisticsRecordSize>;

StatisticsBytes encodeStatisticsRecord(const StatisticsRecord& record);

// Reads the first 75 bytes. None when the bytes are damaged: fewer than 75, or a field out of its
// range (marathon length 1..10, marathon wins 0..10, scores 0..121, best counts 0..29, totals
// 0..99999). Bytes beyond 75 are not looked at.
std::optional<StatisticsRecord> decodeStatisticsRecord(std::span<const std::uint8_t> bytes);

} // namespace corvandel::engine

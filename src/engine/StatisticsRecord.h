// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 75-byte statistics-and-settings record: language, game length, totals, score histories,
// marathon settings and counters, best-count histories; little-endian, no padding.

#include "engine/Statistics.h"

#include <array>
#include <cstdint>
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
    // a game of 61. A marathon runs for a marathon code above 0 with a length of 2 to 10 that
    // neither side's wins have reached: a marathon of one game is none.
    constexpr bool isFrench() const { return languageCode != 0; }
    constexpr bool isSpeedGame() const { return gameLengthCode != 0; }
    constexpr bool isMarathonOn() const
    {
        return marathonCode > 0 && MarathonLength >= 2 && MarathonLength <= 10
            && PlayerMarathonWins < MarathonLength && ComputerMarathonWins < MarathonLength;
    }

    static constexpr std::int16_t languageCodeFor(bool french) { return french ? 1 : 0; }
    static constexpr std::int16_t gameLengthCodeFor(bool speedGame) { return speedGame ? 1 : 0; }
    static constexpr std::uint8_t marathonCodeFor(bool marathonOn) { return marathonOn ? 1 : 0; }

    constexpr bool operator==(const StatisticsRecord&) const = default;
};

using StatisticsBytes = std::array<std::uint8_t, kStatisticsRecordSize>;

StatisticsBytes encodeStatisticsRecord(const StatisticsRecord& record);

struct DecodedStatisticsRecord
{
    StatisticsRecord record;
    // The fields that were out of their range and took their default.
    int fieldsRepaired = 0;
    // False when the bytes ended before the record did.
    bool whole = true;
    bool operator==(const DecodedStatisticsRecord&) const = default;
};

// Reads the first 75 bytes. A field that does not wholly fit in shorter bytes reads as 0 (the
// marathon length as 1, its least), so an empty file gives the defaults and a cut one keeps what it
// has. Each field is checked on its own: one out of its range (marathon length 1..10, marathon
// wins 0..10, each score 0..121, each best count 0..29, totals 0..99999) takes its default (a
// marathon length of 1, else 0) and the others keep their values. Bytes beyond 75 are not looked
// at.
DecodedStatisticsRecord decodeStatisticsRecord(std::span<const std::uint8_t> bytes);

// How many of the two win counts the bytes hold within their range.
int winCountsHeld(std::span<const std::uint8_t> bytes);

// Whether the history entries of the second bytes may fill what the first lack: entry i of an
// older record describes another game than entry i of a newer one.
enum class OtherHistories
{
    Usable,
    Unusable
};

// The record field by field: each from `first` where it holds the field within its range, else
// from `second` where that does (a history entry only when `histories` is Usable), else the
// field's default, as decodeStatisticsRecord reads it.
StatisticsRecord combineStatisticsRecords(std::span<const std::uint8_t> first,
    std::span<const std::uint8_t> second,
    OtherHistories histories);

} // namespace corvandel::engine

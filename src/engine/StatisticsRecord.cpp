// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsRecord.h"

#include <algorithm>
#include <type_traits>

namespace corvandel::engine {
namespace {

constexpr int kMaximumScore = 121;
constexpr int kMaximumBestCount = 29;
constexpr int kMaximumMarathonLength = 10;
constexpr int kMaximumMarathonWins = 10;

// Writes each field little-endian, in order.
class Writer
{
public:
    explicit Writer(StatisticsBytes& bytes)
        : m_bytes(bytes)
    { }

    template <typename T> void field(const T& value)
    {
        const auto bits = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<T>>(value));
        for (std::size_t k = 0; k < sizeof(T); ++k) {
            m_bytes[m_offset++] = static_cast<std::uint8_t>((bits >> (8 * k)) & 0xFF);
        }
    }

private:
    StatisticsBytes& m_bytes;
    std::size_t m_offset = 0;
};

// Reads each field little-endian, in order; a field that does not wholly fit in the bytes keeps
// the value it has.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    { }
    bool whole() const { return m_whole; }

    template <typename T> void field(T& value)
    {
        if (m_bytes.size() - m_offset < sizeof(T)) {
            m_offset = m_bytes.size();
            m_whole = false;
            return;
        }
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < sizeof(T); ++k) {
            bits |= static_cast<std::uint32_t>(m_bytes[m_offset++]) << (8 * k);
        }
        value = static_cast<T>(bits);
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
    bool m_whole = true;
};

// The layout: every field in file order, at its width, handed to a Writer or a Reader.
template <typename Record, typename Fields> void walkFields(Record& record, Fields& fields)
{
    auto& s = record.statistics;
    fields.field(record.languageCode);
    fields.field(record.gameLengthCode);
    fields.field(s.ComputerGamesWon);
    fields.field(s.PlayerGamesWon);
    fields.field(s.ComputerSkunks);
    fields.field(s.PlayerSkunks);
    for (std::size_t i = 0; i < 12; ++i) {
        fields.field(s.PlayerScoreHistory[i]);
        fields.field(s.ComputerScoreHistory[i]);
    }
    fields.field(record.marathonCode);
    fields.field(record.MarathonLength);
    fields.field(record.PlayerMarathonWins);
    fields.field(record.ComputerMarathonWins);
    for (std::size_t i = 0; i < 12; ++i) {
        fields.field(s.PlayerBestCountHistory[i]);
        fields.field(s.ComputerBestCountHistory[i]);
    }
}

// Puts `fallback` in a field outside low..high, and counts it.
template <typename T> void keepWithin(T& field, int low, int high, T fallback, int& repaired)
{
    if (field < low || field > high) {
        field = fallback;
        ++repaired;
    }
}

void keepHistoryWithin(std::array<std::uint8_t, 12>& history, int high, int& repaired)
{
    for (std::uint8_t& entry : history) {
        keepWithin<std::uint8_t>(entry, 0, high, 0, repaired);
    }
}

int repairFields(StatisticsRecord& record)
{
    int repaired = 0;
    Statistics& s = record.statistics;
    keepWithin(s.ComputerGamesWon, 0, kMaximumTotal, 0, repaired);
    keepWithin(s.PlayerGamesWon, 0, kMaximumTotal, 0, repaired);
    keepWithin(s.ComputerSkunks, 0, kMaximumTotal, 0, repaired);
    keepWithin(s.PlayerSkunks, 0, kMaximumTotal, 0, repaired);
    keepHistoryWithin(s.PlayerScoreHistory, kMaximumScore, repaired);
    keepHistoryWithin(s.ComputerScoreHistory, kMaximumScore, repaired);
    keepHistoryWithin(s.PlayerBestCountHistory, kMaximumBestCount, repaired);
    keepHistoryWithin(s.ComputerBestCountHistory, kMaximumBestCount, repaired);
    keepWithin<std::int16_t>(record.MarathonLength, 1, kMaximumMarathonLength, 1, repaired);
    keepWithin<std::int16_t>(record.PlayerMarathonWins, 0, kMaximumMarathonWins, 0, repaired);
    keepWithin<std::int16_t>(record.ComputerMarathonWins, 0, kMaximumMarathonWins, 0, repaired);
    return repaired;
}

} // namespace

StatisticsBytes encodeStatisticsRecord(const StatisticsRecord& record)
{
    StatisticsBytes bytes {};
    Writer out(bytes);
    walkFields(record, out);
    return bytes;
}

DecodedStatisticsRecord decodeStatisticsRecord(std::span<const std::uint8_t> bytes)
{
    Reader in(bytes.first(std::min(bytes.size(), kStatisticsRecordSize)));
    // Fields past the end read as 0; the marathon length keeps its least value, which its range
    // check would give a 0 anyway.
    StatisticsRecord record;
    walkFields(record, in);
    const int repaired = repairFields(record);
    return DecodedStatisticsRecord {record, repaired, in.whole()};
}

} // namespace corvandel::engine

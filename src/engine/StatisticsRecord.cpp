// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsRecord.h"

#include <algorithm>

namespace corvandel::engine {
namespace {

constexpr int kMaximumScore = 121;
constexpr int kMaximumBestCount = 29;
constexpr int kMaximumMarathonLength = 10;
constexpr int kMaximumMarathonWins = 10;

class Writer
{
public:
    explicit Writer(StatisticsBytes& bytes)
        : m_bytes(bytes)
    { }
    void byte(std::uint8_t value) { m_bytes[m_offset++] = value; }
    void int16(std::int16_t value)
    {
        const auto bits = static_cast<std::uint16_t>(value);
        byte(static_cast<std::uint8_t>(bits & 0xFF));
        byte(static_cast<std::uint8_t>(bits >> 8));
    }
    void int32(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            byte(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
        }
    }

private:
    StatisticsBytes& m_bytes;
    std::size_t m_offset = 0;
};

// Reads the fields in order; a field that does not wholly fit in the bytes keeps the value it has.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    { }
    bool whole() const { return m_whole; }

    void read(std::uint8_t& field) { readBits(field, 1); }
    void read(std::int16_t& field) { readBits(field, 2); }
    void read(std::int32_t& field) { readBits(field, 4); }

private:
    template <typename T> void readBits(T& field, std::size_t width)
    {
        if (m_bytes.size() - m_offset < width) {
            m_offset = m_bytes.size();
            m_whole = false;
            return;
        }
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < width; ++k) {
            bits |= static_cast<std::uint32_t>(m_bytes[m_offset++]) << (8 * k);
        }
        field = static_cast<T>(bits);
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
    bool m_whole = true;
};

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
    const Statistics& s = record.statistics;
    out.int16(record.languageCode);
    out.int16(record.gameLengthCode);
    out.int32(s.ComputerGamesWon);
    out.int32(s.PlayerGamesWon);
    out.int32(s.ComputerSkunks);
    out.int32(s.PlayerSkunks);
    for (std::size_t i = 0; i < 12; ++i) {
        out.byte(s.PlayerScoreHistory[i]);
        out.byte(s.ComputerScoreHistory[i]);
    }
    out.byte(record.marathonCode);
    out.int16(record.MarathonLength);
    out.int16(record.PlayerMarathonWins);
    out.int16(record.ComputerMarathonWins);
    for (std::size_t i = 0; i < 12; ++i) {
        out.byte(s.PlayerBestCountHistory[i]);
        out.byte(s.ComputerBestCountHistory[i]);
    }
    return bytes;
}

DecodedStatisticsRecord decodeStatisticsRecord(std::span<const std::uint8_t> bytes)
{
    Reader in(bytes.first(std::min(bytes.size(), kStatisticsRecordSize)));
    // Fields past the end read as 0; the marathon length keeps its least value, which its range
    // check would give a 0 anyway.
    StatisticsRecord record;
    Statistics& s = record.statistics;
    in.read(record.languageCode);
    in.read(record.gameLengthCode);
    in.read(s.ComputerGamesWon);
    in.read(s.PlayerGamesWon);
    in.read(s.ComputerSkunks);
    in.read(s.PlayerSkunks);
    for (std::size_t i = 0; i < 12; ++i) {
        in.read(s.PlayerScoreHistory[i]);
        in.read(s.ComputerScoreHistory[i]);
    }
    in.read(record.marathonCode);
    in.read(record.MarathonLength);
    in.read(record.PlayerMarathonWins);
    in.read(record.ComputerMarathonWins);
    for (std::size_t i = 0; i < 12; ++i) {
        in.read(s.PlayerBestCountHistory[i]);
        in.read(s.ComputerBestCountHistory[i]);
    }
    const int repaired = repairFields(record);
    return DecodedStatisticsRecord {record, repaired, in.whole()};
}

} // namespace corvandel::engine

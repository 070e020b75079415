// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsRecord.h"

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

class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    { }
    std::uint8_t byte() { return m_bytes[m_offset++]; }
    std::int16_t int16()
    {
        const auto low = static_cast<std::uint16_t>(byte());
        const auto high = static_cast<std::uint16_t>(byte());
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    std::int32_t int32()
    {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= static_cast<std::uint32_t>(byte()) << shift;
        }
        return static_cast<std::int32_t>(bits);
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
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

std::optional<DecodedStatisticsRecord> decodeStatisticsRecord(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kStatisticsRecordSize) {
        return std::nullopt;
    }
    Reader in(bytes.first(kStatisticsRecordSize));
    StatisticsRecord record;
    Statistics& s = record.statistics;
    record.languageCode = in.int16();
    record.gameLengthCode = in.int16();
    s.ComputerGamesWon = in.int32();
    s.PlayerGamesWon = in.int32();
    s.ComputerSkunks = in.int32();
    s.PlayerSkunks = in.int32();
    for (std::size_t i = 0; i < 12; ++i) {
        s.PlayerScoreHistory[i] = in.byte();
        s.ComputerScoreHistory[i] = in.byte();
    }
    record.marathonCode = in.byte();
    record.MarathonLength = in.int16();
    record.PlayerMarathonWins = in.int16();
    record.ComputerMarathonWins = in.int16();
    for (std::size_t i = 0; i < 12; ++i) {
        s.PlayerBestCountHistory[i] = in.byte();
        s.ComputerBestCountHistory[i] = in.byte();
    }
    const int repaired = repairFields(record);
    return DecodedStatisticsRecord {record, repaired};
}

} // namespace corvandel::engine

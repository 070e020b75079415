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

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool historyWithin(const std::array<std::uint8_t, 12>& history, int high)
{
    for (const std::uint8_t entry : history) {
        if (entry > high) {
            return false;
        }
    }
    return true;
}

bool isSound(const StatisticsRecord& record)
{
    const Statistics& s = record.statistics;
    return within(s.ComputerGamesWon, 0, kMaximumTotal)
        && within(s.PlayerGamesWon, 0, kMaximumTotal) && within(s.ComputerSkunks, 0, kMaximumTotal)
        && within(s.PlayerSkunks, 0, kMaximumTotal)
        && historyWithin(s.PlayerScoreHistory, kMaximumScore)
        && historyWithin(s.ComputerScoreHistory, kMaximumScore)
        && historyWithin(s.PlayerBestCountHistory, kMaximumBestCount)
        && historyWithin(s.ComputerBestCountHistory, kMaximumBestCount)
        && within(record.MarathonLength, 1, kMaximumMarathonLength)
        && within(record.PlayerMarathonWins, 0, kMaximumMarathonWins)
        && within(record.ComputerMarathonWins, 0, kMaximumMarathonWins);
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

std::optional<StatisticsRecord> decodeStatisticsRecord(std::span<const std::uint8_t> bytes)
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
    if (!isSound(record)) {
        return std::nullopt;
    }
    return record;
}

} // namespace corvandel::engine

// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsRecord.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>

namespace corvandel::engine {
namespace {

// Turns the statistics record into its fixed bytes and back, with one list of fields serving both
// directions. Each public function builds a Writer or a Reader and hands it with a record to
// walkFields, which calls field() in file order. The Writer or Reader keeps the running offset, so
// the order of those calls is the layout. The rule passed with a field tells the Reader which
// values to accept and what replaces the others. The Reader also keeps tallies, which are complete
// only after the walk.
constexpr int kMaximumScore = 121;
constexpr int kMaximumBestCount = 29;
constexpr int kMaximumMarathonLength = 10;
constexpr int kMaximumMarathonWins = 10;

enum class FieldKind
{
    Plain,
    WinCount,
    HistoryEntry // describes one game
};

// A field's range and the value that stands for one missing or out of range.
struct FieldRule
{
    // The bounds are 64 bits wide so that a field of up to 32 bits, signed or unsigned, converts
    // to them unchanged when within() compares.
    std::int64_t low;
    std::int64_t high;
    int fallback;
    FieldKind kind;
};

// Spans the whole 16-bit range, so a code that is present is accepted even when negative; only
// bytes that end too early bring the fallback.
constexpr FieldRule kCode {std::numeric_limits<std::int16_t>::min(),
    std::numeric_limits<std::int16_t>::max(),
    0,
    FieldKind::Plain};
constexpr FieldRule kMarathonCode {0, 255, 0, FieldKind::Plain};
constexpr FieldRule kWinCount {0, kMaximumTotal, 0, FieldKind::WinCount};
// Has the range of a win count but is Plain, so the skunks stay out of the tally behind
// winCountsHeld().
constexpr FieldRule kSkunks {0, kMaximumTotal, 0, FieldKind::Plain};
constexpr FieldRule kScore {0, kMaximumScore, 0, FieldKind::HistoryEntry};
constexpr FieldRule kBestCount {0, kMaximumBestCount, 0, FieldKind::HistoryEntry};
// The fallback is 1 because 0 would lie outside the field's own range.
constexpr FieldRule kMarathonLength {1, kMaximumMarathonLength, 1, FieldKind::Plain};
constexpr FieldRule kMarathonWins {0, kMaximumMarathonWins, 0, FieldKind::Plain};

// Writes each field little-endian, in order.
class Writer
{
public:
    explicit Writer(StatisticsBytes& bytes)
        : m_bytes(bytes)
    { }

    // The rule is taken only to match Reader::field and is not applied: an out-of-range value is
    // written as it stands. The offset is not checked, so the widths walked must not add up to
    // more than the array.
    template <typename T> void field(const T& value, const FieldRule&)
    {
        const auto bits = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<T>>(value));
        // Lowest byte first: a 16-bit 121 (hex 0079) goes out as 79, then 00.
        for (std::size_t k = 0; k < sizeof(T); ++k) {
            m_bytes[m_offset++] = static_cast<std::uint8_t>((bits >> (8 * k)) & 0xFF);
        }
    }

private:
    StatisticsBytes& m_bytes;
    std::size_t m_offset = 0;
};

// Reads each field little-endian, in order, from the first bytes that hold it within its range:
// `first`, else `second` (for a history entry only when its histories may serve), else the
// field's fallback. Counts the fields that `first` holds out of range, and the win counts it holds
// within.
class Reader
{
public:
    Reader(std::span<const std::uint8_t> first,
        std::span<const std::uint8_t> second,
        OtherHistories histories)
        : m_first(first.first(std::min(first.size(), kStatisticsRecordSize)))
        , m_second(second.first(std::min(second.size(), kStatisticsRecordSize)))
        , m_secondHistories(histories == OtherHistories::Usable)
    { }
    bool whole() const { return m_whole; }
    int repaired() const { return m_repaired; }
    int winCountsHeld() const { return m_winCountsHeld; }

    template <typename T> void field(T& value, const FieldRule& rule)
    {
        const std::size_t at = m_offset;
        // Moves on before any return, so a missing or refused field still leaves the next one at
        // its right place.
        m_offset += sizeof(T);
        const std::optional<T> first = read<T>(m_first, at);
        if (!first) {
            m_whole = false;
        } else if (within(*first, rule)) {
            value = *first;
            m_winCountsHeld += rule.kind == FieldKind::WinCount ? 1 : 0;
            return;
        } else {
            ++m_repaired;
        }
        // With a score of 200 in the first bytes and 98 in the second, the result is 98 when the
        // histories are usable and 0 when not; either way the field counts as repaired.
        if (rule.kind == FieldKind::HistoryEntry && !m_secondHistories) {
            value = static_cast<T>(rule.fallback);
            return;
        }
        const std::optional<T> second = read<T>(m_second, at);
        value = second && within(*second, rule) ? *second : static_cast<T>(rule.fallback);
    }

private:
    template <typename T>
    static std::optional<T> read(std::span<const std::uint8_t> bytes, std::size_t at)
    {
        // A field cut in half counts as missing: with 3 bytes, the two-byte code at offset 2 would
        // need 4.
        if (bytes.size() < at + sizeof(T)) {
            return std::nullopt;
        }
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < sizeof(T); ++k) {
            bits |= static_cast<std::uint32_t>(bytes[at + k]) << (8 * k);
        }
        return static_cast<T>(bits);
    }
    template <typename T> static bool within(T value, const FieldRule& rule)
    {
        return value >= rule.low && value <= rule.high;
    }

    std::span<const std::uint8_t> m_first;
    std::span<const std::uint8_t> m_second;
    bool m_secondHistories;
    std::size_t m_offset = 0;
    bool m_whole = true;
    int m_repaired = 0;
    int m_winCountsHeld = 0;
};

// The layout: every field in file order, at its width and with its rule, handed to a Writer or a
// Reader.
template <typename Record, typename Fields> void walkFields(Record& record, Fields& fields)
{
    auto& s = record.statistics;
    fields.field(record.languageCode, kCode);
    fields.field(record.gameLengthCode, kCode);
    fields.field(s.ComputerGamesWon, kWinCount);
    fields.field(s.PlayerGamesWon, kWinCount);
    fields.field(s.ComputerSkunks, kSkunks);
    fields.field(s.PlayerSkunks, kSkunks);
    // Here the player comes before the computer, while the totals above go the other way; changing
    // either order would swap the sides in files already written.
    for (std::size_t i = 0; i < 12; ++i) {
        fields.field(s.PlayerScoreHistory[i], kScore);
        fields.field(s.ComputerScoreHistory[i], kScore);
    }
    fields.field(record.marathonCode, kMarathonCode);
    fields.field(record.MarathonLength, kMarathonLength);
    fields.field(record.PlayerMarathonWins, kMarathonWins);
    fields.field(record.ComputerMarathonWins, kMarathonWins);
    for (std::size_t i = 0; i < 12; ++i) {
        fields.field(s.PlayerBestCountHistory[i], kBestCount);
        fields.field(s.ComputerBestCountHistory[i], kBestCount);
    }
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
    StatisticsRecord record;
    // With no second bytes, a refused or missing field can only take its fallback.
    Reader in(bytes, {}, OtherHistories::Unusable);
    walkFields(record, in);
    return DecodedStatisticsRecord {record, in.repaired(), in.whole()};
}

int winCountsHeld(std::span<const std::uint8_t> bytes)
{
    StatisticsRecord record;
    Reader in(bytes, {}, OtherHistories::Unusable);
    walkFields(record, in);
    return in.winCountsHeld();
}

// Example: when the first bytes hold just 4, both codes come from them and the totals from the
// second bytes, while the histories read 0 if they are Unusable.
StatisticsRecord combineStatisticsRecords(std::span<const std::uint8_t> first,
    std::span<const std::uint8_t> second,
    OtherHistories histories)
{
    StatisticsRecord record;
    Reader in(first, second, histories);
    walkFields(record, in);
    return record;
}

} // namespace corvandel::engine

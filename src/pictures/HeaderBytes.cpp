// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/HeaderBytes.h"

#include <algorithm>
#include <cstring>

namespace corvandel::pictures {

// Serves single bytes of a picture through a window that moves on demand: `at` answers from it and
// calls `fill` for an index outside it. A negative length counts as 0, and the window takes at
// least 1 byte but no more than a non-empty file holds.
HeaderBytes::HeaderBytes(std::int64_t length, ReadAt readAt, std::size_t windowSize)
    : m_length(std::max<std::int64_t>(length, 0))
    , m_readAt(std::move(readAt))
    , m_window(static_cast<std::size_t>(std::clamp<std::int64_t>(
          m_length, 1, static_cast<std::int64_t>(std::max<std::size_t>(windowSize, 1)))))
{ }

// The reader captures the span, not a copy of its bytes, so that memory must outlive this object.
HeaderBytes::HeaderBytes(std::span<const std::byte> bytes, std::size_t windowSize)
    : HeaderBytes(
        static_cast<std::int64_t>(bytes.size()),
        [bytes](std::int64_t offset, std::span<std::byte> into) -> std::optional<std::size_t> {
            const auto start = static_cast<std::size_t>(offset);
            if (start >= bytes.size()) {
                return std::size_t {0};
            }
            const std::size_t count = std::min(into.size(), bytes.size() - start);
            std::memcpy(into.data(), bytes.data() + start, count);
            return count;
        },
        windowSize)
{ }

std::optional<std::uint8_t> HeaderBytes::at(std::int64_t index)
{
    if (index < 0 || index > m_length) {
        return std::nullopt;
    }
    if (index == m_length) {
        return std::uint8_t {0};
    }
    const bool inWindow =
        index >= m_windowStart && index < m_windowStart + static_cast<std::int64_t>(m_windowFilled);
    if (!inWindow && !fill(index)) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(m_window[static_cast<std::size_t>(index - m_windowStart)]);
}

bool HeaderBytes::fill(std::int64_t from)
{
    // Asks for no byte past the end: with 70000 bytes, a 65536-byte window and `from` 65536, it
    // wants 4464.
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(m_window.size()), m_length - from));
    const std::optional<std::size_t> got = m_readAt(from, std::span(m_window).first(wanted));
    // `at` asks only for bytes below the length, so getting none is a failure too.
    if (!got || *got == 0 || *got > wanted) {
        m_readFailed = true;
        m_windowFilled = 0;
        return false;
    }
    m_windowStart = from;
    m_windowFilled = *got;
    return true;
}

} // namespace corvandel::pictures

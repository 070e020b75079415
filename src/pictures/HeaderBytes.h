// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of a picture file as the header reader sees them: read on demand, one window at a
// time, never past the file's end. The byte just after the last one reads as 0, so a field that
// ends one byte past the end still reads; every byte further on is past the end.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace corvandel::pictures {

class HeaderBytes
{
public:
    // Copies the bytes from `offset` on into `into`, as many as there are; returns how many it
    // copied, or nothing when the read failed.
    using ReadAt =
        std::function<std::optional<std::size_t>(std::int64_t offset, std::span<std::byte> into)>;

    static constexpr std::size_t kDefaultWindow = 64 * 1024;

    HeaderBytes(std::int64_t length, ReadAt readAt, std::size_t windowSize = kDefaultWindow);
    // Bytes already in memory.
    explicit HeaderBytes(std::span<const std::byte> bytes, std::size_t windowSize = kDefaultWindow);
    HeaderBytes(const HeaderBytes&) = delete;
    HeaderBytes& operator=(const HeaderBytes&) = delete;

    [[nodiscard]] std::int64_t length() const { return m_length; }
    // Byte `index`; nothing past the end or when reading failed (then `readFailed` tells).
    [[nodiscard]] std::optional<std::uint8_t> at(std::int64_t index);
    [[nodiscard]] bool readFailed() const { return m_readFailed; }

private:
    bool fill(std::int64_t from);

    std::int64_t m_length;
    ReadAt m_readAt;
    std::vector<std::byte> m_window;
    std::int64_t m_windowStart = 0;
    std::size_t m_windowFilled = 0;
    bool m_readFailed = false;
};

} // namespace corvandel::pictures

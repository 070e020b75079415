// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cuts the bytes that arrive on one connection into request heads. It holds only the part of a
// head still coming (and requests sent ahead of their turn), never more than the head limit past
// the start of a head, and gives its storage back once it holds nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvandel::lobbyserver {

class RequestFramer
{
public:
    enum class Step
    {
        Head, // a whole head was taken out
        More, // no whole head yet
        TooLarge, // the head runs past the limit; the connection cannot go on
    };

    explicit RequestFramer(std::size_t maxHeadBytes)
        : m_maxHeadBytes(maxHeadBytes)
    { }

    // The bytes held, waiting for the rest of their head or their turn.
    [[nodiscard]] std::size_t buffered() const { return m_bytes.size(); }
    // The memory they take.
    [[nodiscard]] std::size_t held() const { return m_bytes.capacity(); }

    // Whether next() would answer More: no whole head is held, and the limit is not reached.
    [[nodiscard]] bool needsMore();

    void append(std::string_view bytes);
    // Takes the next whole head out into `head` (its lines without the blank line after them).
    [[nodiscard]] Step next(std::string& head);
    // Drops everything held.
    void discard();

private:
    // Where the first head held ends, npos when it has not come whole yet.
    [[nodiscard]] std::size_t headEnd();

    std::size_t m_maxHeadBytes;
    std::string m_bytes;
    // How far the held bytes are known to hold no end of a head.
    std::size_t m_searched = 0;
};

} // namespace corvandel::lobbyserver

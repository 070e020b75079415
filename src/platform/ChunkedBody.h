// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The body of a chunked HTTP reply, undone as its bytes come: the pieces of data are handed out
// where they lie, and only a chunk's size line or a trailer line, each bounded, is kept.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvandel::platform {

class ChunkedBody
{
public:
    // The longest chunk size line, with its extensions.
    static constexpr std::size_t kMaxSizeLineBytes = 4096;
    // The most bytes of trailer lines after the last chunk.
    static constexpr std::size_t kMaxTrailerBytes = 64 * 1024;

    // Reads from `bytes` up to the end of the next piece of data, and gives how many bytes it
    // used; `data` is that piece, or empty when the bytes held only the chunks' framing. Bytes
    // past the body's end are left.
    [[nodiscard]] std::size_t take(std::string_view bytes, std::string_view& data);

    // The last chunk and its trailer lines have come.
    [[nodiscard]] bool done() const { return m_stage == Stage::Done; }
    // The bytes are no chunked body.
    [[nodiscard]] bool broken() const { return m_stage == Stage::Broken; }

private:
    enum class Stage
    {
        SizeLine,
        Data,
        DataEnd,
        Trailer,
        Done,
        Broken,
    };

    std::size_t takeLine(std::string_view bytes);
    void lineRead();
    void readSizeLine();

    Stage m_stage = Stage::SizeLine;
    // The line so far, without its line end.
    std::string m_line;
    // In Data the chunk's bytes still to come; in DataEnd the bytes of its line end seen.
    std::int64_t m_left = 0;
    std::size_t m_trailerBytes = 0;
};

} // namespace corvandel::platform

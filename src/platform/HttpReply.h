// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reply to an HTTP/1.1 request, read as its bytes come over a connection that closes after it:
// its head, bounded in size, then its body, undone from its chunks or cut at its announced
// length. Whatever a server sends, the reader keeps no more than one head and one chunk line.

#include "common/Result.h"
#include "platform/ChunkedBody.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvandel::platform {

struct ReplyHead
{
    int status = 0;
    // The words after the status ("Not Found"), as sent.
    std::string reason;
    std::string contentType;
    // Where a redirect sends the request, as sent.
    std::string location;
    // The body's announced length; -1 when the head gives none.
    std::int64_t contentLength = -1;
    // The body comes in chunks.
    bool chunked = false;
    // The codings the body is compressed in ("gzip"); empty for a plain body.
    std::string compression;
    // The head's bytes, with the blank line that ends it.
    std::size_t size = 0;
};

// The longest head read; a server that sends more gets no answer read.
inline constexpr std::size_t kMaxReplyHeadBytes = 64 * 1024;

// The head at the start of `received`: none while its blank line has not come, an error when
// the bytes are no head this reader takes (a bad status or header line, a folded line, a bad
// length or two different ones, a head too long).
[[nodiscard]] std::optional<common::Result<ReplyHead>> readReplyHead(std::string_view received);

class ReplyReader
{
public:
    enum class Stage
    {
        Head, // the head has not come whole
        Body, // the head is read; the body's end has not come
        Done, // the body came whole
        CutShort, // the connection closed before the body's end
        Failed, // the bytes are no reply this reader takes, or the connection closed in the head
    };

    // Reads from `bytes` up to the end of the head or of the next piece of the body, and gives
    // how many bytes it used; `body` is the piece of the body among them, if any. Bytes past the
    // body's end are left; so are all once the reply is done or failed. A head of an interim
    // reply (1xx) is read and dropped: the reply that follows counts, and all the heads together
    // are bounded as one. A 204 or 304 reply has no body.
    [[nodiscard]] std::size_t take(std::string_view bytes, std::string_view& body);
    // The connection closed: a body with neither a length nor chunks ends here.
    void closed();

    [[nodiscard]] Stage stage() const { return m_stage; }
    // Once the stage is past Head.
    [[nodiscard]] const ReplyHead& head() const { return m_head; }
    // Why the reply failed.
    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    enum class Framing
    {
        Length,
        Chunks,
        UntilClose,
    };

    std::size_t takeHead(std::string_view bytes);
    std::size_t takeBody(std::string_view bytes, std::string_view& body);
    void fail(std::string error);

    Stage m_stage = Stage::Head;
    std::string m_headBytes;
    // The bytes of the interim replies read so far.
    std::size_t m_interimBytes = 0;
    ReplyHead m_head;
    Framing m_framing = Framing::UntilClose;
    std::int64_t m_left = 0;
    ChunkedBody m_chunks;
    std::string m_error;
};

} // namespace corvandel::platform

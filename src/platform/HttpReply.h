// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reply to a plain HTTP/1.0 request, read from the bytes its connection brought: its head, and
// its body as it stands. This reader undoes neither chunks nor compression, so a reply that uses
// either is refused rather than read as text.

#include "common/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvandel::platform {

struct ReplyHead
{
    int status = 0;
    std::string contentType;
    // The body's announced length; -1 when the head gives none and the close ends the body.
    std::int64_t contentLength = -1;
    // The body comes in chunks or compressed.
    bool encoded = false;
    // The head's bytes, with the blank line that ends it.
    std::size_t size = 0;
};

// The longest head read; a server that sends more gets no answer read.
inline constexpr std::size_t kMaxReplyHeadBytes = 64 * 1024;

// The head at the start of `received`: none while its blank line has not come, an error when
// the bytes are no head this reader takes (a bad status or header line, a folded line, a bad
// length or two different ones, a head too long).
[[nodiscard]] std::optional<common::Result<ReplyHead>> readReplyHead(std::string_view received);

struct PlainReply
{
    ReplyHead head;
    std::string body;
};

// The whole reply, once its connection closed. A success's body must be plain and whole: an
// encoded body, one shorter than announced or one over `maxBodyBytes` is an error, and bytes past
// the announced length are left. Any other status comes with no body: it is not read.
[[nodiscard]] common::Result<PlainReply> readPlainReply(
    std::string_view received, std::int64_t maxBodyBytes);

} // namespace corvandel::platform

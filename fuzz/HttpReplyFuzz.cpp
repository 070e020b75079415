// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of every web reply, under libFuzzer: any bytes must read without a crash, and read
// the same whether they come whole, a byte at a time or in pieces of another size; a head read
// must lie within the bytes and end in its blank line, and a body never holds more than came.

#include "platform/HttpReply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using corvandel::platform::ReplyHead;
using corvandel::platform::ReplyReader;

struct Read
{
    ReplyReader::Stage stageBeforeTheClose;
    ReplyReader::Stage stage;
    ReplyHead head;
    std::string body;
    std::string error;
};

Read readInPieces(std::string_view received, std::size_t step)
{
    ReplyReader reader;
    Read read {};
    std::size_t offset = 0;
    while (offset < received.size()
        && (reader.stage() == ReplyReader::Stage::Head
            || reader.stage() == ReplyReader::Stage::Body)) {
        std::string_view body;
        const std::size_t used = reader.take(received.substr(offset, step), body);
        // A reader that takes nothing while it still reads would hold its caller for ever.
        if (used == 0
            && (reader.stage() == ReplyReader::Stage::Head
                || reader.stage() == ReplyReader::Stage::Body)) {
            std::abort();
        }
        offset += used;
        read.body += body;
    }
    read.stageBeforeTheClose = reader.stage();
    reader.closed();
    read.stage = reader.stage();
    if (read.stage != ReplyReader::Stage::Failed && read.stage != ReplyReader::Stage::Head) {
        read.head = reader.head();
    }
    read.error = reader.error();
    return read;
}

bool sameRead(const Read& a, const Read& b)
{
    return a.stageBeforeTheClose == b.stageBeforeTheClose && a.stage == b.stage
        && a.head.status == b.head.status && a.head.contentLength == b.head.contentLength
        && a.head.chunked == b.head.chunked && a.head.compression == b.head.compression
        && a.head.location == b.head.location && a.body == b.body && a.error == b.error;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvandel::platform;
    const std::string_view received(
        reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
    const auto head = readReplyHead(received);
    if (head && *head) {
        const ReplyHead& read = head->value();
        if (read.size > received.size() || read.size > kMaxReplyHeadBytes
            || received.substr(read.size - 4, 4) != "\r\n\r\n" || read.status < 100
            || read.status > 999 || read.contentLength < -1) {
            std::abort();
        }
    }
    const Read whole = readInPieces(received, received.size() + 1);
    if (whole.body.size() > received.size()
        || (whole.stage == ReplyReader::Stage::Failed) == whole.error.empty()) {
        std::abort();
    }
    for (const std::size_t step : {std::size_t {1}, size % 13 + 2}) {
        if (!sameRead(whole, readInPieces(received, step))) {
            std::abort();
        }
    }
    return 0;
}

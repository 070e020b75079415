// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of replies to the page fetch from a local address, under libFuzzer: any bytes must
// read without a crash; a head read must lie within the bytes and end in its blank line, and a
// body given must be plain, within the cap and the bytes after the head.

#include "platform/HttpReply.h"
#include "platform/HttpStatus.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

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
    // A cap small enough for the fuzzer to pass it now and then.
    constexpr std::int64_t kCap = 64;
    const auto reply = readPlainReply(received, kCap);
    if (reply) {
        const PlainReply& plain = reply.value();
        if (!head || !*head || !(plain.head.status == head->value().status)) {
            std::abort();
        }
        if (isSuccessStatus(plain.head.status)
            && (plain.head.encoded || std::int64_t(plain.body.size()) > kCap
                || received.substr(plain.head.size, plain.body.size()) != plain.body)) {
            std::abort();
        }
        if (!isSuccessStatus(plain.head.status) && !plain.body.empty()) {
            std::abort();
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpReply.h"

#include "platform/HttpStatus.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace corvandel::platform {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x))
            == std::tolower(static_cast<unsigned char>(y));
    });
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A line with a stray line break or another control byte (a tab aside) could be read as two
// lines by one reader and as one by another.
bool hasControlBytes(std::string_view line)
{
    return std::ranges::any_of(line, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

// "HTTP/1.x 200 OK": the status, or none.
std::optional<int> statusOf(std::string_view line)
{
    if (line.size() < 12 || hasControlBytes(line) || line.substr(0, 7) != "HTTP/1."
        || !isDigits(line.substr(7, 1)) || line[8] != ' ' || !isDigits(line.substr(9, 3))
        || (line.size() > 12 && line[12] != ' ')) {
        return std::nullopt;
    }
    const int status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
    if (status < 100) {
        return std::nullopt;
    }
    return status;
}

// Reads one header line into `head`; false when it is none this reader takes.
bool readHeaderLine(std::string_view line, ReplyHead& head)
{
    const auto colon = line.find(':');
    // A line that starts with a blank folds onto the one before: an old form no server needs.
    if (colon == std::string_view::npos || colon == 0 || line.front() == ' ' || line.front() == '\t'
        || hasControlBytes(line)) {
        return false;
    }
    const std::string_view name = line.substr(0, colon);
    if (name.find_first_of(" \t") != std::string_view::npos) {
        return false;
    }
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (equalsIgnoringCase(name, "Content-Length")) {
        std::int64_t length = 0;
        // Eighteen digits at most, so that no length overflows.
        if (!isDigits(value) || value.size() > 18) {
            return false;
        }
        std::from_chars(value.data(), value.data() + value.size(), length);
        if (head.contentLength >= 0 && head.contentLength != length) {
            return false;
        }
        head.contentLength = length;
    } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
        head.encoded = true;
    } else if (equalsIgnoringCase(name, "Content-Encoding")) {
        head.encoded = head.encoded || !(value.empty() || equalsIgnoringCase(value, "identity"));
    } else if (equalsIgnoringCase(name, "Content-Type")) {
        head.contentType = value;
    }
    return true;
}

} // namespace

std::optional<common::Result<ReplyHead>> readReplyHead(std::string_view received)
{
    const auto end = received.find("\r\n\r\n");
    if (end == std::string_view::npos) {
        if (received.size() > kMaxReplyHeadBytes) {
            return common::Result<ReplyHead>(common::failure("reply head too long"));
        }
        return std::nullopt;
    }
    if (end + 4 > kMaxReplyHeadBytes) {
        return common::Result<ReplyHead>(common::failure("reply head too long"));
    }
    ReplyHead head;
    head.size = end + 4;
    std::string_view lines = received.substr(0, end + kLineEnd.size());
    const auto statusLineEnd = lines.find(kLineEnd);
    const auto status = statusOf(lines.substr(0, statusLineEnd));
    if (!status) {
        return common::Result<ReplyHead>(common::failure("bad reply status line"));
    }
    head.status = *status;
    lines.remove_prefix(statusLineEnd + kLineEnd.size());
    while (!lines.empty()) {
        const auto lineEnd = lines.find(kLineEnd);
        if (!readHeaderLine(lines.substr(0, lineEnd), head)) {
            return common::Result<ReplyHead>(common::failure("bad reply header line"));
        }
        lines.remove_prefix(lineEnd + kLineEnd.size());
    }
    return common::Result<ReplyHead>(std::move(head));
}

common::Result<PlainReply> readPlainReply(std::string_view received, std::int64_t maxBodyBytes)
{
    const auto head = readReplyHead(received);
    if (!head) {
        return common::failure("page not read (no whole reply head)");
    }
    if (!*head) {
        return common::failure("page not read (" + head->error() + ")");
    }
    PlainReply reply {head->value(), {}};
    if (!isSuccessStatus(reply.head.status)) {
        return reply;
    }
    if (reply.head.encoded) {
        return common::failure("page not read (chunked or compressed)");
    }
    std::string_view body = received.substr(reply.head.size);
    if (reply.head.contentLength >= 0) {
        if (std::int64_t(body.size()) < reply.head.contentLength) {
            return common::failure("page cut short");
        }
        body = body.substr(0, std::size_t(reply.head.contentLength));
    }
    if (std::int64_t(body.size()) > maxBodyBytes) {
        return common::failure("page too large");
    }
    reply.body = body;
    return reply;
}

} // namespace corvandel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpReply.h"

#include "platform/HttpLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace corvandel::platform {
namespace {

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

// Each coding of a list ("gzip, chunked"): chunked last frames the body, any other but identity
// compresses it.
void readCodings(std::string_view list, bool transfer, ReplyHead& head)
{
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view coding = trimmed(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (transfer && list.empty() && equalsIgnoringCase(coding, "chunked")) {
            head.chunked = true;
        } else if (!coding.empty() && !equalsIgnoringCase(coding, "identity")) {
            head.compression += (head.compression.empty() ? "" : ", ") + std::string(coding);
        }
    }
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
        readCodings(value, true, head);
    } else if (equalsIgnoringCase(name, "Content-Encoding")) {
        readCodings(value, false, head);
    } else if (equalsIgnoringCase(name, "Content-Type")) {
        head.contentType = value;
    } else if (equalsIgnoringCase(name, "Location")) {
        head.location = value;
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
    std::string_view lines = received.substr(0, end + kHttpLineEnd.size());
    const auto statusLineEnd = lines.find(kHttpLineEnd);
    const auto status = statusOf(lines.substr(0, statusLineEnd));
    if (!status) {
        return common::Result<ReplyHead>(common::failure("bad reply status line"));
    }
    head.status = *status;
    head.reason =
        trimmed(lines.substr(0, statusLineEnd).substr(std::min<std::size_t>(statusLineEnd, 12)));
    lines.remove_prefix(statusLineEnd + kHttpLineEnd.size());
    while (!lines.empty()) {
        const auto lineEnd = lines.find(kHttpLineEnd);
        if (!readHeaderLine(lines.substr(0, lineEnd), head)) {
            return common::Result<ReplyHead>(common::failure("bad reply header line"));
        }
        lines.remove_prefix(lineEnd + kHttpLineEnd.size());
    }
    return common::Result<ReplyHead>(std::move(head));
}

std::size_t ReplyReader::take(std::string_view bytes, std::string_view& body)
{
    body = {};
    switch (m_stage) {
    case Stage::Head:
        return takeHead(bytes);
    case Stage::Body:
        return takeBody(bytes, body);
    case Stage::Done:
    case Stage::CutShort:
    case Stage::Failed:
        return 0;
    }
    return 0;
}

void ReplyReader::closed()
{
    if (m_stage == Stage::Head) {
        fail(m_headBytes.empty() ? "no reply" : "no whole reply head");
    } else if (m_stage == Stage::Body) {
        m_stage = m_framing == Framing::UntilClose ? Stage::Done : Stage::CutShort;
    }
}

std::size_t ReplyReader::takeHead(std::string_view bytes)
{
    // Interim replies count against the same bound as the head that follows them, so that a
    // stream of them ends as soon as an endless head would.
    const std::size_t before = m_headBytes.size();
    const std::string_view offered = bytes.substr(0, kMaxReplyHeadBytes - m_interimBytes - before);
    // Only up to the first blank line is copied, so that many small heads cost no more than one.
    const std::size_t blank = offered.find("\r\n\r\n");
    m_headBytes.append(offered.substr(0, blank == std::string_view::npos ? blank : blank + 4));
    // The blank line may straddle the bytes that came before.
    const std::size_t from = before < 3 ? 0 : before - 3;
    const std::size_t end = m_headBytes.find("\r\n\r\n", from);
    if (end != std::string::npos) {
        m_headBytes.resize(end + 4);
    }
    // A line ended by a line feed alone is no line of this reader: say so now, rather than
    // wait for a blank line that never comes.
    for (std::size_t at = m_headBytes.find('\n', before); at != std::string::npos;
         at = m_headBytes.find('\n', at + 1)) {
        if (at == 0 || m_headBytes[at - 1] != '\r') {
            fail("bare line feed in the reply head");
            return m_headBytes.size() - before;
        }
    }
    if (end == std::string::npos) {
        if (m_interimBytes + m_headBytes.size() >= kMaxReplyHeadBytes) {
            fail("reply head too long");
        }
        return m_headBytes.size() - before;
    }
    const std::size_t used = m_headBytes.size() - before;
    const auto head = readReplyHead(m_headBytes);
    m_headBytes.clear();
    if (!*head) {
        fail(head->error());
        return used;
    }
    m_head = head->value();
    // An interim reply ("103 Early Hints") comes before the one that counts.
    if (m_head.status < 200 && m_head.status != 101) {
        m_interimBytes += m_head.size;
        m_head = {};
        return used;
    }
    m_stage = Stage::Body;
    if (m_head.status == 204 || m_head.status == 304) {
        // These never have a body, whatever the head announces.
        m_stage = Stage::Done;
    } else if (m_head.chunked) {
        m_framing = Framing::Chunks;
    } else if (m_head.contentLength >= 0) {
        m_framing = Framing::Length;
        m_left = m_head.contentLength;
        if (m_left == 0) {
            m_stage = Stage::Done;
        }
    }
    return used;
}

std::size_t ReplyReader::takeBody(std::string_view bytes, std::string_view& body)
{
    switch (m_framing) {
    case Framing::Length:
        body = takeCounted(bytes, m_left);
        if (m_left == 0) {
            m_stage = Stage::Done;
        }
        return body.size();
    case Framing::Chunks: {
        const std::size_t used = m_chunks.take(bytes, body);
        if (m_chunks.broken()) {
            fail("bad chunk");
        } else if (m_chunks.done()) {
            m_stage = Stage::Done;
        }
        return used;
    }
    case Framing::UntilClose:
        body = bytes;
        return bytes.size();
    }
    return 0;
}

void ReplyReader::fail(std::string error)
{
    m_stage = Stage::Failed;
    m_error = std::move(error);
}

} // namespace corvandel::platform

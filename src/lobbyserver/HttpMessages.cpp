// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/HttpMessages.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace corvandel::lobbyserver {
namespace {

// Turns the text of a request head into a verdict the server can act on, and builds the bytes of
// its replies. Reading splits the head into lines, checks the request line, then goes through the
// header fields; the first check that fails decides the error status. Nothing here keeps state or
// touches a socket.
std::string lowered(std::string_view text)
{
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    return lower;
}

// The result is a view into the caller's text, valid only as long as that text.
std::string_view trimmedSpaces(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

// An error never keeps the connection alive, since the framing after a bad head can't be relied
// on.
RequestHead refused(int status)
{
    return RequestHead {status, std::string(), false};
}

} // namespace

RequestHead readRequestHead(std::string_view head)
{
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        const std::size_t end = head.find("\r\n");
        // Without a further line break `end` is npos, and substr takes all that is left as the
        // last line.
        lines.push_back(head.substr(0, end));
        head = end == std::string_view::npos ? std::string_view() : head.substr(end + 2);
    }
    // A lone carriage return or line feed would split the head differently for other readers.
    if (lines.empty() || std::any_of(lines.begin(), lines.end(), [](std::string_view line) {
            return line.find_first_of("\r\n") != std::string_view::npos;
        })) {
        return refused(400);
    }
    const std::string_view requestLine = lines.front();
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t lastSpace = requestLine.rfind(' ');
    // One space gives the same position from both searches, so "GET /a" is refused for having no
    // version.
    if (firstSpace == std::string_view::npos || lastSpace == firstSpace) {
        return refused(400);
    }
    const std::string_view method = requestLine.substr(0, firstSpace);
    // Everything between the outer spaces is the target, so "GET /a b HTTP/1.1" yields "/a b",
    // which the check for spaces below refuses.
    const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if ((version != "HTTP/1.1" && version != "HTTP/1.0") || target.empty()
        || std::any_of(target.begin(), target.end(), [](unsigned char c) {
               return c <= 0x20U || c == 0x7FU;
           })) {
        return refused(400);
    }
    // HTTP/1.1 connections persist by default, 1.0 ones only on request.
    bool keepAlive = version == "HTTP/1.1";
    bool carriesBody = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos) {
            return refused(400);
        }
        // Trimming and lowering the name lets "Content-Length :" count as the same field, so a
        // body can't slip by on spelling.
        const std::string name = lowered(trimmedSpaces(lines[i].substr(0, colon)));
        const std::string value = lowered(trimmedSpaces(lines[i].substr(colon + 1)));
        if (name == "connection") {
            // On 1.0, "keep-alive" turns it on and other values leave it off; on 1.1 only "close"
            // turns it off.
            keepAlive = value == "keep-alive" || (keepAlive && value != "close");
        } else if (name == "transfer-encoding" || (name == "content-length" && value != "0")) {
            // The length is compared as text: "0" passes, while "00" counts as a body.
            carriesBody = true;
        }
    }
    if (carriesBody) {
        // A lobby request has no body; not reading one keeps the connection's framing safe.
        return refused(400);
    }
    // Tested after the body, so a POST with a body gets 400 and one without gets 405. The match is
    // case-sensitive.
    if (method != "GET") {
        return refused(405);
    }
    // The target is copied because the views end with the caller's head.
    return RequestHead {0, std::string(target), keepAlive};
}

std::string replyBytes(const ScriptReply& reply, bool keepAlive)
{
    std::string bytes =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
    bytes += "Content-Type: text/html; charset=utf-8\r\n";
    // The length counts bytes, not characters, and tells a caller on a kept connection where this
    // reply ends.
    bytes += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    bytes += "Cache-Control: no-store\r\n";
    bytes += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    bytes += reply.body;
    return bytes;
}

ScriptReply errorReply(int status)
{
    return {status, std::string("<html><body><p>") + reasonPhrase(status) + "</p></body></html>\n"};
}

} // namespace corvandel::lobbyserver

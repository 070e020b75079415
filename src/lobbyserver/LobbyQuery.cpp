// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyQuery.h"

#include "common/Utf8.h"

namespace corvandel::lobbyserver {
namespace {

// Turns the raw text after a request's "?" into key and value fields that can be looked up by
// name. Parsing splits the text at "&" and then at the first "=" of each piece, and only then
// decodes both halves, so an escaped "%26" or "%3D" stays part of its value. One half that cannot
// be decoded rejects the whole query.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> decodeComponent(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: a "%4" at its end is refused, while "%41" has
            // 0 + 2 < 3 and yields 4 * 16 + 1 = 65, an "A".
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += c;
        }
    }
    // Checked only after decoding, since one character may be spread over several escapes, as in
    // "%C3%A9".
    if (!common::isUtf8(decoded)) {
        return std::nullopt;
    }
    return decoded;
}

} // namespace

std::optional<LobbyQuery> LobbyQuery::parse(std::string_view query)
{
    LobbyQuery parsed;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        auto key = decodeComponent(pair.substr(0, equals));
        // A piece without "=" becomes a key with an empty value, and "a=b=c" gives "a" the value
        // "b=c".
        auto value = decodeComponent(
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!key || !value) {
            return std::nullopt;
        }
        parsed.m_fields.push_back(QueryField {std::move(*key), std::move(*value)});
    }
    return parsed;
}

std::optional<std::string> LobbyQuery::value(std::string_view key) const
{
    for (const QueryField& field : m_fields) {
        if (field.key == key) {
            return field.value;
        }
    }
    return std::nullopt;
}

} // namespace corvandel::lobbyserver

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ChunkedBody.h"

#include "platform/HttpLine.h"

#include <algorithm>

namespace corvandel::platform {
namespace {

// Fifteen hexadecimal digits at most, so that no size overflows.
constexpr std::size_t kMaxSizeDigits = 15;

int hexValue(char c)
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

} // namespace

std::size_t ChunkedBody::take(std::string_view bytes, std::string_view& data)
{
    data = {};
    switch (m_stage) {
    case Stage::SizeLine:
    case Stage::Trailer:
        return takeLine(bytes);
    case Stage::Data: {
        const auto size = static_cast<std::size_t>(
            std::min<std::int64_t>(m_left, static_cast<std::int64_t>(bytes.size())));
        data = bytes.substr(0, size);
        m_left -= static_cast<std::int64_t>(size);
        if (m_left == 0) {
            m_stage = Stage::DataEnd;
        }
        return size;
    }
    case Stage::DataEnd: {
        std::size_t used = 0;
        while (used < bytes.size() && m_left < 2) {
            if (bytes[used] != kHttpLineEnd[static_cast<std::size_t>(m_left)]) {
                m_stage = Stage::Broken;
                return used;
            }
            ++used;
            ++m_left;
        }
        if (m_left == 2) {
            m_stage = Stage::SizeLine;
        }
        return used;
    }
    case Stage::Done:
    case Stage::Broken:
        return 0;
    }
    return 0;
}

std::size_t ChunkedBody::takeLine(std::string_view bytes)
{
    const std::size_t end = bytes.find('\n');
    const std::size_t used = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::size_t bound = m_stage == Stage::SizeLine ? kMaxSizeLineBytes : kMaxTrailerBytes;
    const std::size_t lineBytes = m_line.size() + used;
    if (lineBytes > bound || (m_stage == Stage::Trailer && m_trailerBytes + lineBytes > bound)) {
        m_stage = Stage::Broken;
        return used;
    }
    m_line.append(bytes.substr(0, used));
    if (end != std::string_view::npos) {
        lineRead();
    }
    return used;
}

void ChunkedBody::lineRead()
{
    // Every line ends in CR LF.
    if (m_line.size() < 2 || m_line[m_line.size() - 2] != '\r') {
        m_stage = Stage::Broken;
        return;
    }
    m_line.resize(m_line.size() - 2);
    if (hasControlBytes(m_line)) {
        m_stage = Stage::Broken;
    } else if (m_stage == Stage::SizeLine) {
        readSizeLine();
    } else if (m_line.empty()) {
        m_stage = Stage::Done;
    } else {
        m_trailerBytes += m_line.size() + kHttpLineEnd.size();
    }
    m_line.clear();
}

void ChunkedBody::readSizeLine()
{
    const std::string_view line = m_line;
    std::size_t digits = 0;
    while (digits < line.size() && hexValue(line[digits]) >= 0) {
        ++digits;
    }
    const std::string_view size = line.substr(0, digits);
    const std::string_view significant =
        size.substr(std::min(size.find_first_not_of('0'), size.size()));
    // After the size, blanks and extensions only: ";name=value" pieces this reader skips.
    const std::string_view rest = line.substr(digits);
    const std::size_t extension = rest.find_first_not_of(" \t");
    if (digits == 0 || significant.size() > kMaxSizeDigits
        || (extension != std::string_view::npos && rest[extension] != ';')) {
        m_stage = Stage::Broken;
        return;
    }
    std::int64_t value = 0;
    for (const char c : significant) {
        value = value * 16 + hexValue(c);
    }
    m_left = value;
    m_stage = value == 0 ? Stage::Trailer : Stage::Data;
}

} // namespace corvandel::platform

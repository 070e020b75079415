// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ChunkedBody.h"

#include "platform/HttpLine.h"

#include <charconv>

namespace corvandel::platform {
namespace {

// Sizes stay below 2^60, fifteen hexadecimal digits, so that no count of bytes overflows.
constexpr std::uint64_t kMaxChunkSize = (std::uint64_t {1} << 60) - 1;

} // namespace

std::size_t ChunkedBody::take(std::string_view bytes, std::string_view& data)
{
    data = {};
    switch (m_stage) {
    case Stage::SizeLine:
    case Stage::Trailer:
        return takeLine(bytes);
    case Stage::Data:
        data = takeCounted(bytes, m_left);
        if (m_left == 0) {
            m_stage = Stage::DataEnd;
        }
        return data.size();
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
    std::uint64_t size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
    // After the size, blanks and extensions only: ";name=value" pieces this reader skips.
    const std::string_view rest = line.substr(static_cast<std::size_t>(end - line.data()));
    const std::size_t extension = rest.find_first_not_of(" \t");
    if (error != std::errc() || size > kMaxChunkSize
        || (extension != std::string_view::npos && rest[extension] != ';')) {
        m_stage = Stage::Broken;
        return;
    }
    m_left = static_cast<std::int64_t>(size);
    m_stage = size == 0 ? Stage::Trailer : Stage::Data;
}

} // namespace corvandel::platform

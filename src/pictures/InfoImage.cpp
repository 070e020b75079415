// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/InfoImage.h"

#include "pictures/HeaderBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace corvandel::pictures {

namespace {

// The JPEG frame markers whose size is read: baseline, extended, progressive and lossless.
constexpr std::uint8_t kFirstFrameMarker = 0xC0;
constexpr std::uint8_t kLastFrameMarker = 0xC3;
// The JPEG search stops this many bytes short of the file's end.
constexpr std::int64_t kJpegTail = 10;

// A header read that may meet the end of the bytes: the first missing byte ends the read.
class FieldReader
{
public:
    explicit FieldReader(HeaderBytes& bytes)
        : m_bytes(bytes)
    { }

    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] HeaderBytes& bytes() { return m_bytes; }

    std::uint8_t byte(std::int64_t index)
    {
        if (m_failed) {
            return 0;
        }
        const std::optional<std::uint8_t> value = m_bytes.at(index);
        if (!value) {
            m_failed = true;
            return 0;
        }
        return *value;
    }

    // Signed 16-bit values, low byte first or high byte first.
    int readLE16(std::int64_t index)
    {
        const std::uint8_t low = byte(index);
        const std::uint8_t high = byte(index + 1);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }

    int readBE16(std::int64_t index)
    {
        const std::uint8_t high = byte(index);
        const std::uint8_t low = byte(index + 1);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }

    unsigned readBEUnsigned16(std::int64_t index)
    {
        const std::uint8_t high = byte(index);
        const std::uint8_t low = byte(index + 1);
        return static_cast<unsigned>(low | (high << 8));
    }

private:
    HeaderBytes& m_bytes;
    bool m_failed = false;
};

// The JPEG start (0xFF 0xD8 0xFF) is searched for anywhere before the tail, then the markers are
// walked forward to the first frame marker; a file that ends first is of no known kind.
PictureHeader readJpegHeader(FieldReader& reader)
{
    const std::int64_t limit = reader.bytes().length() - kJpegTail;
    std::int64_t start = 0;
    while (start < limit && !reader.failed()) {
        if (reader.byte(start) == 0xFF && reader.byte(start + 1) == 0xD8
            && reader.byte(start + 2) == 0xFF) {
            break;
        }
        ++start;
    }
    std::int64_t p = start + 2;
    if (p >= limit) {
        return {};
    }
    while (!reader.failed()) {
        std::int64_t next = p + 1;
        if (reader.byte(p) == 0xFF && reader.byte(p + 1) != 0xFF) {
            const std::uint8_t code = reader.byte(p + 1);
            if (code >= kFirstFrameMarker && code <= kLastFrameMarker) {
                PictureHeader header;
                header.PictureType = PictureKind::Jpeg;
                header.PictureHeight = reader.readBE16(p + 5);
                header.PictureWidth = reader.readBE16(p + 7);
                return header;
            }
            // The segment's length lands on its last byte.
            next = p + 1 + static_cast<std::int64_t>(reader.readBEUnsigned16(p + 2));
        }
        if (next >= limit) {
            return {};
        }
        p = next;
    }
    return {};
}

common::Error headerError(const HeaderBytes& bytes)
{
    if (bytes.readFailed()) {
        return common::failure("the picture file could not be read");
    }
    return common::failure("the picture file ends inside its header");
}

} // namespace

common::Result<PictureHeader> readPictureHeader(HeaderBytes& bytes)
{
    FieldReader reader(bytes);
    // The three signature bytes are read whatever they hold: a file under two bytes fails here.
    const std::uint8_t b0 = reader.byte(0);
    const std::uint8_t b1 = reader.byte(1);
    const std::uint8_t b2 = reader.byte(2);
    if (reader.failed()) {
        return headerError(bytes);
    }
    PictureHeader header;
    if (b0 == 0x89 && b1 == 'P' && b2 == 'N') {
        header.PictureType = PictureKind::Png;
        header.PictureWidth = reader.readBE16(18);
        header.PictureHeight = reader.readBE16(22);
    } else if (b0 == 'G' && b1 == 'I' && b2 == 'F') {
        header.PictureType = PictureKind::Gif;
        header.PictureWidth = reader.readLE16(6);
        header.PictureHeight = reader.readLE16(8);
    } else if (b0 == 'B' && b1 == 'M') {
        header.PictureType = PictureKind::Bmp;
        header.PictureWidth = reader.readLE16(18);
        header.PictureHeight = reader.readLE16(22);
    } else {
        header = readJpegHeader(reader);
    }
    if (reader.failed()) {
        return headerError(bytes);
    }
    return header;
}

common::Result<PictureHeader> readPictureHeader(std::span<const std::byte> bytes)
{
    HeaderBytes source(bytes);
    return readPictureHeader(source);
}

common::Status InfoImage::ReadPictureInfo(const std::filesystem::path& path)
{
    m_header = {};
    m_length = 0;
    struct stat facts
    { };
    if (::stat(path.c_str(), &facts) != 0) {
        return common::failure("cannot find " + path.string() + ": " + std::strerror(errno));
    }
    if (!S_ISREG(facts.st_mode)) {
        return common::failure(path.string() + " is not a file");
    }
    // Not blocking: a pipe put there since the check must not hang the game.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        return common::failure("cannot open " + path.string() + ": " + std::strerror(errno));
    }
    struct stat opened
    { };
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(file);
        return common::failure(path.string() + " is not a file");
    }
    m_length = static_cast<std::int64_t>(opened.st_size);
    HeaderBytes bytes(m_length,
        [file](std::int64_t offset, std::span<std::byte> into) -> std::optional<std::size_t> {
            std::size_t done = 0;
            while (done < into.size()) {
                const ssize_t got = ::pread(file,
                    into.data() + done,
                    into.size() - done,
                    static_cast<off_t>(offset) + static_cast<off_t>(done));
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                if (got < 0) {
                    return std::nullopt;
                }
                if (got == 0) {
                    break;
                }
                done += static_cast<std::size_t>(got);
            }
            return done;
        });
    const common::Result<PictureHeader> header = readPictureHeader(bytes);
    ::close(file);
    if (!header) {
        return common::failure(path.string() + ": " + header.error());
    }
    m_header = header.value();
    return common::success();
}

} // namespace corvandel::pictures

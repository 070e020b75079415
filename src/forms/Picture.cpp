// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include <cstddef>
#include <optional>

namespace corvandel::forms {

namespace {

// A reader of the picture file in `data`, which tells the format from the bytes themselves.
class BytesReader
{
public:
    explicit BytesReader(QByteArray& data)
        : m_buffer(&data)
    {
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        m_reader.setDecideFormatFromContent(true);
    }
    BytesReader(const BytesReader&) = delete;
    BytesReader& operator=(const BytesReader&) = delete;

    QImageReader& reader() { return m_reader; }

private:
    QBuffer m_buffer;
    QImageReader m_reader;
};

// The bytes as Qt reads them, where they lie.
QByteArray readInPlace(std::span<const std::byte> bytes)
{
    return QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The format a GIF decodes to, from its blocks: the first frame holds alpha when the graphic
// control block before it names a transparent colour. Nothing for bytes it cannot follow.
std::optional<QImage::Format> gifFormat(std::span<const std::byte> bytes)
{
    const auto at = [&](std::size_t index) {
        return index < bytes.size() ? std::to_integer<unsigned>(bytes[index]) : 0U;
    };
    constexpr std::size_t kScreenDescriptorEnd = 13;
    constexpr unsigned kColourTableFlag = 0x80;
    constexpr unsigned kExtension = 0x21;
    constexpr unsigned kGraphicControl = 0xF9;
    constexpr unsigned kImageDescriptor = 0x2C;
    if (bytes.size() < kScreenDescriptorEnd || at(0) != 'G' || at(1) != 'I' || at(2) != 'F') {
        return std::nullopt;
    }
    const unsigned flags = at(10);
    std::size_t index = kScreenDescriptorEnd;
    if ((flags & kColourTableFlag) != 0) {
        index += 3U * (2U << (flags & 7U));
    }
    bool transparent = false;
    while (index < bytes.size()) {
        if (at(index) == kImageDescriptor) {
            return transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        }
        if (at(index) != kExtension) {
            return std::nullopt;
        }
        const unsigned label = at(index + 1);
        index += 2;
        if (label == kGraphicControl && at(index) >= 4) {
            transparent = (at(index + 1) & 1U) != 0;
        }
        // Sub-blocks, each led by its length, up to an empty one.
        while (index < bytes.size() && at(index) != 0) {
            index += at(index) + 1U;
        }
        ++index;
    }
    return std::nullopt;
}

// A picture decoded from `data`, which holds `bytes`, when its pixels are first needed.
common::Result<PicturePtr> whenNeeded(QByteArray data, std::span<const std::byte> bytes)
{
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    {
        BytesReader file(data);
        size = file.reader().size();
        format = file.reader().imageFormat();
    }
    if (!size.isValid() || size.isEmpty()) {
        return Picture::fromBytes(bytes);
    }
    if (format == QImage::Format_Invalid) {
        format = gifFormat(bytes).value_or(QImage::Format_Invalid);
    }
    if (format == QImage::Format_Invalid) {
        // Whether its pixels hold alpha, one decoding tells; they are not kept.
        auto decoded = Picture::fromBytes(bytes);
        if (!decoded) {
            return decoded;
        }
        format = decoded.value()->image().format();
    }
    return Picture::deferred(size, format, [data = std::move(data), size, format]() mutable {
        BytesReader file(data);
        QImage image = file.reader().read();
        if (image.size() != size) {
            image = QImage(size, format);
            image.fill(Qt::transparent);
        }
        return image.format() == format ? image : image.convertToFormat(format);
    });
}

} // namespace

Picture::Picture(QImage image)
    : m_size(image.size())
    , m_format(image.format())
    , m_image(std::move(image))
{ }

Picture::Picture(QSize size, QImage::Format format, std::function<QImage()> make)
    : m_size(size)
    , m_format(format)
    , m_make(std::move(make))
{ }

const QImage& Picture::image() const
{
    if (!made()) {
        m_image = m_make();
    }
    return m_image;
}

void Picture::release() const
{
    if (m_make) {
        m_image = QImage();
    }
}

bool Picture::opaque() const
{
    // The colours of an indexed picture may hold alpha, which only its pixels tell.
    if (made()) {
        return !m_image.hasAlphaChannel();
    }
    return QImage::toPixelFormat(m_format).alphaUsage() != QPixelFormat::UsesAlpha;
}

common::Result<PicturePtr> Picture::fromBytes(std::span<const std::byte> bytes)
{
    QByteArray data = readInPlace(bytes);
    BytesReader file(data);
    QImageReader& reader = file.reader();
    QImage image = reader.read();
    if (image.isNull()) {
        return common::failure("picture not decoded: " + reader.errorString().toStdString());
    }
    return fromImage(std::move(image));
}

common::Result<PicturePtr> Picture::fromLastingBytesWhenNeeded(std::span<const std::byte> bytes)
{
    return whenNeeded(readInPlace(bytes), bytes);
}

common::Result<PicturePtr> Picture::fromFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return common::failure("cannot open " + path + ": " + file.errorString().toStdString());
    }
    const QByteArray data = file.readAll();
    return fromBytes(
        std::as_bytes(std::span(data.constData(), static_cast<std::size_t>(data.size()))));
}

PicturePtr Picture::fromImage(QImage image)
{
    return std::make_shared<const Picture>(std::move(image));
}

PicturePtr Picture::deferred(QSize size, QImage::Format format, std::function<QImage()> make)
{
    return std::make_shared<const Picture>(size, format, std::move(make));
}

common::Status Picture::save(const std::string& path) const
{
    const QString name = QString::fromStdString(path);
    const char* format = QFileInfo(name).suffix().isEmpty() ? "BMP" : nullptr;
    if (!image().save(name, format)) {
        return common::failure("cannot write the picture to " + path);
    }
    return common::success();
}

} // namespace corvandel::forms

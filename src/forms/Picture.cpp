// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>

namespace corvandel::forms {

Picture::Picture(QImage image)
    : m_image(std::move(image))
{ }

common::Result<PicturePtr> Picture::fromBytes(std::span<const std::byte> bytes)
{
    QByteArray data(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        return common::failure("picture not decoded: " + reader.errorString().toStdString());
    }
    return fromImage(std::move(image));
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

common::Status Picture::save(const std::string& path) const
{
    const QString name = QString::fromStdString(path);
    const char* format = QFileInfo(name).suffix().isEmpty() ? "BMP" : nullptr;
    if (!m_image.save(name, format)) {
        return common::failure("cannot write the picture to " + path);
    }
    return common::success();
}

} // namespace corvandel::forms

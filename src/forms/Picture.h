// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A loaded picture: an image with an identity. Controls share one picture by holding the same
// pointer, and code recognises a picture by that identity, never by its pixels. A deferred picture
// knows its size and format at once and makes its pixels the first time they are needed: of the
// many backgrounds a skin prepares, only those shown then take memory. It can drop them again
// once nothing shows it, and makes the same pixels when next needed.

#include "common/Result.h"
#include "forms/Units.h"

#include <QImage>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace corvandel::forms {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

class Picture
{
public:
    // Use the factories: a picture is only ever held through a PicturePtr.
    explicit Picture(QImage image);
    Picture(QSize size, QImage::Format format, std::function<QImage()> make);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Decodes GIF, JPEG, BMP or PNG bytes; the decoder reads only up to the picture's own end,
    // so trailing bytes of an older, longer file are ignored.
    [[nodiscard]] static common::Result<PicturePtr> fromBytes(std::span<const std::byte> bytes);
    // The same, decoded only when the pixels are first needed, from bytes that outlive the
    // picture (built into the program): they are read where they lie, never copied, and until
    // shown the picture costs no memory of its own. A GIF's header leaves open whether its pixels
    // hold alpha: its blocks tell, or else one decoding at once, whose pixels are not kept. Bytes
    // without a picture's header fail here; a body that fails to decode later gives a blank
    // picture of that size.
    [[nodiscard]] static common::Result<PicturePtr> fromLastingBytesWhenNeeded(
        std::span<const std::byte> bytes);
    [[nodiscard]] static common::Result<PicturePtr> fromFile(const std::string& path);
    static PicturePtr fromImage(QImage image);
    // `make` returns an image of that size and format, the same each time; it runs when the
    // pixels are needed and not made.
    static PicturePtr deferred(QSize size, QImage::Format format, std::function<QImage()> make);

    // Makes the pixels of a deferred picture. The reference is good until the next release().
    const QImage& image() const;
    // Makes them now, ahead of the picture's first showing.
    void prepare() const { image(); }
    // The natural size: the picture's own pixels.
    Pixels width() const { return Pixels {m_size.width()}; }
    Pixels height() const { return Pixels {m_size.height()}; }
    Size size() const { return Size {width(), height()}; }
    // Every pixel fully opaque, as its format tells.
    bool opaque() const;
    // Whether its pixels are made (always, for a picture that is not deferred).
    bool made() const { return !m_make || !m_image.isNull(); }
    // Drops the pixels of a deferred picture (those that hold no copy of them free their memory);
    // a picture that cannot make them again keeps them.
    void release() const;
    // Whether a shown window showed it (forms/UnshownPictures.h tells), and notes that one did.
    bool shownOnce() const { return m_shownOnce; }
    void noteShown() const { m_shownOnce = true; }

    // Writes the picture as a file whose format follows the name's extension (BMP when none).
    [[nodiscard]] common::Status save(const std::string& path) const;

private:
    QSize m_size;
    QImage::Format m_format;
    mutable QImage m_image;
    std::function<QImage()> m_make;
    mutable bool m_shownOnce = false;
};

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlainBackdrop.h"

#include "layout/Layout.h"
#include "pictures/ResourcePictureLoader.h"
#include "windows/Form1.h"
#include "windows/Form3.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>

namespace corvandel::app {

namespace {

using forms::Pixels;

// Where the pattern's tile waits, off the window.
constexpr Pixels kPlainPatternBoxAside {3000};

} // namespace

// Requests the pattern tiles, lets the layout choose a pattern, paints it across the backdrop
// window and starts the decoration timer. The order matters: the tiles are requested before the
// choice, and PixSoorce's picture is read only after it.
PlainBackdrop::PlainBackdrop(pictures::ResourcePictureLoader& loader,
    layout::Layout& layout,
    windows::Form1& form1,
    windows::Form3& form3)
    : m_loader(loader)
    , m_layout(layout)
    , m_form1(form1)
    , m_form3(form3)
{ }

void PlainBackdrop::showStartupBackdrop()
{
    // Without a loaded backdrop window nothing happens at all: no tiles are requested and the
    // timer stays as it was.
    if (!m_form3.loaded()) {
        return;
    }
    loadPatternTiles();
    backdropStage();
    m_layout.decorations().switchTimerOn();
}

void PlainBackdrop::loadPatternTiles()
{
    constexpr std::array<std::pair<const char*, const char*>, 11> kWhiteTiles {{
        {"Velour", "BCKSLVR5"},
        {"pixthatch", "THATCHWHT"},
        {"pixTessel", "TESSELWHT"},
        {"NewThatch", "THNEWWHT"},
        {"Marble", "MARBLEWHT"},
        {"shellfan", "SHELLFANWHT1A"},
        {"starneon", "STARNEONWHT1"},
        {"CasinoRoyale", "CASINOWHT"},
        {"TubeVert", "TUBEWHT2"},
        {"TubeHor", "TUBEWHT2H"},
        {"FourSuitz", "SUITZWHT"},
    }};
    for (const auto& [key, name] : kWhiteTiles) {
        m_loader.requestPicture(key, name);
    }
}

void PlainBackdrop::backdropStage()
{
    // An empty flag skips the painting only; the main window is still raised below.
    if (!m_layout.state().SplashBackdropFlag.empty()) {
        m_layout.backdrop().Montretoi();
        forms::PictureBox& patternBox = m_form3.backdrop.PixSoorce;
        m_form3.surface().clear();
        patternBox.setLeft(kPlainPatternBoxAside);
        patternBox.setVisible(false);
        const forms::PicturePtr& tile = patternBox.picture();
        // A box without a picture passes a null image, whose width and height are 0; the result is
        // then a transparent image.
        const QImage pattern = tiledImage(
            tile ? tile->image() : QImage(), m_form3.width().pixels(), m_form3.height().pixels());
        m_form3.surface().drawPicture(
            *forms::Picture::fromImage(pattern), forms::Point {Pixels {0}, Pixels {0}});
        if (m_layout.state().BackdropOn == "ON") {
            m_form3.show();
        }
    }
    // Done last, so that the main window ends up in front of the backdrop shown just above.
    if (m_form1.loaded()) {
        m_form1.bringToFront();
    }
}

void PlainBackdrop::TilePicture(
    QImage& destination, Pixels W, Pixels H, const QImage& source, Pixels w, Pixels h)
{
    // A step of 0 would keep the loops below from ever advancing.
    if (w.value <= 0 || h.value <= 0) {
        destination.fill(Qt::transparent);
        return;
    }
    QPainter painter(&destination);
    // Source mode replaces pixels, alpha included, instead of blending the tile with the
    // uninitialised contents of a new image.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // With W 100 and w 40, columns start at 0, 40 and 80; the painter clips the last one at the
    // edge.
    for (int left = 0; left < W.value; left += w.value) {
        for (int top = 0; top < H.value; top += h.value) {
            painter.drawImage(left, top, source, 0, 0, w.value, h.value);
        }
    }
}

QImage PlainBackdrop::tiledImage(const QImage& tile, Pixels W, Pixels H)
{
    // At least 1 by 1, since a QImage with a zero side is null and cannot be painted on.
    QImage image(std::max(W.value, 1), std::max(H.value, 1), QImage::Format_ARGB32_Premultiplied);
    TilePicture(image, W, H, tile, Pixels {tile.width()}, Pixels {tile.height()});
    return image;
}

} // namespace corvandel::app

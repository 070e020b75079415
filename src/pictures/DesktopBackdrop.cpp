// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DesktopBackdrop.h"

#include "forms/Desktop.h"
#include "pictures/BackdropKinds.h"
#include "pictures/BackgroundTiler.h"
#include "pictures/SkinServices.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form3.h"

namespace corvandel::pictures {

namespace {

using forms::Pixels;

constexpr Pixels kBackdropPatternBoxAside {3000};

} // namespace

DesktopBackdrop::DesktopBackdrop(SkinState& state,
    Windows windows,
    BackgroundTiler& tiler,
    platform::Random& random,
    SkinServices& services)
    : m_state(state)
    , m_windows(windows)
    , m_tiler(tiler)
    , m_random(random)
    , m_services(services)
{ }

void DesktopBackdrop::DrawDesktopBackdrop()
{
    windows::Form3& backdrop = m_windows.form3;
    forms::PictureBox& patternBox = backdrop.backdrop.PixSoorce;
    const BackdropChoice choice = drawBackdropKind(
        {m_state.TableBackgroundKind, m_state.CardAreaKind, m_state.deckBackdropKind}, m_random);
    m_services.setBackdropKind(choice.kind);
    patternBox.setPicture((backdrop.backdrop.*choice.tile).picture());

    const forms::Desktop& screen = backdrop.desktop();
    backdrop.move(Pixels {0}, Pixels {0}, screen.screenWidth(), screen.screenHeight());

    const forms::PicturePtr& tile = patternBox.picture();
    // The last backdrop's pixels, once the windows let go of them, take the new pattern: a
    // screen of new pixels would cost a page fault per 4 KB at every skin.
    const forms::PicturePtr& last = m_windows.form1.picture();
    QImage canvas = last && last->made() ? last->image() : QImage();
    m_windows.form1.setPicture(nullptr);
    backdrop.surface().clear();
    patternBox.setLeft(kBackdropPatternBoxAside);
    patternBox.setVisible(false);
    // Without a tile the backdrop shows its own black.
    QImage pattern = m_tiler.tiledImage(tile ? tile->image() : QImage(),
        backdrop.width().pixels(),
        backdrop.height().pixels(),
        std::move(canvas));
    if (!tile) {
        pattern.fill(Qt::black);
    }
    const forms::PicturePtr drawing = forms::Picture::fromImage(std::move(pattern));
    backdrop.surface().drawPicture(*drawing, forms::Point {Pixels {0}, Pixels {0}});

    m_windows.form1.setPicture(drawing);
    m_windows.form1.bringToFront();

    m_services.switchDecorationsByDesktopBackdrop();
}

} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TODO(#12): the skin's tiler does all of this: its last stage (Montretoi, the pattern tiled over
// the backdrop window with its `TilePicture`, the window shown) and the end of start-up that
// switches the decoration timer on. Delete this pair, its App member and its call then.
//
// The end of the plain start-up skin, as far as the backdrop needs it: the White pattern tiles,
// a pattern chosen by `Montretoi` and tiled over the backdrop window, which then shows behind the
// start window, and the decoration cycle started.

#include "forms/Units.h"

#include <QImage>

namespace corvandel::layout {
class Layout;
} // namespace corvandel::layout

namespace corvandel::pictures {
class ResourcePictureLoader;
} // namespace corvandel::pictures

namespace corvandel::windows {
class Form1;
class Form3;
} // namespace corvandel::windows

namespace corvandel::app {

class PlainBackdrop
{
public:
    PlainBackdrop(pictures::ResourcePictureLoader& loader,
        layout::Layout& layout,
        windows::Form1& form1,
        windows::Form3& form3);
    PlainBackdrop(const PlainBackdrop&) = delete;
    PlainBackdrop& operator=(const PlainBackdrop&) = delete;

    void showStartupBackdrop();

private:
    void loadPatternTiles();
    void backdropStage();
    // As the skin's tiler names and takes them.
    static void TilePicture(QImage& destination,
        forms::Pixels W,
        forms::Pixels H,
        const QImage& source,
        forms::Pixels w,
        forms::Pixels h);
    [[nodiscard]] static QImage tiledImage(const QImage& tile, forms::Pixels W, forms::Pixels H);

    pictures::ResourcePictureLoader& m_loader;
    layout::Layout& m_layout;
    windows::Form1& m_form1;
    windows::Form3& m_form3;
};

} // namespace corvandel::app

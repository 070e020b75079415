// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The staged tiler of the skin's backgrounds: it repeats the pattern tiles over off-screen
// surfaces of the table's and the card areas' sizes and keeps the results in the backdrop
// window's stores, tiles the start window's velour at start-up, repaints the backdrop pattern
// while the start window is up, and tells start-up or a skin change when the skin is complete.
//
// Each request is worked on whole, in its stage, within the call that finds it: no job is ever
// left half done for a later call, so a skin always ends in the call that queued it. With nothing
// ever left over there is nothing to retry: no retry timer, and no count of pending or busy work
// to steer one.

#include "forms/Units.h"
#include "pictures/SkinState.h"
#include "pictures/TileScales.h"

#include <QImage>

#include <functional>
#include <optional>

namespace corvandel::forms {
class Image;
} // namespace corvandel::forms

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
} // namespace corvandel::windows

namespace corvandel::pictures {

class ResourcePictureLoader;
class SkinServices;

class BackgroundTiler
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
        windows::Form3& form3;
    };

    BackgroundTiler(SkinState& state,
        Windows windows,
        ResourcePictureLoader& loader,
        platform::Random& random,
        SkinServices& services);
    BackgroundTiler(const BackgroundTiler&) = delete;
    BackgroundTiler& operator=(const BackgroundTiler&) = delete;

    // `ChoisiBtn`, which the tiler calls when a skin stage is complete.
    void setChoisiBtn(std::function<void()> ChoisiBtn) { m_ChoisiBtn = std::move(ChoisiBtn); }

    // Works through the pending requests.
    void BuildTiledBackgrounds();
    // Repeats a w x h tile over a W x H image; a tile without width or height leaves the image
    // transparent. Every call also ends a tubes job.
    void TilePicture(QImage& destination,
        forms::Pixels W,
        forms::Pixels H,
        const QImage& source,
        forms::Pixels w,
        forms::Pixels h);
    // A W x H image with the tile repeated over it: `canvas` itself when it is an image of that
    // size and format whose pixels nobody else holds (a screen's worth of pixels drawn over
    // costs nothing more, a new one a page fault per 4 KB), else a new image.
    [[nodiscard]] QImage tiledImage(
        const QImage& tile, forms::Pixels W, forms::Pixels H, QImage canvas = {});

private:
    enum class Mark
    {
        None,
        Velour,
        Patterns,
    };

    void tubesStage();
    // True when the start-up velour ended the call.
    bool velourStage(Mark& mark);
    void patternsStage(Mark& mark);
    void secondPatternsStage();
    void backdropStage();
    void endOfSkinStage();
    // A tiling ends a tubes job, whatever it tiles.
    void endTubesJob();

    // Tiles a pattern tile, scaled by a factor or not, into a background of the given size,
    // when the background is first shown; a store without a picture leaves the background as it
    // was.
    void tileInto(forms::Image& background,
        const forms::Image& tile,
        forms::Pixels W,
        forms::Pixels H,
        std::optional<double> factor = std::nullopt);
    [[nodiscard]] std::optional<double> drawScale(TileScaleDraw draw);

    [[nodiscard]] forms::Pixels tableWidth() const;
    [[nodiscard]] forms::Pixels tableHeight() const;

    SkinState& m_state;
    Windows m_windows;
    ResourcePictureLoader& m_loader;
    platform::Random& m_random;
    SkinServices& m_services;
    std::function<void()> m_ChoisiBtn;
};

} // namespace corvandel::pictures

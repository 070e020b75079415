// SPDX-License-Identifier: GPL-3.0-or-later
// The updater window's own backdrop, which shows when the skin gives it none.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "Surfaces.h"
#include "TileNoise.h"

namespace corvandel::assets {
namespace {

// 4875 x 4875 twips, stretched over the whole window.
constexpr QSize kBackdropSize {325, 325};

// Deep blue cloudy stone, dark enough for the window's own blue text, and the skins' light and
// middling ones, to read anywhere on it.
QImage updaterBackdrop()
{
    return stoneSurface(kBackdropSize,
        withLuminance(QColor(70, 100, 170), kDeepGround),
        withLuminance(QColor(30, 50, 110), 0.3 * kDeepGround),
        seedFromName("updater"));
}

} // namespace

void addUpdaterPictures(TaskList& tasks)
{
    tasks.push_back(
        {"updater", [] {
             return std::vector<Picture> {{"DESIGN_ImgBack", PictureKind::Png, updaterBackdrop()}};
         }});
}

} // namespace corvandel::assets

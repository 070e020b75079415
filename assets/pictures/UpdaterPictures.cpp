// SPDX-License-Identifier: GPL-3.0-or-later
// The updater window's own backdrop, which shows when the skin gives it none.

#include "Canvas.h"
#include "PictureFamilies.h"
#include "Surfaces.h"
#include "TileNoise.h"

namespace corvandel::assets {
namespace {

// 4875 x 4875 twips, stretched over the whole window.
constexpr QSize kBackdropSize {325, 325};

// Pale cloudy stone, light enough for the window's blue text to read anywhere on it.
QImage updaterBackdrop()
{
    return stoneSurface(
        kBackdropSize, QColor(242, 245, 250), QColor(206, 216, 230), seedFromName("updater"));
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

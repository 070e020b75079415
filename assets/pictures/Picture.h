// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One generated picture, and the unit of work that draws a batch of them.

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace corvandel::assets {

// The file format a resource is stored in; the catalogue fixes it per family.
enum class PictureKind
{
    Gif,
    Jpeg,
    Bmp,
    Png,
};

struct Picture
{
    std::string name;
    PictureKind kind;
    QImage image;
};

// A batch of pictures drawn together, so that costly set-up (an SVG deck, a board drawing) is done
// once per batch; batches run in parallel.
struct PictureTask
{
    std::string label;
    std::function<std::vector<Picture>()> draw;
};

using TaskList = std::vector<PictureTask>;

} // namespace corvandel::assets

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UnshownPictures.h"

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/Image.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/Window.h"

#include <algorithm>
#include <vector>

namespace corvandel::forms {

namespace {

// 256 x 256 pixels (a quarter of a megabyte) and more: the table, its card areas, the panels' and
// the windows' backgrounds.
constexpr long long kLargePixels = 256LL * 256LL;

// Sorts the large pictures met on a walk through the windows into those showing somewhere and
// those that may be released. One picture can land in both lists, when a hidden control and a
// shown one share it. The pointers are borrowed from the controls and windows, so they serve only
// for the length of one call.
struct Sorting
{
    std::vector<const Picture*> shown;
    std::vector<const Picture*> unshown;

    void add(const PicturePtr& picture, bool showing)
    {
        // Widened before multiplying, so that a huge picture cannot overflow int. 256 x 256 is
        // already large; 255 x 257, one pixel less, is not.
        if (!picture
            || static_cast<long long>(picture->width().value) * picture->height().value
                < kLargePixels) {
            return;
        }
        if (showing) {
            picture->noteShown();
            shown.push_back(picture.get());
        } else if (picture->made() && picture->shownOnce()) {
            unshown.push_back(picture.get());
        }
    }

    void addChildren(const Container& container, bool showing)
    {
        for (const Control* child : container.children()) {
            // A visible child of a hidden container does not show. Hidden branches are still
            // walked, since their pictures are the ones to release.
            const bool childShowing = showing && child->visible();
            if (const auto* image = dynamic_cast<const Image*>(child)) {
                add(image->picture(), childShowing);
            } else if (const auto* box = dynamic_cast<const PictureBox*>(child)) {
                add(box->picture(), childShowing);
            }
            if (const auto* inner = dynamic_cast<const Container*>(child)) {
                addChildren(*inner, childShowing);
            }
        }
    }
};

} // namespace

void releaseUnshownPictures(std::span<Window* const> windows)
{
    Sorting sorting;
    for (const Window* window : windows) {
        sorting.add(window->picture(), window->visible());
        sorting.addChildren(*window, window->visible());
    }
    // Releasing waits until every window has been walked: a picture hidden in the first may show
    // in the last. Sorting serves the binary search below.
    std::sort(sorting.shown.begin(), sorting.shown.end());
    for (const Picture* picture : sorting.unshown) {
        if (!std::binary_search(sorting.shown.begin(), sorting.shown.end(), picture)) {
            picture->release();
        }
    }
}

} // namespace corvandel::forms

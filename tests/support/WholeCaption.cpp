// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WholeCaption.h"

#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Label.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace corvandel::testing {
namespace {

using Ink = std::vector<std::vector<bool>>;

// The pixels of `rows` of the window that the label's text colour changes.
Ink inkOf(forms::Label& label, const QRect& rows)
{
    const forms::Colour colour = label.foreColor();
    label.setForeColor(forms::colours::kBlack);
    const QImage inBlack = forms::paintWindow(label.window()).copy(rows);
    label.setForeColor(forms::colours::kWhite);
    const QImage inWhite = forms::paintWindow(label.window()).copy(rows);
    label.setForeColor(colour);
    Ink ink(static_cast<std::size_t>(rows.height()));
    for (int y = 0; y < rows.height(); ++y) {
        for (int x = 0; x < rows.width(); ++x) {
            ink[static_cast<std::size_t>(y)].push_back(inBlack.pixel(x, y) != inWhite.pixel(x, y));
        }
    }
    return ink;
}

} // namespace

::testing::AssertionResult showsWhole(forms::Label& label, int rimPx)
{
    using namespace forms::literals;
    const QRect place = label.rectInWindow();
    const int windowWidth = label.window().width().pixels().value;
    const Ink shown = inkOf(label, QRect(0, place.top(), windowWidth, place.height()));

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    forms::Window window {desktop, "roomy", forms::ScaleMode::Pixels};
    constexpr int kRoomyHeight = 600;
    window.move(0_px, 0_px, forms::Pixels {windowWidth}, forms::Pixels {kRoomyHeight});
    forms::Label roomy {window, "roomy"};
    roomy.setBackStyle(forms::BackStyle::Transparent);
    roomy.setWordWrap(true);
    roomy.setAlignment(label.alignment());
    roomy.setFont(label.shownFont(place));
    // Breaks its lines as the label does; with all its room, in the same type.
    roomy.setShrinkToFit(label.shrinkToFit());
    roomy.move(forms::Pixels {place.left()},
        0_px,
        forms::Pixels {place.width()},
        forms::Pixels {kRoomyHeight});
    roomy.setCaption(label.caption());
    const Ink whole = inkOf(roomy, QRect(0, 0, windowWidth, kRoomyHeight));

    for (std::size_t y = 0; y < whole.size(); ++y) {
        const std::vector<bool>& row = whole[y];
        const bool inked = std::find(row.begin(), row.end(), true) != row.end();
        if (y >= shown.size()) {
            if (inked) {
                return ::testing::AssertionFailure()
                    << label.name() << " loses a line below its " << place.height() << " pixels: \""
                    << label.caption() << "\"";
            }
            continue;
        }
        if (shown[y] != row) {
            return ::testing::AssertionFailure()
                << label.name() << " differs from its whole caption in row " << y << ": \""
                << label.caption() << "\"";
        }
        for (int x = 0; x < windowWidth; ++x) {
            if (row[static_cast<std::size_t>(x)] && (x < rimPx || x >= windowWidth - rimPx)) {
                return ::testing::AssertionFailure()
                    << label.name() << " has ink at " << x << " under the window's rim: \""
                    << label.caption() << "\"";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationArranger.h"

#include "layout/MarginArrangements.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form3.h"

namespace corvandel::layout {

// Turns random draws into positions for the backdrop's decoration slots. arrangePix is the entry
// point: it draws a layout, gathers the current sizes through area, lets placesOf compute the
// places, and moves the slots that received one. Some layouts cost further rolls on the way, and
// arrangeTenDrawn also writes its outcome back to the shared layout state, where the reveal later
// reads the decoration size. The state, windows, machine and random source are held by reference,
// so they must outlive this object.
DecorationArranger::DecorationArranger(
    LayoutState& state, Windows windows, const platform::Machine& machine, platform::Random& random)
    : m_state(state)
    , m_windows(windows)
    , m_machine(machine)
    , m_random(random)
{ }

DecorationLayout DecorationArranger::drawLayout()
{
    if (!m_windows.form1.loaded()) {
        return DecorationLayout::One;
    }
    // Draws 21 to 24 exist only in play mode, because the roll has 20 faces otherwise.
    const bool playMode = m_state.MainWindowMode == "Play";
    return decorationLayoutFor(m_random.roll(playMode ? 24 : 20), playMode);
}

void DecorationArranger::arrangePix()
{
    const DecorationLayout layout = drawLayout();
    // area() copies the decoration size before placesOf runs, so a new size stored by
    // arrangeTenDrawn does not alter the area already in use.
    const SlotPlaces places = placesOf(layout, area());
    forms::ControlArray<forms::Image>& decorationSlots = m_windows.form3.backdrop.newstar;
    for (int slot = 1; slot <= kDecorationSlots; ++slot) {
        // A slot without a place is not touched. After a plan it is still where
        // DecorationCycle::parkSlots put it, out of view.
        if (const auto place = places.at(slot)) {
            decorationSlots[slot].move(place->left, place->top);
        }
    }

    m_state.FirstBackdrop.clear();
    // "reset" is a one-shot request left by PlanDecorationCycle, whose tick has switched the timer
    // off. Clearing it here means a later arrangePix without a new plan leaves the timer alone.
    if (m_state.RevealRestart == "reset") {
        m_state.RevealRestart.clear();
        forms::Timer& timer = m_windows.form3.backdrop.TimerSuits;
        if (!timer.enabled()) {
            timer.setEnabled(true);
        }
    }
}

DecorationArea DecorationArranger::area() const
{
    const platform::ScreenSize screen = m_machine.screenSize();
    return DecorationArea {m_windows.form3.width().pixels(),
        m_windows.form3.height().pixels(),
        m_state.DecorationSize,
        parkPlace(forms::Pixels {screen.widthPx}, forms::Pixels {screen.heightPx})};
}

DecorationMargins DecorationArranger::margins() const
{
    const windows::Form1& form1 = m_windows.form1;
    if (!form1.loaded()) {
        return {};
    }
    const forms::PictureBox& playArea = form1.table.PicturePobbin;
    return decorationMargins(playArea.left().pixels(), playArea.top().pixels());
}

SlotPlaces DecorationArranger::placesOf(DecorationLayout layout, const DecorationArea& area)
{
    // The ring layouts must be caught first: the switch has no case for them and would send them
    // to Ten through its default.
    if (isRingArrangement(layout)) {
        const int ring = m_random.roll(3);
        return arrangeRing(layout,
            ring == 1       ? RingVariant::Hugging1
                : ring == 2 ? RingVariant::Hugging2
                            : RingVariant::Hugging3,
            area);
    }
    switch (layout) {
    case DecorationLayout::One:
        return arrangeOne(area, margins());
    case DecorationLayout::Two:
        return arrangeTwo(area);
    case DecorationLayout::Three:
        return arrangeThree(area, margins());
    case DecorationLayout::Four:
        return arrangeFour(area);
    case DecorationLayout::Five:
        return arrangeFive(area);
    case DecorationLayout::Six:
    case DecorationLayout::Seven:
        // Six and Seven share one calculation, and the extra roll picks the corners: 1 to 3 give
        // no1, 4 to 6 give no2.
        return arrangeSixSeven(
            area, m_random.roll(6) <= 3 ? CornerVariant::no1 : CornerVariant::no2);
    case DecorationLayout::Eight:
        return arrangeEight(area);
    case DecorationLayout::Nine:
        return arrangeNine(area);
    default:
        return arrangeTenDrawn(area);
    }
}

SlotPlaces DecorationArranger::arrangeTenDrawn(const DecorationArea& area)
{
    const DecorationMargins margins = this->margins();
    const TenFit fit = tenFit(area, margins);
    int across = 0;
    int down = 0;
    // The counts are rolled only when Ten fits; otherwise both stay 0 and no roll is used.
    if (fit.TenFits) {
        across = countFromThree(fit.mostAcross);
        down = countFromThree(fit.mostDown);
    }
    TenResult ten = arrangeTen(area, margins, across, down);
    // The size that arrangeTen settled on must be stored, since reveal sizes the pictures from the
    // state and the places were computed for this size.
    m_state.DecorationSize = ten.size;
    m_state.TenFits = ten.TenFits;
    m_state.NotAboveBelow = ten.NotAboveBelow;
    m_state.NotLeftRight = ten.NotLeftRight;
    return ten.places;
}

int DecorationArranger::countFromThree(int most)
{
    if (most < 3) {
        return 0;
    }
    // With most at 7 the roll has 5 faces, giving 3 to 7; with most at 3 it has one face and gives
    // 3.
    return 2 + m_random.roll(most - 2);
}

} // namespace corvandel::layout

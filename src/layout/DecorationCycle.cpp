// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationCycle.h"

#include "layout/DecorationArranger.h"
#include "layout/DecorationServices.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"

namespace corvandel::layout {

namespace {

using forms::Pixels;

// The 40-pixel pictures serve decorations up to 40 pixels, the 60-pixel ones the larger.
constexpr int kSmallPictureSide = 40;

void hideDecorations(forms::ControlArray<forms::Image>& decorationSlots)
{
    for (int slot = 1; slot <= kDecorationSlots; ++slot) {
        decorationSlots[slot].setVisible(false);
    }
}

void moveDecorations(forms::ControlArray<forms::Image>& decorationSlots, Pixels left, Pixels top)
{
    for (int slot = 1; slot <= kDecorationSlots; ++slot) {
        decorationSlots[slot].move(left, top);
    }
}

// Prepares the image fully before making it visible, so the slot's previous picture or size does
// not show. Stretching lets one picture serve several sizes, for example a 60-pixel picture on a
// 50-pixel decoration. Bringing it to the front puts a later reveal above earlier ones where they
// overlap.
void showDecoration(forms::Image& slot, Pixels size, const forms::PicturePtr& picture)
{
    slot.setStretch(true);
    slot.setWidth(size);
    slot.setHeight(size);
    slot.setPicture(picture);
    slot.setVisible(true);
    slot.bringToFront();
}

} // namespace

DecorationCycle::DecorationCycle(LayoutState& state,
    Windows windows,
    const platform::Machine& machine,
    platform::Random& random,
    const DecorationServices& services,
    DecorationArranger& arranger)
    : m_state(state)
    , m_windows(windows)
    , m_machine(machine)
    , m_random(random)
    , m_services(services)
    , m_arranger(arranger)
{
    // The handler captures this object's address, so it is valid only until the destructor removes
    // it.
    m_windows.form3.backdrop.TimerSuits.onTimer = [this] { TimerSuits_Timer(); };
}

DecorationCycle::~DecorationCycle()
{
    // The timer belongs to the window and can outlast this object; without this, a later tick
    // would call into a destroyed cycle.
    m_windows.form3.backdrop.TimerSuits.onTimer = nullptr;
}

void DecorationCycle::switchTimerOn()
{
    if (m_windows.form3.loaded()) {
        m_windows.form3.backdrop.TimerSuits.setEnabled(true);
    }
}

void DecorationCycle::switchDecorationsOn()
{
    // An empty state makes the next tick plan afresh, whatever step the previous cycle had
    // reached.
    m_state.DecorationCycleState.clear();
    m_state.BackdropOn = "ON";
    m_windows.form3.backdrop.TimerSuits.setEnabled(true);
}

void DecorationCycle::switchDecorationsOff()
{
    // Only the flag changes. The timer keeps revealing up to slot 24, and the plan that follows
    // sees "OFF" and hides everything.
    m_state.BackdropOn = "OFF";
}

void DecorationCycle::TimerSuits_Timer()
{
    forms::Timer& timer = m_windows.form3.backdrop.TimerSuits;
    // The step counts reveals already done, so 0 to 23 lead to another reveal and 24 leads to a
    // plan. The timer stops before planning; arrangePix starts it again, while a plan that ends
    // the cycles leaves it stopped.
    if (m_state.DecorationStep >= kDecorationSlots || m_state.DecorationCycleState.empty()) {
        timer.setEnabled(false);
        PlanDecorationCycle();
        return;
    }
    const int step = m_state.DecorationStep + 1;
    m_state.DecorationStep = step;
    reveal(step);
    // This must come before the interval is set below, because it replaces the step interval with
    // the long pause. Without a loaded main window the step interval also serves as the wait
    // before the next plan.
    if (m_windows.form1.loaded() && step == kDecorationSlots) {
        pauseAfterLastReveal();
    }
    timer.setInterval(m_state.DecorationInterval);
}

void DecorationCycle::PlanDecorationCycle()
{
    // A screen smaller than the play area counts as one with a margin, yet decorations there
    // would only lie under the play area: the cycles end as if switched off.
    if (m_state.BackdropOn == "OFF" || !playAreaFitsScreen()) {
        // Storing "OFF" also when the play area does not fit keeps the cycles ended until
        // switchDecorationsOn is called, even if the screen size changes.
        m_state.BackdropOn = "OFF";
        m_state.DecorationStep = 0;
        hideSlots();
        m_state.DecorationCycleState.clear();
        return;
    }
    m_state.DecorationStep = 0;
    hideSlots();
    if (m_windows.form1.loaded()) {
        // The size has to be drawn before arrangePix, which computes the places from it. Without a
        // loaded main window the previous size stays in force.
        drawSize();
    }
    // Parking precedes the arrangement because a layout may leave some slots without a place, and
    // those would otherwise stay at their positions from the last cycle.
    parkSlots();
    if (m_windows.form1.loaded()) {
        drawPictures();
    }
    // The shuffle starts from the unshuffled list each time, so a plan that draws no new pictures
    // still gets a new order.
    m_state.DecorationPictureOrder = shuffledOrder(m_pictures, m_random);
    drawRevealOrder();
    m_state.DecorationInterval = stepIntervalFor(m_random.roll(8));
    m_windows.form3.backdrop.TimerSuits.setInterval(m_state.DecorationInterval);
    // Both values must be set before arrangePix: it restarts the timer only on "reset", and the
    // next tick reveals rather than plans only if the cycle state is not empty.
    m_state.RevealRestart = "reset";
    m_state.DecorationCycleState = "OK";
    m_arranger.arrangePix();
}

bool DecorationCycle::playMode() const
{
    return m_windows.form1.loaded() && m_state.MainWindowMode == "Play";
}

bool DecorationCycle::playAreaFitsScreen() const
{
    if (!playMode()) {
        return true;
    }
    const platform::ScreenSize screen = m_machine.screenSize();
    const forms::PictureBox& playArea = m_windows.form1.table.PicturePobbin;
    // An exact match counts as fitting; one pixel less in either direction does not.
    return playArea.width().pixels().value <= screen.widthPx
        && playArea.height().pixels().value <= screen.heightPx;
}

void DecorationCycle::hideSlots()
{
    hideDecorations(m_windows.form3.backdrop.newstar);
    if (m_windows.form1.loaded()) {
        hideDecorations(m_windows.form1.decorations.newstar);
    }
}

void DecorationCycle::parkSlots()
{
    const Pixels left = m_windows.form3.width().pixels() + Pixels {100};
    const Pixels top = m_windows.form3.height().pixels() + Pixels {100};
    moveDecorations(m_windows.form3.backdrop.newstar, left, top);
    moveDecorations(m_windows.form1.decorations.newstar, left, top);
}

void DecorationCycle::drawSize()
{
    const platform::ScreenSize screen = m_machine.screenSize();
    const forms::PictureBox& playArea = m_windows.form1.table.PicturePobbin;
    const int faces = sizeDrawFaces(playMode(),
        forms::Size {Pixels {screen.widthPx}, Pixels {screen.heightPx}},
        forms::Size {playArea.width(), playArea.height()});
    // Fewer faces cut off the larger sizes: with 90 pixels to spare in play mode there are 4
    // faces, so the size is 30 or 40.
    m_state.DecorationSize = decorationSizeFor(m_random.roll(faces));
}

void DecorationCycle::drawPictures()
{
    const DecorationGrouping grouping =
        m_random.roll(6) <= 3 ? DecorationGrouping::VARIETY : DecorationGrouping::SAME;
    const std::span<const int> allowed = decorationSetFirsts(m_services.CurrentColourSet());
    std::array<int, 6> firsts {};
    // Six sets are drawn even for SAME, which then uses one of them. Draws are independent, so
    // VARIETY can hold the same set more than once.
    for (int& first : firsts) {
        first =
            allowed[static_cast<std::size_t>(m_random.roll(static_cast<int>(allowed.size())) - 1)];
    }
    // Only SAME spends a roll on choosing among the six; VARIETY never reads this value.
    const int same = grouping == DecorationGrouping::SAME ? m_random.roll(6) : 1;
    m_pictures = decorationPictureList(grouping, firsts, same);
}

void DecorationCycle::drawRevealOrder()
{
    m_state.RevealOrder = revealOrderFor(m_random.roll(6));
    if (m_state.RevealOrder == RevealOrder::Randomly) {
        // Shuffling the numbers 1 to 24 yields each slot exactly once, so no decoration is skipped
        // or shown twice. Clockwise needs no list, as reveal then uses the step itself as the
        // slot.
        DecorationOrder decorationSlots;
        for (int slot = 1; slot <= kDecorationSlots; ++slot) {
            decorationSlots[slot] = slot;
        }
        m_state.DecorationPlacementOrder = shuffledOrder(decorationSlots, m_random);
    } else if (m_state.RevealOrder == RevealOrder::CounterClock) {
        m_state.DecorationPlacementOrder = counterClockOrder();
    }
}

void DecorationCycle::reveal(int step)
{
    const int picture = m_state.DecorationPictureOrder[step];
    // At step 5 Clockwise shows slot 5 and CounterClock shows slot 20, while the picture comes
    // from the separately shuffled picture order.
    const int slot = m_state.RevealOrder == RevealOrder::Clockwise
        ? step
        : m_state.DecorationPlacementOrder[step];
    const Pixels size = m_state.DecorationSize;
    forms::PicturePtr suit;
    // A picture number outside the range leaves the pointer empty, and the slot is shown with that
    // instead of indexing beyond the picture arrays.
    if (picture >= 1 && picture <= kDecorationPictures) {
        suit = size.value > kSmallPictureSide
            ? m_windows.form2.decorations.Imgsm1[picture].picture()
            : m_windows.form3.backdrop.ImgsmSuits[picture].picture();
    }
    forms::Image& decoration = m_windows.form3.backdrop.newstar[slot];
    showDecoration(decoration, size, suit);
    if (playMode()) {
        forms::Image& mirror = m_windows.form1.decorations.newstar[slot];
        // arrangePix moves only the backdrop's slots, so the mirror has to take over the position
        // here before it is shown.
        mirror.move(decoration.left(), decoration.top());
        showDecoration(mirror, size, suit);
    }
}

void DecorationCycle::pauseAfterLastReveal()
{
    PauseMoment moment = PauseMoment::StartWindow;
    if (playMode()) {
        moment = m_services.NoGameRunning() ? PauseMoment::AwaitingGame : PauseMoment::DuringGame;
    }
    // Faces and pause come from the same moment's table, so the draw cannot fall outside it. The
    // running tick then hands the interval to the timer.
    m_state.DecorationInterval = pauseFor(moment, m_random.roll(pauseDrawFaces(moment)));
}

} // namespace corvandel::layout

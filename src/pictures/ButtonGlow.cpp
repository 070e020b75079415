// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ButtonGlow.h"

#include "pictures/ButtonGlowRules.h"
#include "pictures/SkinServices.h"
#include "pictures/SkinTexts.h"
#include "pictures/StartWindowColours.h"
#include "pictures/StartupSkinTables.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form3.h"
#include "windows/FrmPeriod.h"

#include <algorithm>

namespace corvandel::pictures {

// Chooses the look of the BEGIN button for the current colour set and animates buttons with a
// shared timer. ChoisiBtn rolls the style, copies the button to the other places that show it and,
// once the tiling is reported done, finishes the start window or lets a skin change go on to the
// backgrounds draw. startGlow records a target word in SkinState and starts the timer; each tick
// looks that word up among the bound targets and sets the next frame. Only one glow runs at a
// time, and stopping it puts a still picture back.
ButtonGlow::ButtonGlow(SkinState& state,
    Windows windows,
    SkinTexts& texts,
    platform::Random& random,
    SkinServices& services)
    : m_state(state)
    , m_windows(windows)
    , m_texts(texts)
    , m_random(random)
    , m_services(services)
{
    m_windows.frmPeriod.glow.TimerButonAnim.onTimer = [this] { onTimerButonAnim(); };
}

ButtonGlow::~ButtonGlow()
{
    // The timer's handler captures this, so a tick after destruction would reach a dead object.
    m_windows.frmPeriod.glow.TimerButonAnim.onTimer = nullptr;
}

void ButtonGlow::bindGlowTarget(
    std::string GlowTarget, forms::Image& picture, const forms::Window& window)
{
    // Only the addresses are kept, so picture and window must outlive this object. If a word is
    // bound twice, the tick finds the first binding.
    m_targets.push_back(Target {std::move(GlowTarget), &picture, &window});
}

void ButtonGlow::ChoisiBtn()
{
    windows::Form1& form1 = m_windows.form1;
    windows::FrmPeriod& frmPeriod = m_windows.frmPeriod;
    // A colour set chosen in advance overrides the current one for as long as it is set.
    if (m_state.PreChosenColourSet) {
        m_state.CurrentColourSet = m_state.PreChosenColourSet;
    }
    const int draw = m_random.roll(6);
    if (m_state.CurrentColourSet) {
        const GlowStyle style = glowStyleOf(*m_state.CurrentColourSet, draw);
        m_state.ButtonGlowStyle = std::string(style.ButtonGlowStyle);
        m_state.ButtonGlowBase = style.ButtonGlowBase;
        // The style is stored even when FrmPeriod is not loaded; BEGIN then keeps its old picture,
        // and the copies below take that one.
        if (frmPeriod.loaded()) {
            form1.options.ImgBegin.setPicture(
                frmPeriod.glow.ImgBtnz[style.ButtonGlowBase].picture());
        }
    }
    form1.table.ImgNewGame.setPicture(form1.options.ImgBegin.picture());
    if (m_state.PreChosenColourSet) {
        form1.start.ImgLtsPlay.setPicture(form1.options.ImgBegin.picture());
        // The start-up velour is tiled: the start window's texts read on it from now on.
        m_texts.startWindow();
    }
    const bool startupDone =
        m_services.StartupState() == "PrepareCrib" && m_state.TilingDoneFlag == "TilingDone";
    if (!startupDone) {
        if (m_state.SkinChangePending == "ChangeSetColor"
            && m_state.TilingDoneFlag == "TilingDone") {
            // Cleared before the callback, so that nothing called from there takes the same tiling
            // as done a second time.
            m_state.TilingDoneFlag.clear();
            if (m_LblBoardColor_Click) {
                m_LblBoardColor_Click();
            }
        }
        m_state.TilingDoneFlag.clear();
        return;
    }
    // Completes the start window before the callback, whose draw of the backgrounds ends start-up.
    finishStartWindow();
    m_state.TilingDoneFlag.clear();
    if (m_LblBoardColor_Click) {
        m_LblBoardColor_Click();
    }
}

void ButtonGlow::startGlow(std::string_view GlowTarget)
{
    forms::Timer& timer = m_windows.frmPeriod.glow.TimerButonAnim;
    // A glow already running keeps its target; a second start is ignored until the first has been
    // stopped.
    if (!m_windows.frmPeriod.loaded() || timer.running()) {
        return;
    }
    // The style is copied at the start, so a new ButtonGlowStyle does not affect a glow in
    // progress. GlowFrame and GlowDirection are not reset and carry on from the last glow.
    m_state.GlowMode = m_state.ButtonGlowStyle;
    m_state.GlowTarget = std::string(GlowTarget);
    timer.setEnabled(true);
}

void ButtonGlow::stopGlow(forms::Image& still)
{
    const auto& buttons = m_windows.frmPeriod.glow.ImgBtnz;
    // stopTimer stands first so that the glow ends even when the base frame is missing. If no glow
    // was running, the picture is left as it is.
    if (stopTimer() && buttons.contains(m_state.ButtonGlowBase)) {
        still.setPicture(buttons[m_state.ButtonGlowBase].picture());
    }
}

void ButtonGlow::stopGlowOutsideMainWindow(forms::Image& button)
{
    if (stopTimer() && m_windows.form1.loaded()) {
        // Restores from BEGIN's present picture rather than from the glow frames, which is why
        // Form1 has to be loaded.
        button.setPicture(m_windows.form1.options.ImgBegin.picture());
    }
}

bool ButtonGlow::running() const
{
    return m_windows.frmPeriod.glow.TimerButonAnim.running();
}

// Returns true only when a glow was really stopped; the callers rely on this to leave a button
// alone that was not glowing.
bool ButtonGlow::stopTimer()
{
    windows::FrmPeriod& frmPeriod = m_windows.frmPeriod;
    forms::Timer& timer = frmPeriod.glow.TimerButonAnim;
    if (!frmPeriod.loaded() || !timer.running()) {
        return false;
    }
    m_state.GlowTarget = "NA";
    m_state.GlowMode = "NA";
    timer.setEnabled(false);
    return true;
}

void ButtonGlow::finishStartWindow()
{
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Start& start = form1.start;
    // Rolled even when no colour set is known; in that case the small print keeps its previous
    // colour.
    const int draw = m_random.roll(4);
    start.ImgTop.setPicture(start.ImgBottom.picture());
    start.ImgCloseWndw.setPicture(form1.layout.ImgXoutA.picture());
    if (m_state.CurrentColourSet) {
        const forms::Colour smallPrint = skinSmallPrintColour(SmallPrintInputs {m_state.velourName,
            *m_state.CurrentColourSet,
            m_state.picks.ButtonVariant,
            draw,
            m_state.SkinTextColour,
            m_state.SkinAccentColour,
            m_state.SkinPanelColour,
            m_state.derived.TubeFrameColour});
        m_state.smallPrintColour = smallPrint;
    }
    colourStartWindow(
        start, m_state.derived.StartTextColour, m_state.SkinTextColour, m_state.SkinButtonPicture);
    // Set after colourStartWindow, so that BEGIN's picture is the one the button keeps.
    start.ImgLtsPlay.setPicture(form1.options.ImgBegin.picture());
    m_texts.startWindow();
}

void ButtonGlow::onTimerButonAnim()
{
    const GlowStep step = glowTick(m_state.GlowMode, m_state.GlowFrame, m_state.GlowDirection);
    // Frame and direction advance before the checks below, so the animation keeps its pace on
    // ticks that cannot show a picture.
    m_state.GlowFrame = step.GlowFrame;
    m_state.GlowDirection = step.GlowDirection;
    const auto& frames = m_windows.frmPeriod.glow.ImgBtnz;
    if (!step.frame || !frames.contains(*step.frame)) {
        return;
    }
    const auto target = std::ranges::find(m_targets, m_state.GlowTarget, &Target::word);
    // No picture is set for a word without a binding, or while the target's window is not loaded;
    // the timer itself keeps running.
    if (target == m_targets.end() || !target->window->loaded()) {
        return;
    }
    target->picture->setPicture(frames[*step.frame].picture());
}

} // namespace corvandel::pictures

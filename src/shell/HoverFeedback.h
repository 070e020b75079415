// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's answer to the mouse: a button label under the mouse turns bold, a close or
// minimise box shows its hover picture, and the large picture buttons glow. The window has no
// event for the mouse leaving a control, so the controls around each one undo its look, stop a
// glow and hide the options menu. One table says what a move over each control does; every
// effect is made only when it changes something. With the minimise box's click and the
// score-details panel that hops aside in the small layout.

#include <string>
#include <string_view>
#include <vector>

namespace corvandel::forms {
class Control;
} // namespace corvandel::forms

namespace corvandel::windows {
class Form1;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::shell {

class ButtonGlow;
class StartupLayout;

class HoverFeedback
{
public:
    enum class Kind
    {
        Bold, // the label turns bold
        Plain, // the label turns plain
        Rest, // the box shows its picture at rest
        Hover, // the box shows its hover picture
        HideMenu, // the options menu hides
        StartGlow, // the button named by the word starts glowing
        StopGlow, // the glow stops and the picture button gets its still picture
        PlainTermsOptions, // the terms-of-use options turn upright
        HopPanel, // the score-details panel moves to its next place
    };

    struct Effect
    {
        Kind kind;
        forms::Control* target = nullptr;
        std::string_view word;
    };

    HoverFeedback(windows::Form1& form1,
        const windows::FrmPeriod& frmPeriod,
        const StartupLayout& layout,
        ButtonGlow& glow);
    HoverFeedback(const HoverFeedback&) = delete;
    HoverFeedback& operator=(const HoverFeedback&) = delete;
    ~HoverFeedback();

    // What a move over `control` does, in order; nothing for a control outside the table.
    [[nodiscard]] std::vector<Effect> effectsOf(const forms::Control& control) const;
    // `HilitesSpot`: where the score-details panel stands in the small layout, "1" at the top of
    // the board frame, "2" in the middle of the play area, "3" at the bottom of the board frame.
    [[nodiscard]] const std::string& HilitesSpot() const { return m_HilitesSpot; }

private:
    struct Row
    {
        forms::Control* control;
        std::vector<Effect> effects;
    };

    void buildGameWindowRows();
    void buildTableRows();
    void buildStartWindowRows();
    void add(forms::Control& control, std::vector<Effect> effects);
    void apply(const Effect& effect);
    void hopPanel();

    windows::Form1& m_form1;
    const windows::FrmPeriod& m_frmPeriod;
    const StartupLayout& m_layout;
    ButtonGlow& m_glow;
    std::vector<Row> m_rows;
    std::string m_HilitesSpot = "3";
};

} // namespace corvandel::shell

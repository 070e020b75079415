// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glowing picture buttons and `ChoisiBtn`: at each finished skin stage it chooses the skin's
// glow style and still button picture; at the end of the start-up skin it finishes the start
// window's look and hands over to the backgrounds, and at the end of a skin change it hands over
// at once. A glow steps the button's picture through its family's frames on the utility window's
// timer, one glow at a time.

#include "pictures/SkinState.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::forms {
class Image;
class Window;
} // namespace corvandel::forms

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form3;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

class SkinServices;
class SkinTexts;

class ButtonGlow
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form3& form3;
        windows::FrmPeriod& frmPeriod;
    };

    ButtonGlow(SkinState& state,
        Windows windows,
        SkinTexts& texts,
        platform::Random& random,
        SkinServices& services);
    ButtonGlow(const ButtonGlow&) = delete;
    ButtonGlow& operator=(const ButtonGlow&) = delete;
    ~ButtonGlow();

    // `LblBoardColor_Click`, which ends start-up and skin changes.
    void setLblBoardColor_Click(std::function<void()> LblBoardColor_Click)
    {
        m_LblBoardColor_Click = std::move(LblBoardColor_Click);
    }
    // The picture that a glow word ("OpenNow", "CribNow", "NewGame", "Update", "online") names;
    // it glows only while its window is loaded.
    void bindGlowTarget(std::string GlowTarget, forms::Image& picture, const forms::Window& window);

    void ChoisiBtn();
    // Starts a glow of the skin's style on the picture of `GlowTarget`, unless one runs.
    void startGlow(std::string_view GlowTarget);
    // Stops the glow that runs, whichever it is, and gives `still` the still button picture.
    void stopGlow(forms::Image& still);
    // The same for the lobby's and the updater's buttons, which take the picture of BEGIN while
    // the main window is loaded.
    void stopGlowOutsideMainWindow(forms::Image& button);
    [[nodiscard]] bool running() const;

private:
    struct Target
    {
        std::string word;
        forms::Image* picture;
        const forms::Window* window;
    };

    // Stops the glow's timer; false when no glow ran.
    bool stopTimer();
    void finishStartWindow();
    void onTimerButonAnim();

    SkinState& m_state;
    Windows m_windows;
    SkinTexts& m_texts;
    platform::Random& m_random;
    SkinServices& m_services;
    std::function<void()> m_LblBoardColor_Click;
    std::vector<Target> m_targets;
};

} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's look while no skin is built: plain colours and drawn close and minimise boxes. It
// starts the music as the start-up skin does, and its colour set is applied at once, so the end of
// the skin comes inside ApplyColourSet.

#include "shell/StartupServices.h"

#include <functional>

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

class PlainStartupSkin final : public StartupSkin
{
public:
    PlainStartupSkin(windows::Form1& form1, StartupMusic& music);

    // Called when the colour set is applied: the end of the skin's tiling.
    void setOnSkinFinished(std::function<void()> finished) { m_finished = std::move(finished); }

    void PickStartupSkin() override;
    void ApplyColourSet() override;

private:
    windows::Form1& m_form1;
    StartupMusic& m_music;
    std::function<void()> m_finished;
};

} // namespace corvandel::shell

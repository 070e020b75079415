// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the own-picture chooser what other rooms own, and the backgrounds entry of
// the options menu while the game wears its plain look.

#include "pictures/ChooserServices.h"

namespace corvandel::engine {
class MatchEngine;
} // namespace corvandel::engine

namespace corvandel::pictures {
class OwnPictureChooser;
struct PicturesState;
} // namespace corvandel::pictures

namespace corvandel::platform {
class Machine;
} // namespace corvandel::platform

namespace corvandel::shell {
class SoundEffects;
struct ShellState;
struct UtilitiesState;
} // namespace corvandel::shell

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::app {

class PlainLookServices;

// `LblBoardColor_Click` of the plain look: after start-up it opens the own-picture chooser; the
// chooser's automatic button takes the own pictures off the table and the card areas, since the
// plain look has no built-in backgrounds to draw.
// TODO(#12): the skin's backgrounds choice replaces this, with its random backgrounds.
class PlainBackgrounds
{
public:
    struct Parts
    {
        windows::Form1& form1;
        const shell::ShellState& shell;
        const pictures::PicturesState& pictures;
        pictures::OwnPictureChooser& chooser;
        shell::UtilitiesState& utilities;
        shell::SoundEffects& sounds;
    };

    explicit PlainBackgrounds(Parts parts);
    PlainBackgrounds(const PlainBackgrounds&) = delete;
    PlainBackgrounds& operator=(const PlainBackgrounds&) = delete;
    ~PlainBackgrounds();

    void LblBoardColor_Click();

private:
    void placeBoardBackground();

    Parts m_parts;
};

class ChooserBridge final : public pictures::ChooserServices
{
public:
    ChooserBridge(const shell::ShellState& shell,
        const PlainLookServices& look,
        const platform::Machine& machine);
    // Both are built after the chooser that calls them; the App hands them over once they stand.
    void setEngine(const engine::MatchEngine* engine) { m_engine = engine; }
    void setBackgrounds(PlainBackgrounds* backgrounds) { m_backgrounds = backgrounds; }

    [[nodiscard]] bool LanguageIsFrench() const override;
    [[nodiscard]] bool NoGameRunning() const override;
    [[nodiscard]] std::string CurrentColourSet() const override;
    [[nodiscard]] std::filesystem::path homeFolder() const override;
    void LblBoardColor_Click() override;
    // TODO(#12): the skin's tiler `TilePicture` takes this over.
    [[nodiscard]] forms::PicturePtr TilePicture(
        const forms::Picture& tile, forms::Size target) override;

private:
    const shell::ShellState& m_shell;
    const PlainLookServices& m_look;
    const platform::Machine& m_machine;
    const engine::MatchEngine* m_engine = nullptr;
    PlainBackgrounds* m_backgrounds = nullptr;
};

} // namespace corvandel::app

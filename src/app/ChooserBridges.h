// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the own-picture chooser what other rooms own: the shell's language, the
// engine, the skin's colour set, backgrounds choice and tiler, and the home folder.

#include "pictures/ChooserServices.h"

namespace corvandel::engine {
class MatchEngine;
} // namespace corvandel::engine

namespace corvandel::pictures {
class Skin;
} // namespace corvandel::pictures

namespace corvandel::platform {
class Machine;
} // namespace corvandel::platform

namespace corvandel::shell {
struct ShellState;
} // namespace corvandel::shell

namespace corvandel::app {

class ChooserBridge final : public pictures::ChooserServices
{
public:
    ChooserBridge(
        const shell::ShellState& shell, pictures::Skin& skin, const platform::Machine& machine);
    // The engine is built after the chooser that calls it; the App hands it over once it stands.
    void setEngine(const engine::MatchEngine* engine) { m_engine = engine; }

    [[nodiscard]] bool LanguageIsFrench() const override;
    [[nodiscard]] bool NoGameRunning() const override;
    [[nodiscard]] std::string CurrentColourSet() const override;
    [[nodiscard]] std::filesystem::path homeFolder() const override;
    void LblBoardColor_Click() override;
    [[nodiscard]] forms::PicturePtr TilePicture(
        const forms::Picture& tile, forms::Size target) override;
    void colourChooserTexts() override;

private:
    const shell::ShellState& m_shell;
    pictures::Skin& m_skin;
    const platform::Machine& m_machine;
    const engine::MatchEngine* m_engine = nullptr;
};

} // namespace corvandel::app

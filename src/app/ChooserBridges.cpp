// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChooserBridges.h"

#include "engine/MatchEngine.h"
#include "pictures/Skin.h"
#include "platform/Machine.h"
#include "shell/ShellState.h"

#include <algorithm>

namespace corvandel::app {

// Passes the own-picture chooser's questions and actions on to the shell state, the skin and the
// machine, which are held by reference and must outlive it. The engine is a pointer that may be
// null, and then no game counts as running.
ChooserBridge::ChooserBridge(
    const shell::ShellState& shell, pictures::Skin& skin, const platform::Machine& machine)
    : m_shell(shell)
    , m_skin(skin)
    , m_machine(machine)
{ }

bool ChooserBridge::LanguageIsFrench() const
{
    return m_shell.LanguageIsFrench;
}

bool ChooserBridge::NoGameRunning() const
{
    return m_engine == nullptr || m_engine->state().NoGameRunning;
}

std::string ChooserBridge::CurrentColourSet() const
{
    return m_skin.CurrentColourSet();
}

std::filesystem::path ChooserBridge::homeFolder() const
{
    return m_machine.homeFolder();
}

void ChooserBridge::LblBoardColor_Click()
{
    m_skin.LblBoardColor_Click();
}

// Has the skin's tiler fill the target's size and wraps the result as a picture; a target of 0 by
// 40 pixels comes out as 1 by 40.
forms::PicturePtr ChooserBridge::TilePicture(const forms::Picture& tile, forms::Size target)
{
    // A surface needs at least one pixel each way to become a picture.
    const forms::Pixels width {std::max(target.width.pixels().value, 1)};
    const forms::Pixels height {std::max(target.height.pixels().value, 1)};
    return forms::Picture::fromImage(m_skin.tiler().tiledImage(tile.image(), width, height));
}

void ChooserBridge::colourChooserTexts()
{
    m_skin.texts().chooser();
}

} // namespace corvandel::app

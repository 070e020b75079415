// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenBridges.h"

#include "engine/MatchEngine.h"
#include "engine/OnlinePlay.h"
#include "layout/Layout.h"
#include "pictures/ResourcePicture.h"
#include "pictures/ResourcePictureLoader.h"
#include "platform/Log.h"
#include "updater/Updater.h"

namespace corvandel::app {

ScreenBridge::ScreenBridge(Parts parts)
    : m_parts(parts)
{ }

void ScreenBridge::LoadResourcePicture(
    std::string_view PictureRequestKey, std::string_view resourceName)
{
    m_parts.loader.requestPicture(std::string(PictureRequestKey), resourceName);
}

bool ScreenBridge::LargeLayout() const
{
    return m_parts.layout.state().LargeLayout;
}

const engine::Statistics& ScreenBridge::statistics() const
{
    return m_parts.engine.state().statistics;
}

forms::PicturePtr ScreenBridge::smallSuitPicture(int index) const
{
    return designPicture("DESIGN_ImgsmSuits_" + std::to_string(index));
}

// Nothing follows the updater's close: its unload gives the main window back.
void ScreenBridge::openUpdater()
{
    (void)m_parts.updater.Open({});
}

bool ScreenBridge::NoGameRunning() const
{
    return m_parts.engine.state().NoGameRunning;
}

forms::PicturePtr ScreenBridge::quitPanelBackground(int index) const
{
    return designPicture("DESIGN_ImgBckQuit_" + std::to_string(index));
}

bool ScreenBridge::ListedInLobby() const
{
    return !m_parts.online.ListedFlag.empty();
}

void ScreenBridge::lobbyRemovalDone(const std::string&)
{
    m_parts.online.ListedFlag.clear();
}

forms::PicturePtr ScreenBridge::designPicture(const std::string& name) const
{
    const auto found = m_designPictures.find(name);
    if (found != m_designPictures.end()) {
        return found->second;
    }
    auto picture = pictures::decodeResourcePicture(m_parts.resources, name);
    if (!picture) {
        platform::logWarning("design picture missing: " + picture.error());
        return nullptr;
    }
    m_designPictures.emplace(name, picture.value());
    return picture.value();
}

} // namespace corvandel::app

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenBridges.h"

#include "engine/MatchEngine.h"
#include "engine/OnlineMailbox.h"
#include "layout/Layout.h"
#include "pictures/ResourcePicture.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/Skin.h"
#include "platform/Log.h"
#include "updater/Updater.h"
#include "windows/Form3.h"

namespace corvandel::app {

// Answers the side screens' questions by asking the owning objects at each call, and passes
// requests on to the loader, the skin and the updater. The only data of its own is the map of
// decoded design pictures, filled on first use. Parts holds references, so the owners must outlive
// the bridge.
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

std::string ScreenBridge::CurrentColourSet() const
{
    return m_parts.skin.CurrentColourSet();
}

std::string ScreenBridge::TubeColourName() const
{
    return m_parts.skin.state().tubeColours.TubeColourName;
}

std::string ScreenBridge::TubeTipColourName() const
{
    return m_parts.skin.state().tubeColours.TubeTipColourName;
}

// Hands out a reference into the engine's state, not a copy, so it must not be kept longer than
// the engine.
const engine::Statistics& ScreenBridge::statistics() const
{
    return m_parts.engine.state().statistics;
}

forms::PicturePtr ScreenBridge::smallSuitPicture(int index) const
{
    // Index 2 asks for DESIGN_ImgsmSuits_2; a picture that cannot be had comes back as nullptr.
    return designPicture("DESIGN_ImgsmSuits_" + std::to_string(index));
}

// Nothing follows the updater's close: its unload gives the main window back.
void ScreenBridge::openUpdater()
{
    (void)m_parts.updater.Open({});
}

void ScreenBridge::colourStatisticsTexts()
{
    m_parts.skin.texts().statistics();
}

bool ScreenBridge::NoGameRunning() const
{
    return m_parts.engine.state().NoGameRunning;
}

forms::PicturePtr ScreenBridge::quitPanelBackground(int index) const
{
    return m_parts.form3.skin.ImgBckQuit[index].picture();
}

void ScreenBridge::startGlow(std::string_view GlowTarget)
{
    m_parts.skin.glow().startGlow(GlowTarget);
}

void ScreenBridge::stopGlow(forms::Image& still)
{
    m_parts.skin.glow().stopGlow(still);
}

bool ScreenBridge::ListedInLobby() const
{
    // Any text in the flag counts as listed.
    return !m_parts.online.ListedFlag.empty();
}

void ScreenBridge::lobbyRemovalDone(const std::string&)
{
    // Clears the flag whatever the reply says, so ListedInLobby turns false even after a failed
    // removal.
    m_parts.online.ListedFlag.clear();
}

forms::PicturePtr ScreenBridge::designPicture(const std::string& name) const
{
    const auto found = m_designPictures.find(name);
    if (found != m_designPictures.end()) {
        return found->second;
    }
    auto picture = pictures::resourcePictureWhenNeeded(m_parts.resources, name);
    if (!picture) {
        // A failure is not stored in the map, so each later request for this name tries again and
        // logs again.
        platform::logWarning("design picture missing: " + picture.error());
        return nullptr;
    }
    m_designPictures.emplace(name, picture.value());
    return picture.value();
}

} // namespace corvandel::app

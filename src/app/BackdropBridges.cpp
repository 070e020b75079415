// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BackdropBridges.h"

#include "engine/MatchEngine.h"
#include "layout/StatusPulse.h"

namespace corvandel::app {

// Answers the backdrop from the look and the engine; while the engine pointer is null, before
// setEngine or after clearing, no game counts as running.
DecorationBridge::DecorationBridge(const layout::StatusPulseServices& look)
    : m_look(look)
{ }

bool DecorationBridge::NoGameRunning() const
{
    return m_engine == nullptr || m_engine->state().NoGameRunning;
}

std::string DecorationBridge::CurrentColourSet() const
{
    return m_look.CurrentColourSet();
}

} // namespace corvandel::app

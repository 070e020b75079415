// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the backdrop what other rooms own: whether a game runs and the colour set for
// the decorations.

#include "layout/DecorationServices.h"

namespace corvandel::engine {
class MatchEngine;
} // namespace corvandel::engine

namespace corvandel::layout {
class StatusPulseServices;
} // namespace corvandel::layout

namespace corvandel::app {

class DecorationBridge final : public layout::DecorationServices
{
public:
    explicit DecorationBridge(const layout::StatusPulseServices& look);
    // The engine is built after the layout that reads it; the App hands it over once it stands.
    void setEngine(const engine::MatchEngine* engine) { m_engine = engine; }

    [[nodiscard]] bool NoGameRunning() const override;
    [[nodiscard]] std::string CurrentColourSet() const override;

private:
    const layout::StatusPulseServices& m_look;
    const engine::MatchEngine* m_engine = nullptr;
};

} // namespace corvandel::app

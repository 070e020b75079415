// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every part of online play works with: the words shared with the table, its own state,
// the link, the lobby, the main window with its timers, the table's engine and the App's chance.

#include "online/PeerWords.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvandel::common {
class RandomSource;
}
namespace corvandel::engine {
class MatchEngine;
struct EngineState;
struct OnlineMailbox;
class TableSettings;
} // namespace corvandel::engine
namespace corvandel::forms {
class Desktop;
}
namespace corvandel::windows {
class Form1;
}

namespace corvandel::online {

class LobbyServices;
class PeerLink;
struct OnlineState;

struct OnlineContext
{
    engine::OnlineMailbox& mailbox;
    OnlineState& state;
    PeerLink& link;
    LobbyServices& lobby;
    windows::Form1& form1;
    forms::Desktop& desktop;
    common::RandomSource& random;
    const engine::TableSettings& settings;
    // The table's engine, once it stands (the App builds it after online play).
    engine::MatchEngine* engine = nullptr;

    bool french() const;
    std::string text(std::string_view english, std::string_view french) const;
    std::optional<LinkRole> myRole() const;
    // The table's state, when the engine stands.
    const engine::EngineState* table() const;
    // A game runs on the table (`NoGameRunning` is 0).
    bool gameRunning() const;
    void setMainWindowEnabled(bool enabled) const;
};

} // namespace corvandel::online

// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/OnlineContext.h"

#include "engine/MatchEngine.h"
#include "engine/OnlineMailbox.h"
#include "engine/TableServices.h"
#include "windows/Form1.h"

namespace corvandel::online {

// Answers the online code's common questions from the mailbox, the settings and the engine,
// reading them afresh at each call.
bool OnlineContext::french() const
{
    return settings.LanguageIsFrench();
}

std::string OnlineContext::text(std::string_view english, std::string_view frenchText) const
{
    return std::string(french() ? frenchText : english);
}

// Empty when the mailbox's word names no role, so callers must test it before they use an end of
// the link.
std::optional<LinkRole> OnlineContext::myRole() const
{
    return linkRoleFrom(mailbox.MyRole);
}

const engine::EngineState* OnlineContext::table() const
{
    return engine == nullptr ? nullptr : &engine->state();
}

// Without an engine this is false, so it can be asked before the engine is handed over.
bool OnlineContext::gameRunning() const
{
    const engine::EngineState* state = table();
    return state != nullptr && !state->NoGameRunning;
}

void OnlineContext::setMainWindowEnabled(bool enabled) const
{
    form1.setEnabled(enabled);
}

} // namespace corvandel::online

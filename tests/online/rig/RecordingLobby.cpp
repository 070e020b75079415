// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/RecordingLobby.h"

#include "engine/OnlineMailbox.h"

namespace corvandel::testing {

// Records what is asked of the lobby, taking LinkState before onOpening can change it and copying
// the agreement fields, since a span does not own them.
void RecordingLobby::LblWebOpponent_Click()
{
    openings.push_back(m_mailbox.LinkState);
    if (onOpening) {
        onOpening();
    }
}

void RecordingLobby::onAgreementMessage(online::LinkRole, std::span<const std::string> fields)
{
    agreements.emplace_back(fields.begin(), fields.end());
}

} // namespace corvandel::testing

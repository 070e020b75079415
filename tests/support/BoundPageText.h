// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page-text fetch of a second player on the same machine: the same waiting fetch as the
// game's, but from a local address of its own (127.0.0.2, ...), so that a lobby sees two players.

#include "platform/PageText.h"

#include <string>

namespace corvandel::testing {

class BoundPageText final : public platform::PageText
{
public:
    explicit BoundPageText(std::string localAddress);

    [[nodiscard]] std::string fetchPageText(const std::string& url) override;

private:
    std::string m_localAddress;
};

} // namespace corvandel::testing

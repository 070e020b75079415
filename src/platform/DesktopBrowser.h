// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's own browser, through Qt's desktop services.

#include "platform/Browser.h"

namespace corvandel::platform {

class DesktopBrowser final : public Browser
{
public:
    [[nodiscard]] common::Status openWebPage(const std::string& url) override;
};

} // namespace corvandel::platform

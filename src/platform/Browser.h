// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens a web page in the user's browser. Only web addresses are opened: a file, a program or
// any other kind of address is refused, whatever the text came from.

#include "common/Result.h"

#include <string>
#include <string_view>

namespace corvandel::platform {

// True for an absolute http or https address with a host.
[[nodiscard]] bool isWebAddress(std::string_view url);

class Browser
{
public:
    Browser() = default;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;
    virtual ~Browser() = default;

    [[nodiscard]] virtual common::Status openWebPage(const std::string& url) = 0;
};

} // namespace corvandel::platform

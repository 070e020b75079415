// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which replies' bodies a web read takes: only a success's. Any other status ends the read as
// soon as its head comes, however long its body.

namespace corvandel::platform {

[[nodiscard]] constexpr bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

// A success that brings a body: 204 and 205 never do.
[[nodiscard]] constexpr bool bringsContent(int status)
{
    return isSuccessStatus(status) && status != 204 && status != 205;
}

} // namespace corvandel::platform

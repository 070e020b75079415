// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which replies' bodies a web read takes: only a success's. Any other status ends the read as
// soon as its head comes, however long its body, except a redirect that Qt goes on with.

class QNetworkReply;

namespace corvandel::platform {

[[nodiscard]] constexpr bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

// The reply's head asks for another address that Qt's access manager then asks for itself, or
// refuses with an error of its own.
[[nodiscard]] bool isRedirectQtFollows(const QNetworkReply& reply);

} // namespace corvandel::platform

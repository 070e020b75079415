// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a web request reaches its server, as the desktop's proxy settings say (Qt's system proxy
// lookup reads http_proxy, https_proxy, all_proxy and no_proxy, or the desktop's own settings):
// straight; through an HTTP proxy, which takes a plain http request whole (the request names the
// full address) and carries an https one through a tunnel it opens on CONNECT, so that only the
// two ends read it; or through a SOCKS proxy, which Qt's socket speaks to. This machine's own
// addresses are always reached straight. And the bytes of those requests.

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>
#include <QUrl>

namespace corvandel::platform {

struct HttpRoute
{
    enum class Way
    {
        Straight,
        HttpProxy, // the request goes to the proxy in absolute form
        Tunnel, // CONNECT through the proxy, then TLS to the server
        Socks,
    };

    Way way = Way::Straight;
    // Where the connection goes: the server, or the HTTP proxy.
    QString host;
    quint16 port = 0;
    // The SOCKS proxy, for Way::Socks.
    QNetworkProxy socks;
    // The proxy's "Proxy-Authorization" value, when its address holds a user.
    QByteArray proxyAuthorization;

    [[nodiscard]] bool throughProxy() const { return way != Way::Straight; }
};

// The route for `address` (an http or https address).
[[nodiscard]] HttpRoute routeFor(const QUrl& address);

// The GET of `address` for `route`.
[[nodiscard]] QByteArray requestFor(const QUrl& address, const HttpRoute& route);

// The CONNECT that opens a tunnel to `address`'s server.
[[nodiscard]] QByteArray tunnelRequestFor(const QUrl& address, const HttpRoute& route);

// The port of `address`, or its scheme's.
[[nodiscard]] quint16 portOf(const QUrl& address);

} // namespace corvandel::platform

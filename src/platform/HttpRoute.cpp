// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpRoute.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkProxyFactory>

namespace corvandel::platform {
namespace {

// "host:port" as the Host header and CONNECT give it, an IPv6 address in brackets.
QByteArray authorityOf(const QUrl& address, bool alwaysPort)
{
    QByteArray host = address.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':')) {
        host = "[" + host + "]";
    }
    if (alwaysPort || address.port() != -1) {
        host += ":" + QByteArray::number(portOf(address));
    }
    return host;
}

QByteArray proxyHeaders(const HttpRoute& route)
{
    return route.proxyAuthorization.isEmpty()
        ? QByteArray()
        : "Proxy-Authorization: " + route.proxyAuthorization + "\r\n";
}

} // namespace

quint16 portOf(const QUrl& address)
{
    return static_cast<quint16>(address.port(address.scheme() == "https" ? 443 : 80));
}

HttpRoute routeFor(const QUrl& address)
{
    HttpRoute route {HttpRoute::Way::Straight, address.host(), portOf(address), {}, {}};
    // This machine is reached straight, as browsers reach it: no proxy could do better.
    if (address.host() == "localhost" || QHostAddress(address.host()).isLoopback()) {
        return route;
    }
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(address));
    if (proxies.isEmpty()) {
        return route;
    }
    // The first is the one to use; those after it are fall-backs a browser does not try either.
    const QNetworkProxy& proxy = proxies.front();
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        route.way =
            address.scheme() == "https" ? HttpRoute::Way::Tunnel : HttpRoute::Way::HttpProxy;
        route.host = proxy.hostName();
        route.port = proxy.port() > 0 ? proxy.port() : 8080;
        if (!proxy.user().isEmpty()) {
            route.proxyAuthorization =
                "Basic " + (proxy.user() + ":" + proxy.password()).toUtf8().toBase64();
        }
        return route;
    case QNetworkProxy::Socks5Proxy:
        route.way = HttpRoute::Way::Socks;
        route.socks = proxy;
        return route;
    default:
        return route;
    }
}

QByteArray requestFor(const QUrl& address, const HttpRoute& route)
{
    QByteArray target;
    if (route.way == HttpRoute::Way::HttpProxy) {
        // The proxy needs the whole address; it never sees a password in it.
        QUrl whole = address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
        if (whole.path().isEmpty()) {
            whole.setPath("/");
        }
        target = whole.toString(QUrl::FullyEncoded).toUtf8();
    } else {
        target = address.path(QUrl::FullyEncoded).toUtf8();
        if (target.isEmpty()) {
            target = "/";
        }
        if (address.hasQuery()) {
            target += "?" + address.query(QUrl::FullyEncoded).toUtf8();
        }
    }
    // Some sites answer no request that names no agent.
    return "GET " + target + " HTTP/1.1\r\nHost: " + authorityOf(address, false)
        + "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: identity\r\nConnection: close\r\n"
        + (route.way == HttpRoute::Way::HttpProxy ? proxyHeaders(route) : QByteArray()) + "\r\n";
}

QByteArray tunnelRequestFor(const QUrl& address, const HttpRoute& route)
{
    const QByteArray authority = authorityOf(address, true);
    return "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority
        + "\r\nUser-Agent: Mozilla/5.0\r\n" + proxyHeaders(route) + "\r\n";
}

} // namespace corvandel::platform

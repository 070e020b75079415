// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One TCP connection to a host name, made as browsers make it ("happy eyeballs"): the name's
// addresses are tried in turn, the two families taking turns, and the next attempt starts when
// the one before fails or has not connected within kAttemptDelay; the first that connects is kept
// and the others are dropped. So one dead address (an IPv6 path that drops packets, one server of
// several that is down) costs a quarter of a second, not a connect timeout. The race sets no
// limit of its own on time: the request that runs it does.

#include "platform/DeleteLater.h"
#include "platform/HostLookup.h"
#include "platform/TransferFailure.h"

#include <QNetworkProxy>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSslSocket;

namespace corvandel::platform {

// The failure a socket's error stands for, under the number that Qt's network access gives the
// same failure; `host` is the name it was to reach.
[[nodiscard]] TransferFailure socketFailure(const QSslSocket& socket, const QString& host);

class ConnectionRace
{
public:
    static constexpr std::chrono::milliseconds kAttemptDelay {250};

    struct Handlers
    {
        // The connection that won; it is the receiver's, with no signal of the race left on it.
        std::function<void(SocketPointer)> onConnected;
        std::function<void(const TransferFailure&)> onFailure;
    };

    // With a `localAddress` the connections leave from that address of this machine. Without a
    // `lookUp` the system looks names up.
    ConnectionRace(Handlers handlers, std::string localAddress, HostLookup lookUp);
    ~ConnectionRace();
    ConnectionRace(const ConnectionRace&) = delete;
    ConnectionRace& operator=(const ConnectionRace&) = delete;

    // Connects to `host` at `port` after dropping any race that runs. Through a SOCKS `proxy`
    // there is nothing to race: the proxy looks the name up and connects. Events come from the
    // event loop, never from within this call.
    void start(const QString& host, quint16 port, const QNetworkProxy& proxy = {});
    void abort();

private:
    void addressesFound(const std::vector<std::string>& addresses);
    void startNextAttempt();
    void attemptFailed(QSslSocket* socket);
    // Starts the next attempt at once after one failed, or fails when none is left.
    void moveOn();
    void connected(QSslSocket* socket);
    void fail(const TransferFailure& failure);

    Handlers m_handlers;
    std::string m_localAddress;
    HostLookup m_lookUp;
    QString m_host;
    quint16 m_port = 0;
    QNetworkProxy m_proxy;
    std::vector<std::string> m_addresses;
    std::size_t m_nextAddress = 0;
    std::vector<SocketPointer> m_attempts;
    std::optional<TransferFailure> m_lastFailure;
    QTimer m_nextAttempt;
    // Context of the race's signals: dropping it silences the lookup and the attempts.
    std::unique_ptr<QObject> m_context;
};

} // namespace corvandel::platform

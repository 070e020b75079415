// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpGet.h"

#include "platform/Browser.h"
#include "platform/ConnectionRace.h"
#include "platform/HttpRoute.h"
#include "platform/HttpStatus.h"
#include "platform/Log.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QObject>
#include <QSslSocket>

#include <algorithm>
#include <array>

namespace corvandel::platform {
namespace {

// The statuses that send the request on, when the head names where to.
constexpr std::array kRedirects {301, 302, 303, 307, 308};

// A failure to reach the proxy is the proxy's, not the server's.
TransferFailure asProxyFailure(TransferFailure failure, const HttpRoute& route)
{
    // Problems other than these two keep their number and kind, since they are not about reaching
    // the proxy.
    if (failure.problem == TransferProblem::ConnectionRefused) {
        failure.number = QNetworkReply::ProxyConnectionRefusedError;
        failure.problem = TransferProblem::ProxyRefused;
    } else if (failure.problem == TransferProblem::ServerNotFound) {
        failure.number = QNetworkReply::ProxyNotFoundError;
        failure.problem = TransferProblem::ProxyNotFound;
        failure.detail = route.host.toStdString();
    }
    return failure;
}

} // namespace

// The buffer has at least one byte: a read of length zero would make no progress, and Qt takes a
// read buffer size of 0 as no limit at all.
HttpGet::HttpGet(
    Handlers handlers, std::string localAddress, std::int64_t readBufferBytes, HostLookup lookUp)
    : m_handlers(std::move(handlers))
    , m_buffer(static_cast<std::size_t>(std::max<std::int64_t>(readBufferBytes, 1)), '\0')
    , m_route(std::make_unique<HttpRoute>())
    , m_race(std::make_unique<ConnectionRace>(
          ConnectionRace::Handlers {
              [this](SocketPointer socket) { connectionMade(std::move(socket)); },
              [this](const TransferFailure& failure) { connectionFailed(failure); }},
          std::move(localAddress),
          std::move(lookUp)))
{ }

HttpGet::~HttpGet()
{
    abort();
}

void HttpGet::start(const QUrl& address)
{
    abort();
    m_running = true;
    m_redirects = 0;
    m_address = address;
    // The queued call belongs to this object, so an abort() before the event loop gets to it
    // destroys the object and the call never runs.
    m_connection = std::make_unique<QObject>();
    QMetaObject::invokeMethod(
        m_connection.get(), [this] { connectTo(m_address); }, Qt::QueuedConnection);
}

// Calls no handler; whoever ends the transfer reports the ending afterwards.
void HttpGet::abort()
{
    closeConnection();
    m_running = false;
}

// Serves the first address and each redirect alike, so all that belongs to one connection is reset
// here. The redirect count is not, as it spans the whole transfer.
void HttpGet::connectTo(const QUrl& address)
{
    closeConnection();
    ++m_generation;
    m_reader = {};
    m_headDelivered = false;
    m_bytesCame = false;
    m_tunnelReply.clear();
    deliver(m_handlers.onConnecting);
    *m_route = routeFor(address);
    m_tunnelling = m_route->way == HttpRoute::Way::Tunnel;
    m_race->start(m_route->host, m_route->port, m_route->socks);
}

void HttpGet::connectionMade(SocketPointer socket)
{
    m_socket = std::move(socket);
    // The lambdas below are tied to this fresh object; destroying it cuts them off from the
    // socket, whose own deletion is deferred.
    m_connection = std::make_unique<QObject>();
    QSslSocket* made = m_socket.get();
    QObject* context = m_connection.get();
    // Qt reads no further ahead than this: a fast server waits for us.
    made->setReadBufferSize(static_cast<qint64>(m_buffer.size()));
    QObject::connect(made, &QSslSocket::readyRead, context, [this] { readArrivals(); });
    QObject::connect(made, &QSslSocket::errorOccurred, context, [this](auto error) {
        // A close by the server can raise both this error and the disconnected signal. Whichever
        // comes first ends the connection and drops the context, so the second is not heard.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            connectionClosed();
        } else {
            socketFailed();
        }
    });
    QObject::connect(made, &QSslSocket::disconnected, context, [this] { connectionClosed(); });
    QObject::connect(made, &QSslSocket::encrypted, context, [this] { sendRequest(); });
    // Through a tunnel the proxy must answer before encryption begins; over https the request
    // waits for the encrypted signal; otherwise it can go out at once.
    if (m_tunnelling) {
        made->write(tunnelRequestFor(m_address, *m_route));
    } else if (m_address.scheme() == "https") {
        startEncryption();
    } else {
        sendRequest();
    }
}

void HttpGet::connectionFailed(TransferFailure failure)
{
    fail(m_route->throughProxy() ? asProxyFailure(std::move(failure), *m_route) : failure);
}

void HttpGet::startEncryption()
{
    // The certificate must be the server's name's, whichever address or tunnel reached it.
    m_socket->setPeerVerifyName(m_address.host());
    m_socket->startClientEncryption();
}

void HttpGet::sendRequest()
{
    // Qt's write only queues the bytes, so onRequestSent means that the request was handed over,
    // not that it has reached the server.
    m_socket->write(requestFor(m_address, *m_route));
    deliver(m_handlers.onRequestSent);
}

void HttpGet::readArrivals()
{
    // A handler may abort or restart the transfer, and both change m_generation. Comparing it
    // after each call keeps bytes of the old connection from being fed to the new one.
    const std::uint64_t generation = m_generation;
    while (m_socket && m_socket->bytesAvailable() > 0) {
        const qint64 got = m_socket->read(m_buffer.data(), static_cast<qint64>(m_buffer.size()));
        if (got <= 0) {
            return;
        }
        deliver(m_handlers.onBytes);
        // The view points into m_buffer, which the next read overwrites, so a receiver must use or
        // copy the bytes before it returns.
        const std::string_view bytes(m_buffer.data(), static_cast<std::size_t>(got));
        if (generation != m_generation || !(m_tunnelling ? readTunnelReply(bytes) : read(bytes))) {
            return;
        }
    }
}

bool HttpGet::readTunnelReply(std::string_view bytes)
{
    // Takes no more than the room left. The text stops at one byte past the limit, so the
    // subtraction cannot fall below zero.
    m_tunnelReply.append(bytes.substr(0, kMaxReplyHeadBytes + 1 - m_tunnelReply.size()));
    const auto reply = readReplyHead(m_tunnelReply);
    if (!reply) {
        return true;
    }
    if (!*reply) {
        fail({QNetworkReply::ProxyConnectionRefusedError,
            TransferProblem::UnreadableReply,
            {},
            "proxy: " + reply->error()});
        return false;
    }
    const int status = reply->value().status;
    if (!isSuccessStatus(status)) {
        fail({status, TransferProblem::ProxyDenied, {}, {}});
        return false;
    }
    // The server speaks first in no TLS: bytes past the proxy's answer are no tunnel's.
    if (m_tunnelReply.size() != reply->value().size) {
        fail({QNetworkReply::ProtocolFailure,
            TransferProblem::UnreadableReply,
            {},
            "proxy: bytes after its answer"});
        return false;
    }
    // Arrivals from now on belong to the server and go to read(). Returning false ends the reading
    // loop, and the next bytes come with a new signal once TLS is under way.
    m_tunnelling = false;
    m_tunnelReply.clear();
    startEncryption();
    return false;
}

bool HttpGet::read(std::string_view bytes)
{
    const std::uint64_t generation = m_generation;
    m_bytesCame = true;
    while (!bytes.empty()) {
        std::string_view body;
        // One arrival can hold the end of the head and the start of the body, so the reader says
        // how many bytes it used and the loop offers it the rest.
        bytes.remove_prefix(m_reader.take(bytes, body));
        const ReplyReader::Stage stage = m_reader.stage();
        if (stage == ReplyReader::Stage::Failed) {
            fail({QNetworkReply::ProtocolFailure,
                TransferProblem::UnreadableReply,
                {},
                m_reader.error()});
            return false;
        }
        // The head is announced once, as soon as the reader is past it, and so before any body
        // piece; a reply with an empty body gets here too.
        if (stage != ReplyReader::Stage::Head && !m_headDelivered && !headArrived()) {
            return false;
        }
        if (!body.empty()) {
            deliver(m_handlers.onBody, body);
            if (generation != m_generation) {
                return false;
            }
        }
        if (stage == ReplyReader::Stage::Done) {
            complete();
            return false;
        }
    }
    return true;
}

bool HttpGet::headArrived()
{
    m_headDelivered = true;
    const ReplyHead& head = m_reader.head();
    // A redirect status without a location leads nowhere, so its head is passed on like any other
    // and the receiver decides.
    if (std::ranges::find(kRedirects, head.status) == kRedirects.end() || head.location.empty()) {
        const std::uint64_t generation = m_generation;
        deliver(m_handlers.onHead, head);
        return generation == m_generation;
    }
    // A relative location is read against the current address: from /files/latest, "v2" leads to
    // /files/v2. The result is a copy, as connectTo resets the reader that holds the head.
    const QUrl target = m_address.resolved(QUrl(QString::fromStdString(head.location)));
    // A transfer that began encrypted may not be sent on to an unencrypted address.
    if (!isWebAddress(target.toString().toStdString())
        || (m_address.scheme() == "https" && target.scheme() != "https")) {
        fail({QNetworkReply::InsecureRedirectError, TransferProblem::RedirectNotAllowed, {}, {}});
        return false;
    }
    // Counted before comparing, so exactly kMaxRedirects redirects are followed and the next one
    // fails.
    if (++m_redirects > kMaxRedirects) {
        fail({QNetworkReply::TooManyRedirectsError, TransferProblem::TooManyRedirects, {}, {}});
        return false;
    }
    m_address = target;
    connectTo(target);
    return false;
}

void HttpGet::connectionClosed()
{
    const std::uint64_t generation = m_generation;
    // What came before the close is still to be read.
    readArrivals();
    // Those last bytes may have completed, failed or redirected the transfer; the close then has
    // nothing left to decide.
    if (generation != m_generation || !m_socket) {
        return;
    }
    // Only now can the reader tell whether the close is the body's end or a cut.
    m_reader.closed();
    switch (m_reader.stage()) {
    case ReplyReader::Stage::Done:
        complete();
        return;
    case ReplyReader::Stage::CutShort:
        cutShort();
        return;
    default:
        // Bytes that made no head are a reply that cannot be read, not none.
        fail({QNetworkReply::RemoteHostClosedError,
            m_bytesCame ? TransferProblem::UnreadableReply : TransferProblem::ConnectionClosed,
            {},
            m_reader.error()});
        return;
    }
}

void HttpGet::socketFailed()
{
    // Before the body begins, a broken connection is reported with the socket's own reason, which
    // includes a failed TLS handshake.
    if (m_reader.stage() != ReplyReader::Stage::Body) {
        fail(socketFailure(*m_socket, m_address.host()));
        return;
    }
    // A connection that breaks while the body comes cuts it, whatever its framing.
    const std::uint64_t generation = m_generation;
    // Bytes already received are handed on first. If they finish the body, the generation has
    // changed and no cut is reported.
    readArrivals();
    if (generation == m_generation) {
        cutShort();
    }
}

void HttpGet::closeConnection()
{
    ++m_generation;
    m_race->abort();
    // Dropped before the socket is aborted, because aborting an open socket emits disconnected,
    // which would run connectionClosed in the middle of this.
    m_connection.reset();
    if (m_socket) {
        m_socket->abort();
        m_socket.reset();
    }
}

void HttpGet::complete()
{
    // Comes before the handler, here and in the two endings below: the handler sees running()
    // false and may start a new transfer, which an abort made afterwards would kill.
    abort();
    deliver(m_handlers.onComplete);
}

void HttpGet::cutShort()
{
    abort();
    deliver(m_handlers.onCutShort);
}

void HttpGet::fail(const TransferFailure& failure)
{
    abort();
    deliver(m_handlers.onFailure, failure);
}

} // namespace corvandel::platform

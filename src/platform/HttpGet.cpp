// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpGet.h"

#include "platform/Browser.h"
#include "platform/Log.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QNetworkReply>
#include <QObject>
#include <QSslSocket>
#include <QTcpSocket>

#include <algorithm>
#include <array>

namespace corvandel::platform {
namespace {

// The statuses that send the request on, when the head names where to.
constexpr std::array kRedirects {301, 302, 303, 307, 308};

QByteArray requestFor(const QUrl& address)
{
    QByteArray target = address.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty()) {
        target = "/";
    }
    if (address.hasQuery()) {
        target += "?" + address.query(QUrl::FullyEncoded).toUtf8();
    }
    QByteArray host = address.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':')) {
        host = "[" + host + "]";
    }
    if (address.port() != -1) {
        host += ":" + QByteArray::number(address.port());
    }
    // Some sites answer no request that names no agent.
    return "GET " + target + " HTTP/1.1\r\nHost: " + host
        + "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// The socket's error under the number that Qt's network access gives the same failure.
TransferFailure failureOf(const QTcpSocket& socket, const QUrl& address)
{
    const std::string words = socket.errorString().toStdString();
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return {QNetworkReply::ConnectionRefusedError, TransferProblem::ConnectionRefused, {}};
    case QAbstractSocket::HostNotFoundError:
        return {QNetworkReply::HostNotFoundError,
            TransferProblem::ServerNotFound,
            address.host().toStdString()};
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return {
            QNetworkReply::SslHandshakeFailedError, TransferProblem::SecureConnectionFailed, words};
    case QAbstractSocket::SocketTimeoutError:
        return {QNetworkReply::TimeoutError, TransferProblem::NetworkFailed, words};
    case QAbstractSocket::ProxyConnectionRefusedError:
        return {QNetworkReply::ProxyConnectionRefusedError, TransferProblem::NetworkFailed, words};
    case QAbstractSocket::ProxyNotFoundError:
        return {QNetworkReply::ProxyNotFoundError, TransferProblem::NetworkFailed, words};
    default:
        return {QNetworkReply::UnknownNetworkError, TransferProblem::NetworkFailed, words};
    }
}

} // namespace

void HttpGet::DeleteLater::operator()(QObject* object) const
{
    object->deleteLater();
}

HttpGet::HttpGet(Handlers handlers, std::string localAddress, std::int64_t readBufferBytes)
    : m_handlers(std::move(handlers))
    , m_localAddress(std::move(localAddress))
    , m_buffer(static_cast<std::size_t>(std::max<std::int64_t>(readBufferBytes, 1)), '\0')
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
    m_connection = std::make_unique<QObject>();
    QMetaObject::invokeMethod(
        m_connection.get(), [this] { connectTo(m_address); }, Qt::QueuedConnection);
}

void HttpGet::abort()
{
    closeConnection();
    m_running = false;
}

void HttpGet::connectTo(const QUrl& address)
{
    closeConnection();
    ++m_generation;
    m_reader = {};
    m_headDelivered = false;
    deliver(m_handlers.onConnecting);
    const bool secure = address.scheme() == "https";
    std::unique_ptr<QTcpSocket> socketMade = secure
        ? std::unique_ptr<QTcpSocket>(std::make_unique<QSslSocket>())
        : std::make_unique<QTcpSocket>();
    m_socket.reset(socketMade.release());
    m_connection = std::make_unique<QObject>();
    QTcpSocket* socket = m_socket.get();
    QObject* context = m_connection.get();
    // Qt reads no further ahead than this: a fast server waits for us.
    socket->setReadBufferSize(static_cast<qint64>(m_buffer.size()));
    if (!m_localAddress.empty()
        && !socket->bind(QHostAddress(QString::fromStdString(m_localAddress)))) {
        const TransferFailure failure {QNetworkReply::UnknownNetworkError,
            TransferProblem::NetworkFailed,
            "cannot leave from " + m_localAddress + ": " + socket->errorString().toStdString()};
        QMetaObject::invokeMethod(
            context, [this, failure] { fail(failure); }, Qt::QueuedConnection);
        return;
    }
    QObject::connect(socket, &QTcpSocket::readyRead, context, [this] { readArrivals(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, context, [this](auto error) {
        if (error == QAbstractSocket::RemoteHostClosedError) {
            connectionClosed();
        } else {
            socketFailed();
        }
    });
    QObject::connect(socket, &QTcpSocket::disconnected, context, [this] { connectionClosed(); });
    const auto port = static_cast<quint16>(address.port(secure ? 443 : 80));
    if (secure) {
        auto* secureSocket = static_cast<QSslSocket*>(socket);
        QObject::connect(secureSocket, &QSslSocket::encrypted, context, [this] { sendRequest(); });
        secureSocket->connectToHostEncrypted(address.host(), port);
    } else {
        QObject::connect(socket, &QTcpSocket::connected, context, [this] { sendRequest(); });
        socket->connectToHost(address.host(), port);
    }
}

void HttpGet::sendRequest()
{
    m_socket->write(requestFor(m_address));
    deliver(m_handlers.onRequestSent);
}

void HttpGet::readArrivals()
{
    const std::uint64_t generation = m_generation;
    while (m_socket && m_socket->bytesAvailable() > 0) {
        const qint64 got = m_socket->read(m_buffer.data(), static_cast<qint64>(m_buffer.size()));
        if (got <= 0) {
            return;
        }
        deliver(m_handlers.onBytes);
        if (generation != m_generation
            || !read(std::string_view(m_buffer.data(), static_cast<std::size_t>(got)))) {
            return;
        }
    }
}

bool HttpGet::read(std::string_view bytes)
{
    const std::uint64_t generation = m_generation;
    while (!bytes.empty()) {
        std::string_view body;
        bytes.remove_prefix(m_reader.take(bytes, body));
        const ReplyReader::Stage stage = m_reader.stage();
        if (stage == ReplyReader::Stage::Failed) {
            fail({QNetworkReply::ProtocolFailure,
                TransferProblem::UnreadableReply,
                m_reader.error()});
            return false;
        }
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
    if (std::ranges::find(kRedirects, head.status) == kRedirects.end() || head.location.empty()) {
        const std::uint64_t generation = m_generation;
        deliver(m_handlers.onHead, head);
        return generation == m_generation;
    }
    const QUrl target = m_address.resolved(QUrl(QString::fromStdString(head.location)));
    if (!isWebAddress(target.toString().toStdString())
        || (m_address.scheme() == "https" && target.scheme() != "https")) {
        fail({QNetworkReply::InsecureRedirectError, TransferProblem::RedirectNotAllowed, {}});
        return false;
    }
    if (++m_redirects > kMaxRedirects) {
        fail({QNetworkReply::TooManyRedirectsError, TransferProblem::TooManyRedirects, {}});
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
    if (generation != m_generation || !m_socket) {
        return;
    }
    const bool headCame = m_reader.stage() != ReplyReader::Stage::Head;
    m_reader.closed();
    switch (m_reader.stage()) {
    case ReplyReader::Stage::Done:
        complete();
        return;
    case ReplyReader::Stage::CutShort:
        cutShort();
        return;
    default:
        fail({QNetworkReply::RemoteHostClosedError,
            headCame ? TransferProblem::UnreadableReply : TransferProblem::ConnectionClosed,
            {}});
        return;
    }
}

void HttpGet::socketFailed()
{
    if (m_reader.stage() != ReplyReader::Stage::Body) {
        fail(failureOf(*m_socket, m_address));
        return;
    }
    // A connection that breaks while the body comes cuts it, whatever its framing.
    const std::uint64_t generation = m_generation;
    readArrivals();
    if (generation == m_generation) {
        cutShort();
    }
}

void HttpGet::closeConnection()
{
    ++m_generation;
    m_connection.reset();
    if (m_socket) {
        m_socket->abort();
        m_socket.reset();
    }
}

void HttpGet::complete()
{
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

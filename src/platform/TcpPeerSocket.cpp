// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TcpPeerSocket.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace corvandel::platform {
namespace {

// Listening on every address gives IPv4 peers as IPv6-mapped addresses; the lobby compares the
// plain IPv4 form.
std::string addressText(const QHostAddress& address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return (isIpv4 ? QHostAddress(ipv4) : address).toString().toStdString();
}

// Messages are small and each is answered: with Nagle's algorithm a message written while the
// one before is unacknowledged waits for the peer's delayed acknowledgement (40 ms on Linux).
void sendAtOnce(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

} // namespace

// Nothing is opened yet. The server and socket signal handlers that capture `this` are connected
// with m_context as their receiver, so disconnecting a sender from m_context silences it for this
// end and leaves its other connections alone.
TcpPeerSocket::TcpPeerSocket(std::string localAddress, std::chrono::milliseconds connectTimeout)
    : m_localAddress(std::move(localAddress))
    , m_connectTimeout(connectTimeout)
    , m_context(std::make_unique<QObject>())
    , m_server(std::make_unique<QTcpServer>())
{
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_context.get(), [this] {
        takeConnectionRequests();
    });
}

TcpPeerSocket::~TcpPeerSocket()
{
    // The callbacks go first, then the handlers, because abort() can emit disconnected and would
    // otherwise run code of an object being destroyed. Sockets still owned by m_context die with
    // it.
    clearCallbacks();
    QObject::disconnect(m_server.get(), nullptr, m_context.get(), nullptr);
    if (m_socket != nullptr) {
        QObject::disconnect(m_socket, nullptr, m_context.get(), nullptr);
        m_socket->abort();
    }
}

std::uint16_t TcpPeerSocket::listeningPort() const
{
    return m_server->isListening() ? m_server->serverPort() : 0;
}

std::size_t TcpPeerSocket::bufferedBytes() const
{
    return m_socket == nullptr ? 0 : static_cast<std::size_t>(m_socket->bytesAvailable());
}

common::Status TcpPeerSocket::listen(std::uint16_t port)
{
    close();
    const QHostAddress local = m_localAddress.empty()
        ? QHostAddress(QHostAddress::Any)
        : QHostAddress(QString::fromStdString(m_localAddress));
    if (!m_server->listen(local, port)) {
        return common::failure("cannot listen on port " + std::to_string(port) + ": "
            + m_server->errorString().toStdString());
    }
    m_state = PeerSocketState::Listening;
    return common::success();
}

// Works only while connectionRequested() runs: takeConnectionRequests() sets m_request just before
// that call and drops the request once it returns.
common::Status TcpPeerSocket::accept()
{
    if (m_request == nullptr) {
        return common::failure("no connection request to accept");
    }
    QTcpSocket* socket = m_request;
    // A null m_request tells takeConnectionRequests() that the request was taken, so it does not
    // abort the socket.
    m_request = nullptr;
    m_server->close();
    socket->setParent(m_context.get());
    m_remoteAddress = addressText(socket->peerAddress());
    m_state = PeerSocketState::Connected;
    adopt(socket);
    sendAtOnce(socket);
    // Text the requester sent before the accept waits in the socket without a new signal.
    if (socket->bytesAvailable() > 0) {
        readLater(socket);
    }
    return common::success();
}

// Success means only that the attempt has begun; its result comes through connected() or failed().
common::Status TcpPeerSocket::connectTo(const std::string& host, std::uint16_t port)
{
    close();
    auto* socket = new QTcpSocket(m_context.get()); // owned by m_context
    socket->setReadBufferSize(qint64(kMaxUnreadBytes));
    adopt(socket);
    QObject::connect(socket, &QTcpSocket::connected, m_context.get(), [this, socket] {
        sendAtOnce(socket);
        m_remoteAddress = addressText(socket->peerAddress());
        m_state = PeerSocketState::Connected;
        connected();
    });
    // Set before connectToHost(), so that a state set by a signal handler during that call is not
    // overwritten.
    m_state = PeerSocketState::Connecting;
    if (!m_localAddress.empty()
        && !socket->bind(QHostAddress(QString::fromStdString(m_localAddress)))) {
        close();
        return common::failure("cannot connect from " + m_localAddress);
    }
    // The socket as context: a socket gone by then takes its time-out with it.
    QTimer::singleShot(m_connectTimeout, socket, [this, socket] {
        // The timer is not cancelled when the connection succeeds, so it must find this same
        // socket still connecting before it fails it.
        if (m_socket == socket && m_state == PeerSocketState::Connecting) {
            socketFailed(socket,
                int(QAbstractSocket::SocketTimeoutError),
                "no answer to the connection in time");
        }
    });
    socket->connectToHost(QString::fromStdString(host), port);
    return common::success();
}

// Success means that the text is queued in the socket, not that the peer has it.
common::Status TcpPeerSocket::send(const std::string& text)
{
    if (m_state != PeerSocketState::Connected || m_socket == nullptr) {
        return common::failure("the link is not connected");
    }
    // The whole text must fit: with 65,000 bytes waiting, 536 more just reach the limit of 65,536
    // and are accepted, 537 are refused.
    if (static_cast<std::size_t>(m_socket->bytesToWrite()) + text.size() > kMaxUnsentBytes) {
        return common::failure("the peer reads nothing of what was sent");
    }
    if (m_socket->write(text.data(), qint64(text.size())) != qint64(text.size())) {
        return common::failure("cannot send: " + m_socket->errorString().toStdString());
    }
    return common::success();
}

void TcpPeerSocket::close()
{
    shut(Shutdown::AfterSending);
}

void TcpPeerSocket::abort()
{
    shut(Shutdown::AtOnce);
}

void TcpPeerSocket::shut(Shutdown how)
{
    if (m_request != nullptr) {
        m_request->abort();
        m_request->deleteLater();
        m_request = nullptr;
    }
    m_server->close();
    if (m_socket != nullptr) {
        QTcpSocket* socket = m_socket;
        // Detached first, so a link closed from this side reports neither closedByPeer() nor
        // failed().
        detach(socket);
        if (how == Shutdown::AtOnce) {
            socket->abort();
            socket->deleteLater();
        } else {
            // Text already handed to the socket still goes out before it closes.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromHost();
            // A socket that never connected, or has nothing left to send, may be unconnected
            // already, with no disconnected signal still to come that would delete it. A second
            // deleteLater() is harmless in Qt.
            if (socket->state() == QAbstractSocket::UnconnectedState) {
                socket->deleteLater();
            }
        }
    }
    m_state = PeerSocketState::Closed;
}

void TcpPeerSocket::takeConnectionRequests()
{
    while (m_server->hasPendingConnections()) {
        QTcpSocket* incoming = m_server->nextPendingConnection();
        incoming->setReadBufferSize(qint64(kMaxUnreadBytes));
        // One request is offered at a time. After an accept the state is no longer Listening, so
        // peers still in the queue are turned away.
        if (m_state != PeerSocketState::Listening || m_request != nullptr) {
            incoming->abort();
            incoming->deleteLater();
            continue;
        }
        m_request = incoming;
        // The callback must call accept() before it returns; a request still in m_request
        // afterwards counts as declined.
        connectionRequested(addressText(incoming->peerAddress()));
        if (m_request == incoming) {
            m_request = nullptr;
            incoming->abort();
            incoming->deleteLater();
        }
    }
}

void TcpPeerSocket::adopt(QTcpSocket* socket)
{
    m_socket = socket;
    QObject::connect(
        socket, &QTcpSocket::readyRead, m_context.get(), [this, socket] { readArrivals(socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, m_context.get(), [this, socket] {
        // Detached and Closed before the callback, so that the callback can start a new link at
        // once and this socket does not disturb it.
        detach(socket);
        socket->deleteLater();
        m_state = PeerSocketState::Closed;
        closedByPeer();
    });
    QObject::connect(socket,
        &QTcpSocket::errorOccurred,
        m_context.get(),
        [this, socket](QAbstractSocket::SocketError error) {
            // The peer's close is reported by the disconnected signal that follows.
            if (error != QAbstractSocket::RemoteHostClosedError) {
                socketFailed(socket, int(error), socket->errorString().toStdString());
            }
        });
}

void TcpPeerSocket::detach(QTcpSocket* socket)
{
    QObject::disconnect(socket, nullptr, m_context.get(), nullptr);
    if (m_socket == socket) {
        m_socket = nullptr;
    }
}

void TcpPeerSocket::readArrivals(QTcpSocket* socket)
{
    // With 10,000 bytes waiting, the receiver gets 4096, 4096 and 1808 in three turns, and other
    // events can run between them.
    const QByteArray bytes = socket->read(qint64(kMaxArrivalBytes));
    if (!bytes.isEmpty()) {
        dataArrived(bytes.toStdString());
    }
    // The receiver may have closed the link meanwhile.
    if (m_socket == socket && socket->bytesAvailable() > 0) {
        readLater(socket);
    }
}

void TcpPeerSocket::readLater(QTcpSocket* socket)
{
    if (m_readPostedFor == socket) {
        return;
    }
    m_readPostedFor = socket;
    QMetaObject::invokeMethod(
        m_context.get(),
        [this, socket] {
            // Cleared before the read, so that readArrivals() can post the next turn. Both tests
            // only compare addresses, so a link closed in the meantime is left alone.
            if (m_readPostedFor == socket) {
                m_readPostedFor = nullptr;
            }
            if (m_socket == socket) {
                readArrivals(socket);
            }
        },
        Qt::QueuedConnection);
}

void TcpPeerSocket::socketFailed(QTcpSocket* socket, int number, const std::string& description)
{
    // Detached before abort(), whose disconnected signal would otherwise report the same end again
    // through closedByPeer(). failed() comes last, when the state is Closed and the callback may
    // start anew.
    detach(socket);
    socket->abort();
    socket->deleteLater();
    m_state = PeerSocketState::Closed;
    failed(number, description);
}

} // namespace corvandel::platform

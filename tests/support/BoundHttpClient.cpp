// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BoundHttpClient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <charconv>

namespace corvandel::testing {
namespace {

// Runs one GET at a time on a socket bound to a chosen local address. A request goes out at once
// on a connection that is still open, or else when a new socket reports that it is connected.
// Arriving bytes gather in m_received until the head and the announced body are complete, and
// finish then passes the result on. A non-empty m_answer marks the client as busy, so whatever
// ends a request must empty it.
constexpr std::string_view kHeadEnd = "\r\n\r\n";

// The value of the Content-Length header of `head`, or -1.
long long contentLength(std::string_view head)
{
    std::string lower(head);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Header names ignore case, hence the lowered copy. The leading line break ties the match to
    // the start of a header line, and it counts in the 17 characters skipped below.
    const std::size_t at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) {
        return -1;
    }
    std::size_t from = at + 17;
    while (from < lower.size() && lower[from] == ' ') {
        ++from;
    }
    long long length = -1;
    // With no digits here, from_chars leaves length at -1, the same result as for a missing
    // header.
    std::from_chars(lower.data() + from, lower.data() + lower.size(), length);
    return length;
}

} // namespace

BoundHttpClient::BoundHttpClient(
    std::string localAddress, std::string serverAddress, std::uint16_t serverPort)
    : m_localAddress(std::move(localAddress))
    , m_serverAddress(std::move(serverAddress))
    , m_serverPort(serverPort)
{ }

BoundHttpClient::~BoundHttpClient()
{
    if (m_socket) {
        // The handlers capture `this`, and abort can emit disconnected, so they are cut off first.
        QObject::disconnect(m_socket.get(), nullptr, nullptr, nullptr);
        m_socket->abort();
    }
}

bool BoundHttpClient::get(const std::string& target, Answer answer)
{
    if (busy()) {
        return false;
    }
    m_target = target;
    m_answer = std::move(answer);
    m_received.clear();
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        sendRequest();
    } else {
        connectSocket();
    }
    return true;
}

void BoundHttpClient::connectSocket()
{
    dropConnection();
    m_socket = std::make_unique<QTcpSocket>();
    QTcpSocket* const socket = m_socket.get();
    QObject::connect(socket, &QTcpSocket::connected, socket, [this] { sendRequest(); });
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { readAnswer(); });
    // One failure can raise both this signal and disconnected. The first to call finish empties
    // m_answer, so the answer does not run twice.
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this](auto) {
        if (busy()) {
            finish(0, "");
        }
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] {
        if (busy()) {
            finish(0, "");
        }
    });
    if (!socket->bind(QHostAddress(QString::fromStdString(m_localAddress)))) {
        // Put off to the event loop so that get returns true before the answer runs.
        QTimer::singleShot(0, socket, [this] { finish(0, ""); });
        return;
    }
    socket->connectToHost(QString::fromStdString(m_serverAddress), m_serverPort);
}

void BoundHttpClient::sendRequest()
{
    const std::string request = "GET " + m_target + " HTTP/1.1\r\nHost: " + m_serverAddress + ":"
        + std::to_string(m_serverPort) + "\r\nConnection: keep-alive\r\n\r\n";
    m_socket->write(request.data(), static_cast<qint64>(request.size()));
}

void BoundHttpClient::readAnswer()
{
    const QByteArray arrived = m_socket->readAll();
    m_received.append(arrived.constData(), static_cast<std::size_t>(arrived.size()));
    const std::size_t headEnd = m_received.find(kHeadEnd);
    // The head may come in several pieces; the next readyRead searches the whole buffer again.
    if (headEnd == std::string::npos || !busy()) {
        return;
    }
    const std::string_view head(m_received.data(), headEnd);
    const long long length = contentLength(head);
    const std::size_t bodyStart = headEnd + kHeadEnd.size();
    // On a kept-alive connection only the length tells where the body ends, so an answer without
    // one counts as failed.
    if (length < 0) {
        finish(0, "");
        return;
    }
    if (m_received.size() - bodyStart < static_cast<std::size_t>(length)) {
        return;
    }
    int status = 0;
    if (head.size() > 12) {
        // In "HTTP/1.1 200 OK" the three digits stand at positions 9 to 11.
        std::from_chars(head.data() + 9, head.data() + 12, status);
    }
    // A copy, because the answer may call get again, which clears m_received.
    const std::string body = m_received.substr(bodyStart, static_cast<std::size_t>(length));
    const bool closing = head.find("Connection: close") != std::string_view::npos;
    if (closing) {
        // Dropped before the answer runs, so that a get made from inside it opens a new connection
        // instead of using the closing one.
        dropConnection();
    }
    finish(status, body);
}

void BoundHttpClient::cancel()
{
    m_answer = nullptr;
    dropConnection();
}

void BoundHttpClient::dropConnection()
{
    if (!m_socket) {
        return;
    }
    QObject::disconnect(m_socket.get(), nullptr, nullptr, nullptr);
    m_socket->abort();
    // This may run inside one of the socket's own signals: Qt deletes it once that returns.
    m_socket.release()->deleteLater();
}

void BoundHttpClient::finish(int status, const std::string& body)
{
    // Taken out before the call, so the client is no longer busy and the answer itself may start
    // the next request.
    const Answer answer = std::move(m_answer);
    m_answer = nullptr;
    if (status == 0) {
        // Closed or broken: the next request starts a fresh connection.
        dropConnection();
    }
    if (answer) {
        answer(status, body);
    }
}

BoundHttpAnswer getAndWait(BoundHttpClient& client, const std::string& target, int timeoutMs)
{
    BoundHttpAnswer result;
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    bool answered = false;
    // The lambda refers to locals of this function, so it must not outlive it; the cancel below
    // sees to that after a timeout. A refused request returns status 0 and an empty body at once.
    if (!client.get(target, [&](int status, const std::string& body) {
            result = {status, body};
            answered = true;
            wait.quit();
        })) {
        return result;
    }
    deadline.start(timeoutMs);
    // A quit sent before exec starts has no effect, so an answer that is already there must skip
    // the loop.
    if (!answered) {
        wait.exec();
    }
    if (!answered) {
        client.cancel();
    }
    return result;
}

} // namespace corvandel::testing

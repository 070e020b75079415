// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace corvandel::lobbyserver {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    return lower;
}

std::string_view trimmedSpaces(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

// The caller as a plain address: an IPv4 caller on a dual-stack socket reads as IPv4.
std::string callerAddress(const QHostAddress& peer)
{
    bool isIpv4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&isIpv4);
    if (isIpv4) {
        return QHostAddress(ipv4).toString().toStdString();
    }
    QHostAddress plain(peer);
    plain.setScopeId(QString());
    return plain.toString().toStdString();
}

ScriptReply errorReply(int status)
{
    return {status, std::string("<html><body><p>") + reasonPhrase(status) + "</p></body></html>\n"};
}

} // namespace

LobbyHttpServer::LobbyHttpServer(LobbyScripts& scripts, HttpLimits limits)
    : m_scripts(scripts)
    , m_limits(limits)
    , m_server(std::make_unique<QTcpServer>())
    , m_idleSweep(std::make_unique<QTimer>())
{
    m_clock.start();
    m_server->setMaxPendingConnections(256);
    QObject::connect(
        m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] { takeConnections(); });
    m_idleSweep->setInterval(std::max<std::chrono::milliseconds>(
        std::chrono::milliseconds(100), m_limits.idleTimeout / 4));
    QObject::connect(
        m_idleSweep.get(), &QTimer::timeout, m_idleSweep.get(), [this] { closeIdleConnections(); });
    m_idleSweep->start();
}

LobbyHttpServer::~LobbyHttpServer()
{
    for (const auto& item : m_connections) {
        QObject::disconnect(item.first, nullptr, m_server.get(), nullptr);
    }
}

std::uint16_t LobbyHttpServer::port() const
{
    return m_server->isListening() ? m_server->serverPort() : 0;
}

common::Status LobbyHttpServer::listen(const std::string& address, std::uint16_t port)
{
    QHostAddress host(QHostAddress::Any);
    if (!address.empty() && !host.setAddress(QString::fromStdString(address))) {
        return common::failure("no IP address to listen on: " + address);
    }
    if (!m_server->listen(host, port)) {
        return common::failure("cannot listen on port " + std::to_string(port) + ": "
            + m_server->errorString().toStdString());
    }
    return common::success();
}

std::chrono::milliseconds LobbyHttpServer::now() const
{
    return std::chrono::milliseconds(m_clock.elapsed());
}

void LobbyHttpServer::takeConnections()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        if (m_connections.size() >= m_limits.maxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_connections.emplace(
            socket, Connection {callerAddress(socket->peerAddress()), std::string(), now()});
        QObject::connect(socket, &QTcpSocket::readyRead, m_server.get(), [this, socket] {
            readRequests(socket);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, m_server.get(), [this, socket] {
            m_connections.erase(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0) {
            readRequests(socket);
        }
    }
}

void LobbyHttpServer::readRequests(QTcpSocket* socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end()) {
        return;
    }
    Connection& connection = found->second;
    const QByteArray arrived = socket->readAll();
    connection.received.append(arrived.constData(), static_cast<std::size_t>(arrived.size()));
    connection.lastActivity = now();
    while (true) {
        if (static_cast<std::size_t>(socket->bytesToWrite()) > m_limits.maxUnreadReplyBytes) {
            // A caller that sends and never reads would make the replies pile up here.
            socket->abort();
            return;
        }
        const std::size_t headEnd = connection.received.find(kHeadEnd);
        if (headEnd == std::string::npos) {
            if (connection.received.size() > m_limits.maxRequestBytes) {
                reply(socket, errorReply(431), false);
            }
            return;
        }
        if (headEnd > m_limits.maxRequestBytes) {
            reply(socket, errorReply(431), false);
            return;
        }
        const std::string head = connection.received.substr(0, headEnd);
        connection.received.erase(0, headEnd + kHeadEnd.size());
        if (!answer(socket, connection, head)) {
            return;
        }
    }
}

bool LobbyHttpServer::answer(QTcpSocket* socket, Connection& connection, const std::string& head)
{
    std::vector<std::string_view> lines;
    std::string_view rest(head);
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        lines.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    }
    if (lines.empty()) {
        reply(socket, errorReply(400), false);
        return false;
    }
    const std::string_view requestLine = lines.front();
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t lastSpace = requestLine.rfind(' ');
    if (firstSpace == std::string_view::npos || lastSpace == firstSpace) {
        reply(socket, errorReply(400), false);
        return false;
    }
    const std::string_view method = requestLine.substr(0, firstSpace);
    const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        reply(socket, errorReply(400), false);
        return false;
    }
    bool keepAlive = version == "HTTP/1.1";
    bool carriesBody = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos) {
            reply(socket, errorReply(400), false);
            return false;
        }
        const std::string name = lowered(trimmedSpaces(lines[i].substr(0, colon)));
        const std::string value = lowered(trimmedSpaces(lines[i].substr(colon + 1)));
        if (name == "connection") {
            keepAlive = value == "keep-alive" || (keepAlive && value != "close");
        } else if (name == "transfer-encoding" || (name == "content-length" && value != "0")) {
            carriesBody = true;
        }
    }
    if (carriesBody) {
        // A lobby request has no body; not reading one keeps the connection's framing safe.
        reply(socket, errorReply(400), false);
        return false;
    }
    if (method != "GET") {
        reply(socket, errorReply(405), false);
        return false;
    }
    const std::string requestTarget(target);
    if (m_onRequest) {
        m_onRequest(requestTarget, connection.address);
    }
    reply(socket, m_scripts.answer(requestTarget, connection.address, now()), keepAlive);
    return keepAlive;
}

void LobbyHttpServer::reply(QTcpSocket* socket, const ScriptReply& reply, bool keepAlive)
{
    std::string response =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
    response += "Content-Type: text/html; charset=utf-8\r\n";
    response += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    response += "Cache-Control: no-store\r\n";
    response += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    response += reply.body;
    socket->write(response.data(), static_cast<qint64>(response.size()));
    if (!keepAlive) {
        const auto found = m_connections.find(socket);
        if (found != m_connections.end()) {
            found->second.received.clear();
        }
        socket->disconnectFromHost();
    }
}

void LobbyHttpServer::closeIdleConnections()
{
    const std::chrono::milliseconds at = now();
    std::vector<QTcpSocket*> idle;
    for (const auto& [socket, connection] : m_connections) {
        if (at - connection.lastActivity > m_limits.idleTimeout) {
            idle.push_back(socket);
        }
    }
    for (QTcpSocket* socket : idle) {
        socket->abort();
    }
}

} // namespace corvandel::lobbyserver

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

std::string reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

TestHttpServer::TestHttpServer()
    : m_server(std::make_unique<QTcpServer>())
{
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        ADD_FAILURE() << "the test web server cannot listen: "
                      << m_server->errorString().toStdString();
    }
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                received->append(socket->readAll());
                const qsizetype headerEnd = received->indexOf("\r\n\r\n");
                if (headerEnd < 0 || socket->property("answered").toBool()) {
                    return;
                }
                socket->setProperty("answered", true);
                const QList<QByteArray> requestLine =
                    received->left(received->indexOf("\r\n")).split(' ');
                answer(socket, requestLine.size() >= 2 ? requestLine[1].toStdString() : "");
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

TestHttpServer::~TestHttpServer() = default;

void TestHttpServer::setReply(const std::string& path, Reply reply)
{
    m_replies[path] = std::move(reply);
}

void TestHttpServer::setRedirect(const std::string& path, const std::string& location)
{
    m_redirects[path] = location;
    m_replies[path] = {302, ""};
}

std::string TestHttpServer::url(const std::string& pathAndQuery) const
{
    return "http://127.0.0.1:" + std::to_string(port()) + pathAndQuery;
}

std::uint16_t TestHttpServer::port() const
{
    return m_server->serverPort();
}

void TestHttpServer::answer(QTcpSocket* socket, const std::string& target)
{
    m_requests.push_back(target);
    m_callers.push_back(socket->peerAddress().toString().toStdString());
    const std::string path = target.substr(0, target.find('?'));
    const auto found = m_replies.find(path);
    const Reply reply = found != m_replies.end()
        ? found->second
        : Reply {404, "<html><body>Not here</body></html>"};
    if (reply.delivery == Delivery::Silent) {
        return;
    }
    const std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " "
        + reasonPhrase(reply.status) + "\r\nContent-Type: " + reply.contentType
        + "\r\nContent-Length: " + std::to_string(reply.body.size())
        + (m_redirects.contains(path) ? "\r\nLocation: " + m_redirects.at(path) : "")
        + "\r\nConnection: close\r\n\r\n";
    const std::string body = reply.delivery == Delivery::CutShort
        ? reply.body.substr(0, reply.body.size() / 2)
        : reply.body;
    socket->write(QByteArray::fromStdString(head + body));
    socket->disconnectFromHost();
}

} // namespace corvandel::testing

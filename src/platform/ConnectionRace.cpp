// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ConnectionRace.h"

#include "platform/Log.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QMetaObject>
#include <QNetworkReply>
#include <QSslSocket>

#include <algorithm>

namespace corvandel::platform {
namespace {

bool isIpv6(const std::string& address)
{
    return address.find(':') != std::string::npos;
}

// The addresses with the two families taking turns, the first address's family first, so that a
// family whose path is dead delays the other by one attempt only.
std::vector<std::string> interleaved(const std::vector<std::string>& addresses)
{
    if (addresses.empty()) {
        return {};
    }
    std::vector<std::string> first;
    std::vector<std::string> other;
    for (const std::string& address : addresses) {
        (isIpv6(address) == isIpv6(addresses.front()) ? first : other).push_back(address);
    }
    std::vector<std::string> turns;
    for (std::size_t i = 0; i < std::max(first.size(), other.size()); ++i) {
        for (const auto* family : {&first, &other}) {
            if (i < family->size()) {
                turns.push_back((*family)[i]);
            }
        }
    }
    return turns;
}

TransferProblem certificateProblem(const QSslSocket& socket)
{
    for (const QSslError& error : socket.sslHandshakeErrors()) {
        switch (error.error()) {
        case QSslError::HostNameMismatch:
            return TransferProblem::CertificateWrongName;
        case QSslError::CertificateExpired:
        case QSslError::CertificateNotYetValid:
            return TransferProblem::CertificateOutOfDate;
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            return TransferProblem::CertificateUntrusted;
        default:
            break;
        }
    }
    return TransferProblem::SecureConnectionFailed;
}

} // namespace

TransferFailure socketFailure(const QSslSocket& socket, const QString& host)
{
    std::string words = socket.errorString().toStdString();
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return {QNetworkReply::ConnectionRefusedError,
            TransferProblem::ConnectionRefused,
            {},
            std::move(words)};
    case QAbstractSocket::HostNotFoundError:
        return {QNetworkReply::HostNotFoundError,
            TransferProblem::ServerNotFound,
            host.toStdString(),
            std::move(words)};
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return {QNetworkReply::SslHandshakeFailedError,
            certificateProblem(socket),
            {},
            std::move(words)};
    case QAbstractSocket::SocketTimeoutError:
        return {QNetworkReply::TimeoutError, TransferProblem::TimedOut, {}, std::move(words)};
    case QAbstractSocket::ProxyConnectionRefusedError:
        return {QNetworkReply::ProxyConnectionRefusedError,
            TransferProblem::ProxyRefused,
            {},
            std::move(words)};
    case QAbstractSocket::ProxyNotFoundError:
        return {QNetworkReply::ProxyNotFoundError,
            TransferProblem::ProxyNotFound,
            host.toStdString(),
            std::move(words)};
    default:
        return {QNetworkReply::UnknownNetworkError,
            TransferProblem::NetworkFailed,
            {},
            std::move(words)};
    }
}

ConnectionRace::ConnectionRace(Handlers handlers, std::string localAddress, HostLookup lookUp)
    : m_handlers(std::move(handlers))
    , m_localAddress(std::move(localAddress))
    , m_lookUp(std::move(lookUp))
{
    m_nextAttempt.setSingleShot(true);
    m_nextAttempt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_nextAttempt, &QTimer::timeout, [this] { startNextAttempt(); });
}

ConnectionRace::~ConnectionRace()
{
    abort();
}

void ConnectionRace::start(const QString& host, quint16 port, const QNetworkProxy& proxy)
{
    abort();
    m_host = host;
    m_port = port;
    m_proxy =
        proxy.type() == QNetworkProxy::Socks5Proxy ? proxy : QNetworkProxy(QNetworkProxy::NoProxy);
    m_context = std::make_unique<QObject>();
    QObject* context = m_context.get();
    const QHostAddress literal(host);
    // Through a SOCKS proxy the proxy looks the name up.
    if (!literal.isNull() || m_lookUp || m_proxy.type() == QNetworkProxy::Socks5Proxy) {
        std::vector<std::string> addresses =
            literal.isNull() && m_lookUp && m_proxy.type() != QNetworkProxy::Socks5Proxy
            ? m_lookUp(host.toStdString())
            : std::vector<std::string> {host.toStdString()};
        QMetaObject::invokeMethod(
            context,
            [this, addresses = std::move(addresses)] { addressesFound(addresses); },
            Qt::QueuedConnection);
        return;
    }
    QHostInfo::lookupHost(host, context, [this](const QHostInfo& info) {
        std::vector<std::string> addresses;
        for (const QHostAddress& address : info.addresses()) {
            addresses.push_back(address.toString().toStdString());
        }
        addressesFound(addresses);
    });
}

void ConnectionRace::abort()
{
    m_nextAttempt.stop();
    m_context.reset();
    for (SocketPointer& socket : m_attempts) {
        socket->abort();
    }
    m_attempts.clear();
    m_addresses.clear();
    m_nextAddress = 0;
    m_lastFailure.reset();
}

void ConnectionRace::addressesFound(const std::vector<std::string>& addresses)
{
    m_addresses = interleaved(addresses);
    if (m_addresses.empty()) {
        fail({QNetworkReply::HostNotFoundError,
            TransferProblem::ServerNotFound,
            m_host.toStdString(),
            "no address"});
        return;
    }
    startNextAttempt();
}

void ConnectionRace::startNextAttempt()
{
    if (m_nextAddress >= m_addresses.size()) {
        return;
    }
    const QString address = QString::fromStdString(m_addresses[m_nextAddress++]);
    SocketPointer made(std::make_unique<QSslSocket>().release());
    QSslSocket* socket = made.get();
    socket->setProxy(m_proxy);
    QObject* context = m_context.get();
    if (!m_localAddress.empty()
        && !socket->bind(QHostAddress(QString::fromStdString(m_localAddress)))) {
        m_lastFailure = socketFailure(*socket, m_host);
        m_lastFailure->logDetail =
            "cannot leave from " + m_localAddress + ": " + m_lastFailure->logDetail;
        QMetaObject::invokeMethod(
            context, [this] { moveOn(); }, Qt::QueuedConnection);
        return;
    }
    m_attempts.push_back(std::move(made));
    QObject::connect(
        socket, &QSslSocket::connected, context, [this, socket] { connected(socket); });
    QObject::connect(
        socket, &QSslSocket::errorOccurred, context, [this, socket] { attemptFailed(socket); });
    socket->connectToHost(address, m_port);
    if (m_nextAddress < m_addresses.size() && m_context) {
        m_nextAttempt.start(kAttemptDelay);
    }
}

void ConnectionRace::attemptFailed(QSslSocket* socket)
{
    const auto attempt = std::ranges::find(m_attempts, socket, &SocketPointer::get);
    if (attempt == m_attempts.end()) {
        return;
    }
    m_lastFailure = socketFailure(*socket, m_host);
    QObject::disconnect(socket, nullptr, m_context.get(), nullptr);
    socket->abort();
    m_attempts.erase(attempt);
    moveOn();
}

void ConnectionRace::moveOn()
{
    if (m_nextAddress < m_addresses.size()) {
        // A failed attempt hands over at once: the delay is for attempts that hang.
        m_nextAttempt.stop();
        startNextAttempt();
    } else if (m_attempts.empty()) {
        const TransferFailure failure = *m_lastFailure;
        fail(failure);
    }
}

void ConnectionRace::connected(QSslSocket* socket)
{
    const auto attempt = std::ranges::find(m_attempts, socket, &SocketPointer::get);
    if (attempt == m_attempts.end()) {
        return;
    }
    SocketPointer winner = std::move(*attempt);
    m_attempts.erase(attempt);
    QObject::disconnect(winner.get(), nullptr, m_context.get(), nullptr);
    abort();
    deliver(m_handlers.onConnected, std::move(winner));
}

void ConnectionRace::fail(const TransferFailure& failure)
{
    abort();
    deliver(m_handlers.onFailure, failure);
}

} // namespace corvandel::platform

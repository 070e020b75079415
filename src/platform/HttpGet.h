// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One GET of a web address on a connection of its own, read on the calling thread by the game's
// own bounded reader (HttpReply.h): whatever a server sends, no more than a head and a chunk line
// is kept, and giving up closes the connection at once, so the next request starts afresh.
// The connection races over the name's addresses (ConnectionRace.h) and takes the desktop's
// proxy (HttpRoute.h). Redirects are followed as a browser does: to http or https only, never
// from https back to http, at most kMaxRedirects times. The request asks for the body as it is,
// uncompressed, and for the connection to close after the reply.

#include "platform/DeleteLater.h"
#include "platform/HostLookup.h"
#include "platform/HttpReply.h"
#include "platform/TransferFailure.h"

#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QObject;

namespace corvandel::platform {

class ConnectionRace;
struct HttpRoute;

class HttpGet
{
public:
    static constexpr int kMaxRedirects = 20;

    // Each may abort() or start() again; nothing more of this request comes after that.
    struct Handlers
    {
        // The connection is being made, after each redirect too.
        std::function<void()> onConnecting;
        // The request went out, after each redirect too.
        std::function<void()> onRequestSent;
        // Bytes came, of a head or of the body.
        std::function<void()> onBytes;
        // The head of the reply that counts, once the redirects are followed.
        std::function<void(const ReplyHead&)> onHead;
        // A piece of the body, undone from its chunks; valid during the call.
        std::function<void(std::string_view)> onBody;
        // The body came whole.
        std::function<void()> onComplete;
        // The connection closed before the body's end.
        std::function<void()> onCutShort;
        std::function<void(const TransferFailure&)> onFailure;
    };

    // With a `localAddress` ("127.0.0.2") the connections leave from that address of this
    // machine. No more than `readBufferBytes` are read at a time. Without a `lookUp` the system
    // looks names up.
    HttpGet(Handlers handlers,
        std::string localAddress,
        std::int64_t readBufferBytes,
        HostLookup lookUp = {});
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    [[nodiscard]] bool running() const { return m_running; }

    // Fetches `address`, an http or https address, after aborting any request that runs. Every
    // event comes from the event loop, never from within this call.
    void start(const QUrl& address);
    // Closes the connection now; nothing more comes of the request.
    void abort();

private:
    void connectTo(const QUrl& address);
    void connectionMade(SocketPointer socket);
    void connectionFailed(TransferFailure failure);
    void startEncryption();
    void sendRequest();
    void readArrivals();
    // Reads the proxy's answer to the tunnel's CONNECT; false once the request ended.
    bool readTunnelReply(std::string_view bytes);
    // Reads what `bytes` brings; false once the request ended or moved on.
    bool read(std::string_view bytes);
    // Follows a redirect or hands the head over; false once the request ended or moved on.
    bool headArrived();
    void connectionClosed();
    void socketFailed();
    void closeConnection();
    void complete();
    void cutShort();
    void fail(const TransferFailure& failure);

    Handlers m_handlers;
    std::string m_buffer;
    bool m_running = false;
    // Counts the requests and connections, so that a handler that ends one is noticed.
    std::uint64_t m_generation = 0;
    QUrl m_address;
    std::unique_ptr<HttpRoute> m_route;
    int m_redirects = 0;
    // The proxy's answer to CONNECT while it comes; the tunnel is open once it is empty again.
    std::string m_tunnelReply;
    bool m_tunnelling = false;
    bool m_bytesCame = false;
    ReplyReader m_reader;
    bool m_headDelivered = false;
    std::unique_ptr<ConnectionRace> m_race;
    // Context of the connection's signals: dropping it silences the connection.
    std::unique_ptr<QObject> m_connection;
    SocketPointer m_socket;
};

} // namespace corvandel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Owning a Qt object that may be dropped from within its own signal: it is deleted once the
// event loop is back.

#include <memory>

class QSslSocket;

namespace corvandel::platform {

struct DeleteLater
{
    template <typename QtObject> void operator()(QtObject* object) const { object->deleteLater(); }
};

using SocketPointer = std::unique_ptr<QSslSocket, DeleteLater>;

} // namespace corvandel::platform

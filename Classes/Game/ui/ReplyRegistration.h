// Unregistering an owner from a list of reply ids, while the socket client
// lives (the registrations themselves are written out where they are made).
#pragma once

#include <initializer_list>

#include "QX_ClientSocket.h"

namespace NSGameFunction {

inline void unregisterReplies(kite::Object* owner, std::initializer_list<int> ids) {
    if (!QX_ClientSocket::isAlive()) return;
    for (int id : ids) QX_ClientSocket::getInstance()->unregisterResponseObject(id, owner);
}

}  // namespace NSGameFunction

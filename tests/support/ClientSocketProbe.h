// Hands received bytes to a socket client's receive side as its receive thread
// does (frame reader, one response per registration, the dispatcher's resume
// mark), without a socket: the per-frame dispatch then delivers them. For the
// reply fuzz target and tests that need the receive path without the network.
#pragma once

#include <cstddef>

#include "QX_ClientSocket.h"
#include "SocketChannel.h"
#include "SocketFrameReader.h"

namespace qxtest {

struct ClientSocketProbe {
    // False once the stream holds a frame whose length field is below 5.
    static bool receive(QX_ClientSocket* client, SocketFrameReader& reader, const unsigned char* data,
                        size_t length) {
        return client->channel_->consumeReceived(reader, data, length);
    }
};

}  // namespace qxtest

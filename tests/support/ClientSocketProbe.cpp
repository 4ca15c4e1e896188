/*
 * Feeds bytes straight into a client's channel and keeps one watch for the whole process, which
 * watchTraffic() calls for every client.
 */
#include "ClientSocketProbe.h"

#include <memory>
#include <utility>

#include "PrivateAccess.h"
#include "QX_ClientSocket.h"
#include "SocketChannel.h"
#include "SocketFrameReader.h"

namespace qxtest {

struct ChannelOfClientSocket {
    typedef std::shared_ptr<SocketChannel> QX_ClientSocket::*type;
    friend type privateMember(ChannelOfClientSocket);
};
// Access checks do not apply to the arguments of an explicit instantiation, so channel_ can be
// named here.
template struct PrivateMember<ChannelOfClientSocket, &QX_ClientSocket::channel_>;

}  // namespace qxtest

namespace {

qxtest::ClientSocketProbe::Trace& trace() {
    static qxtest::ClientSocketProbe::Trace watch;
    return watch;
}

}  // namespace

bool qxtest::ClientSocketProbe::receive(QX_ClientSocket* client, SocketFrameReader& reader,
                                        const unsigned char* data, size_t length) {
    return (client->*privateMember(ChannelOfClientSocket()))->consumeReceived(reader, data, length);
}

void qxtest::ClientSocketProbe::setTrace(Trace watch) { trace() = std::move(watch); }

// The socket client's watch, in place of the game's own.
void QX_ClientSocket::watchTraffic(bool sent, unsigned short id, kite::Object* owner) {
    // Calling an empty std::function would throw, so no watch means no call.
    if (trace()) trace()(sent, id, owner);
}

// Hands received bytes to a socket client's receive side as its receive thread
// does (frame reader, one response per registration, the dispatcher's resume
// mark), without a socket: the per-frame dispatch then delivers them. For the
// reply fuzz target and tests that need the receive path without the network.
//
// Also watches the traffic of every client (the host's road driver prints and
// counts it): each request queued and each reply handed to its owner, by id.
// The watch is ClientSocketProbe.cpp's, which takes the place of the game's
// own (which does nothing) where it is linked: in the development library, the
// tests and the fuzz targets, never in the shipped library.
#pragma once

#include <cstddef>
#include <functional>

class QX_ClientSocket;
class SocketFrameReader;
namespace kite {
class Object;
}

namespace qxtest {

struct ClientSocketProbe {
    // False once the stream holds a frame whose length field is below 5.
    static bool receive(QX_ClientSocket* client, SocketFrameReader& reader, const unsigned char* data,
                        size_t length);

    // sent true: a request queued (owner null); false: a reply about to reach
    // its owner. An empty function ends the watch.
    typedef std::function<void(bool sent, unsigned short id, kite::Object* owner)> Trace;
    static void setTrace(Trace trace);
};

}  // namespace qxtest

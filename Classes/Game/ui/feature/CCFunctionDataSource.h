// The receiving side shared by feature interfaces and feature windows.
//
// A feature registers its interface (or one of its windows) for its reply ids
// with a QX_ReplyRegistration member whose handler is onMsgRecv; onMsgRecv
// reads the frame header and hands the reply on to onMsgDeliver with the
// buffer's read cursor standing at the payload.
#pragma once

class QX_MsgBuffer;
class SocketResponse;
namespace kite {
class Object;
}

namespace NSGameFunction {

class CCFunctionDataSource {
public:
    virtual ~CCFunctionDataSource() = default;
    // Called once while the loading scene fetches the player's data; an
    // interface sends its information request here.
    virtual void onLoadingScene() = 0;
    // The socket handler registered for a reply id.
    virtual void onMsgRecv(kite::Object* node, SocketResponse* response) = 0;
    // One reply, the read cursor at the payload. Empty by default.
    virtual void onMsgDeliver(int messageId, QX_MsgBuffer* buffer);

    // The reading step of onMsgRecv: cursor to 0, skip the length and the flag,
    // read the id, then onMsgDeliver(id, buffer) of `receiver`. A body too short
    // for the id delivers nothing (logged as `who`).
    static void deliverReply(CCFunctionDataSource* receiver, SocketResponse* response, const char* who);
};

}  // namespace NSGameFunction

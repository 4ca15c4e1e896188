// The replay mix-in of windows that can play a stored fight again: the
// replay's record uid (0: none) and the two names it shows. Its operations do
// nothing here; a window that replays overrides them.
#pragma once

#include <string>

class QX_MsgBuffer;

class QX_RaceRecordDelegate {
public:
    virtual ~QX_RaceRecordDelegate() = default;
    // The fight's replay button was pressed.
    virtual void onReplayCallBack() {}
    // Asks for the stored fight of that uid, remembering the names.
    virtual void onRecrodRequest(unsigned long long recordUid, const std::string& firstName,
                                 const std::string& secondName) {
        (void)recordUid;
        (void)firstName;
        (void)secondName;
    }
    // The stored fight's reply.
    virtual void recvrace_replay(QX_MsgBuffer* buffer) { (void)buffer; }

protected:
    unsigned long long recordUid_ = 0;
    std::string firstName_;
    std::string secondName_;
};

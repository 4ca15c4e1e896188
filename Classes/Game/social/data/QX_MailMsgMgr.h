// The mail conversations' message cache: the files of (own role id, target
// id). No state of its own; nothing of the game calls it yet.
#pragma once

#include "QX_MailMsgData.h"
#include "QX_SaveMsgFile.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MailMsgMgr : public kite::Object, public kite::Singleton<QX_MailMsgMgr> {
public:
    // The records of the conversation with `target` (never null; autoreleased).
    QX_SaveMsgFile<QX_MailMsgData>* querlyMsgDataByTargetID(unsigned int target);
    // Removes that conversation's file; true when a file was removed.
    bool deleteMsgDataByTargetID(unsigned int target);

private:
    friend class kite::Singleton<QX_MailMsgMgr>;
    QX_MailMsgMgr() = default;
};

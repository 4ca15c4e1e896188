/*
 * Finds or deletes the cache file of a target id. The owner half of the key is read from
 * QX_RoleData on each call, so the same target names another file once that uid changes.
 */
#include "QX_MailMsgMgr.h"

#include "QX_RoleData.h"
#include "kite/services/FileSystem.h"

QX_SaveMsgFile<QX_MailMsgData>* QX_MailMsgMgr::querlyMsgDataByTargetID(unsigned int target) {
    return QX_SaveMsgFile<QX_MailMsgData>::create(static_cast<unsigned int>(QX_RoleData::getInstance()->getUID()),
                                                  target);
}

bool QX_MailMsgMgr::deleteMsgDataByTargetID(unsigned int target) {
    const unsigned int owner = static_cast<unsigned int>(QX_RoleData::getInstance()->getUID());
    return kite::FileSystem::removeFile(QX_SaveMsgFile<QX_MailMsgData>::pathOf(owner, target));
}

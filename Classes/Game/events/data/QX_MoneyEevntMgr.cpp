#include "QX_MoneyEevntMgr.h"

#include "QX_ClientSocket.h"
#include "QX_MoneyEevntData.h"
#include "QX_MoneySignEmperor.h"
#include "QX_MsgBuffer.h"
#include "QX_Request.h"

void QX_MoneyEevntMgr::addEventData(QX_MoneyEevntData* data) {
    if (data) events_.emplace_back(data);
}

QX_MoneyEevntData* QX_MoneyEevntMgr::getEventDataByActivityID(unsigned short id) const {
    for (const auto& e : events_)
        if (e->getActivityID() == id) return e.get();
    return nullptr;
}

bool QX_MoneyEevntMgr::sendactivity_energy() {
    getInstance();
    return QX_Request::send(kEnergyInfo);
}

bool QX_MoneyEevntMgr::sendactivity_info(unsigned short id) {
    return QX_Request::send(kActivityInfo, [id](QX_MsgBuffer& b) { b.writeU16(id); });
}

bool QX_MoneyEevntMgr::sendactivity_sign_emperor_info() {
    return sendactivity_sign_emperor_info(QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime()
                                                                      : 0u);
}

bool QX_MoneyEevntMgr::sendactivity_sign_emperor_info(unsigned int serverTime) {
    if (sign_) sign_->setLastRequestTime(serverTime);
    return QX_Request::send(kSignInfo);
}

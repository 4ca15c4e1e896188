/*
 * Holds the single event manager, its list of event records and the senders of its requests.
 * Records enter through addEventData() and are found again by activity id. Each sender returns
 * what sendRequest() reports, so the caller can tell when a request was not accepted.
 */
#include "QX_MoneyEevntMgr.h"

#include "FunctionRequest.h"
#include "QX_ClientSocket.h"
#include "QX_MoneyEevntData.h"
#include "QX_MoneySignEmperor.h"
#include "QX_MsgBuffer.h"
#include "kite/base/Singletons.h"

namespace {
QX_MoneyEevntMgr* g_eventMgr = nullptr;
}

QX_MoneyEevntMgr* QX_MoneyEevntMgr::getInstance() {
    if (g_eventMgr == nullptr) {
        g_eventMgr = new QX_MoneyEevntMgr();
        kite::Singletons::registerReset("QX_MoneyEevntMgr", [] { QX_MoneyEevntMgr::destroyInstance(); });
    }
    return g_eventMgr;
}

void QX_MoneyEevntMgr::destroyInstance() {
    QX_MoneyEevntMgr* m = g_eventMgr;
    // Cleared before the release, so a getInstance() call made while the old manager goes builds a
    // new one instead of returning the dying one.
    g_eventMgr = nullptr;
    if (m) m->release();
}

bool QX_MoneyEevntMgr::isAlive() { return g_eventMgr != nullptr; }

void QX_MoneyEevntMgr::addEventData(QX_MoneyEevntData* data) {
    // Null is dropped here because getEventDataByActivityID() dereferences its entries without a
    // check.
    if (data) events_.emplace_back(data);
}

QX_MoneyEevntData* QX_MoneyEevntMgr::getEventDataByActivityID(unsigned short id) const {
    // The scan follows insertion order, so with two records of the same id the one added first is
    // returned.
    for (const auto& e : events_)
        if (e->getActivityID() == id) return e.get();
    return nullptr;
}

bool QX_MoneyEevntMgr::sendactivity_energy() {
    getInstance();
    return NSGameFunction::sendRequest(11943, 11944);
}

bool QX_MoneyEevntMgr::sendactivity_info(unsigned short id) {
    // The id is captured by value, so the body writer does not depend on this call's parameter
    // still existing.
    return NSGameFunction::sendRequest(kActivityInfoId, kActivityInfoReplyId,
                                       [id](QX_MsgBuffer& b) { b.writeU16(id); });
}

bool QX_MoneyEevntMgr::sendactivity_sign_emperor_info() {
    // Without a live socket the request time passed on is 0.
    return sendactivity_sign_emperor_info(QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime()
                                                                      : 0u);
}

bool QX_MoneyEevntMgr::sendactivity_sign_emperor_info(unsigned int serverTime) {
    // The time is noted before sending, so it changes even when sendRequest() returns false.
    if (sign_) sign_->setLastRequestTime(serverTime);
    return NSGameFunction::sendRequest(kSignInfoId, kSignInfoReplyId);
}

/*
 * Turns the tower's replies into changes of one record, which the tower window draws from and the
 * entry click checks. Each reply passes through onMsgDeliver to a handler that tests the length
 * before it changes the record. A bonus reply does not name the bonus, so sendbudokan_buy leaves
 * its kind in lastBuyKind_ for the handler to count by. The loading request and sendbudokan_info
 * share one interval clock, and getIsOpen may send through the latter, so a plain question about
 * the state can cause a request.
 */
#include "QX_FunctionBudokanInterface.h"

#include <cstdio>

#include "FunctionEntryBuild.h"
#include "QX_ClientSocket.h"
#include "QX_FunctionConfigure.h"
#include "QX_LayerBudokan.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_NodeBudokanEntry.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "kite/scene/Director.h"

QX_FunctionBudokanInterface::QX_FunctionBudokanInterface()
    : record_(kite::RefPtr<QX_BudokanData>::adopt(new QX_BudokanData())), config_(QX_BudokanConfig::create()) {
    // Registration starts once the record exists, since the reply handlers write to it.
    replies_.start();
}

unsigned int QX_FunctionBudokanInterface::serverTime() {
    // With no live socket the time is 0, which is never past the change time, so getIsOpen then
    // gives the stored flag and asks for nothing.
    return QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0u;
}

NSGameFunction::CCFunctionWnd* QX_FunctionBudokanInterface::createEntryDialog() { return QX_NodeBudokanEntry::create(); }

QX_ResWindow* QX_FunctionBudokanInterface::createFunctionDialog() {
    return NSGameFunction::buildBoundAfterInit<QX_LayerBudokan>(this);
}

void QX_FunctionBudokanInterface::onLoadingScene() {
    // Starts the same clock that sendbudokan_info checks, so an ask shortly after loading does not
    // send the request a second time.
    infoStarted_ = true;
    lastInfoTime_ = serverTime();
    QX_Request::send(kTowerInfo);
}

bool QX_FunctionBudokanInterface::sendbudokan_info() const {
    const unsigned int now = serverTime();
    if (!infoStarted_) {
        infoStarted_ = true;
        lastInfoTime_ = now;
        return false;
    }
    // With the last request at 1000, an ask at 1009 sends nothing and one at 1010 goes out. The
    // time is stored before the send, so a request that fails to go out also uses up its interval.
    if (now < lastInfoTime_ + kInfoInterval) return false;
    lastInfoTime_ = now;
    return QX_Request::send(kTowerInfo);
}

bool QX_FunctionBudokanInterface::sendbudokan_buy(unsigned char kind) {
    lastBuyKind_ = kind;
    return QX_Request::send(kTowerBuy, [&](QX_MsgBuffer& b) { b.writeU8(kind); });
}

bool QX_FunctionBudokanInterface::sendbudokan_fight() { return QX_Request::send(kTowerFight); }

bool QX_FunctionBudokanInterface::sendbuduokan_raids() { return QX_Request::send(kTowerRaid); }

bool QX_FunctionBudokanInterface::getIsOpen() const {
    // With a change time of 5000 and the flag set, 5000 still counts as open, while 5001 asks for
    // a new record and answers closed. The inverse covers one change only; the next one needs the
    // new record.
    if (serverTime() <= record_->getChangeTime()) return record_->getOpen() != 0;
    sendbudokan_info();
    return record_->getOpen() == 0;
}

bool QX_FunctionBudokanInterface::isAllPassed() const {
    // An id without a floor in the table is how a finished climb is recognised; the window applies
    // the same test.
    return config_->getChapterDataByID(record_->getFloorID()) == nullptr;
}

void QX_FunctionBudokanInterface::onEntryClicked(kite::Object* sender) {
    // As the base: called directly, and the shown window may free the sender's.
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<QX_FunctionBudokanInterface> self(this);
    const int need = QX_FunctionConfigure::getInstance()->getFunctionLimitLevel(kFunctionType);
    if (static_cast<int>(QX_RoleData::getInstance()->getLevel()) < need) {
        char text[128];
        std::snprintf(text, sizeof(text), kLevelText, need);
        QX_Message::sharedQX_Message()->showMessage(text);
        return;
    }
    if (isAllPassed()) {
        QX_Message::sharedQX_Message()->showMessage(kAllPassedText);
        return;
    }
    if (QX_ResWindow* window = createFunctionDialog()) replaceMainSceneSubLayer(window);
}

void QX_FunctionBudokanInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    // Done before the handlers run, so that the wait box goes away but a refusal shown by a
    // handler stays up.
    QX_Message::sharedQX_Message()->removeALLMessage();
    switch (messageId) {
        case kTowerInfo.replyId:
            if (!record_->read(buffer)) QX_LOG("QX_FunctionBudokanInterface: the tower record is cut");
            break;
        case kTowerBuy.replyId: recvbudokan_buy(buffer); break;
        case kTowerFight.replyId: recvbudokan_fight(buffer); break;
        case kTowerRaid.replyId: recvbudokan_raids(buffer); break;
        default: break;
    }
}

void QX_FunctionBudokanInterface::recvbudokan_buy(QX_MsgBuffer* buffer) {
    unsigned char code = 0;
    if (!buffer->readU8(&code)) {
        QX_LOG("QX_FunctionBudokanInterface: the bonus reply has no code");
        return;
    }
    const char* refusal = nullptr;
    switch (code) {
        case 1: break;
        case 2: refusal = "购买失败, 金币不足"; break;
        case 3: refusal = "购买失败, 宝石不足"; break;
        case 4: refusal = "购买失败, 活动已经结束了"; break;
        case 5: refusal = "购买失败, 你已经结束挑战了"; break;
        case 6: refusal = "购买失败, 你已经购买过了"; break;
        default: return;
    }
    if (refusal != nullptr) {
        QX_Message::sharedQX_Message()->showMessage(refusal);
        return;
    }
    unsigned short attack = 0, hp = 0;
    // Both bonuses, two bytes each, must be there before either is read: a cut reply leaves the
    // record as it was.
    if (buffer->remaining() < 4) {
        QX_LOG("QX_FunctionBudokanInterface: the bonus reply is cut before its bonuses");
        return;
    }
    buffer->readU16(&attack);
    buffer->readU16(&hp);
    record_->setAttackBonus(attack);
    record_->setHpBonus(hp);
    // The window enables a bonus button only while its count is 0, so this step is what turns the
    // button off after the purchase.
    if (lastBuyKind_ == 1) record_->setCoinBuys(static_cast<unsigned char>(record_->getCoinBuys() + 1));
    if (lastBuyKind_ == 2) record_->setGemBuys(static_cast<unsigned char>(record_->getGemBuys() + 1));
}

void QX_FunctionBudokanInterface::recvbudokan_fight(QX_MsgBuffer* buffer) {
    unsigned char code = 0;
    if (!buffer->readU8(&code)) {
        QX_LOG("QX_FunctionBudokanInterface: the fight reply has no code");
        return;
    }
    switch (code) {
        case 1:
        case 2: break;
        case 3: QX_Message::sharedQX_Message()->showMessage("请求失败, 活动结束了"); return;
        case 4: QX_Message::sharedQX_Message()->showMessage("请求失败, 你今天剩余精力没有了"); return;
        default: return;
    }
    // 7 bytes are the floor id (2), floor number (2), tries (1) and the skipped u16 (2); the fight
    // record after them is checked by its own reader.
    if (buffer->remaining() < 7) {
        QX_LOG("QX_FunctionBudokanInterface: the fight reply is cut before its record");
        return;
    }
    // Comes after the length check, so a cut reply does not cost the player the bonuses and buy
    // counts in the record.
    if (code == 2) {
        record_->setAttackBonus(0);
        record_->setHpBonus(0);
        record_->setCoinBuys(0);
        record_->setGemBuys(0);
    }
    unsigned short floorId = 0, number = 0;
    unsigned char tries = 0;
    buffer->readU16(&floorId);
    buffer->readU16(&number);
    buffer->readU8(&tries);
    buffer->skipU16();
    record_->setFloorID(floorId);
    record_->setFloorNumber(number);
    record_->setChallengeTimes(tries);
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> fight(reader.recvfight_request(buffer));
    // Floor, number and tries are already stored here: an unreadable fight loses the battle scene,
    // not the progress.
    if (!fight) return;
    // Read from the same buffer right behind the fight record, so the two reads cannot change
    // places.
    kite::RefPtr<p_reward> block(QX_NetStructFight::recvfight_reward(buffer));
    fight->setFightType(kFightType);
    if (kite::Scene* scene = QX_SceneGame::scene(fight.get(), block.get(), 0, nullptr, false))
        kite::Director::getInstance()->pushScene(scene);
}

void QX_FunctionBudokanInterface::recvbudokan_raids(QX_MsgBuffer* buffer) {
    unsigned char code = 0;
    unsigned short floorId = 0;
    // A refusal passes silently here, because the tower window shows the text for it.
    if (!buffer->readU8(&code) || code != 0) return;
    if (!buffer->readU16(&floorId)) {
        QX_LOG("QX_FunctionBudokanInterface: the raid reply is cut before its floor");
        return;
    }
    record_->setFloorID(floorId);
    // With a highest floor of 20 the number becomes 21, the next floor to fight.
    record_->setFloorNumber(static_cast<unsigned short>(record_->getHighestFloor() + 1));
}

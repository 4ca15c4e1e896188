/*
 * Keeps the king event's state in one KingInfo, fed by server replies. Changes of the open flag go
 * through setOpenStatus, which stores the flag and then tells observers through the notification
 * centre. Message bodies are read field by field in wire order, and a cut one ends the handling
 * there, keeping what was stored before. A fight reply is turned into a battle scene and pushed
 * over the current one.
 */
#include "QX_FunctionKingInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_ClientSocket.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_NodeKingEntry.h"
#include "QX_SceneGame.h"
#include "kite/scene/Director.h"
#include "kite/services/NotificationCenter.h"
#include "recvfight.h"

QX_FunctionKingInterface::QX_FunctionKingInterface() : info_(kite::RefPtr<KingInfo>::adopt(new KingInfo())) {
    replies_.start();
}

void QX_FunctionKingInterface::onLoadingScene() { cs_king_open_time(); }

NSGameFunction::CCFunctionWnd* QX_FunctionKingInterface::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_NodeKingEntry>(this, kFunctionType);
}

bool QX_FunctionKingInterface::getHasBoss() const {
    // Boss ids run from 1 to kSlots, not from 0.
    for (int id = 1; id <= KingInfo::kSlots; ++id)
        if (info_->getBossInfoByID(id) != nullptr) return true;
    return false;
}

// The flag is stored before the notification goes out, so an observer that reads it back gets the
// new value. It is posted on every call, even when the flag does not change.
void QX_FunctionKingInterface::setOpenStatus(bool open) {
    info_->setIsOpen(open);
    kite::NotificationCenter::getInstance()->postNotification(kOpenChanged);
}

// Gives null for a code without a text of its own, and recvFight then shows no toast.
const char* QX_FunctionKingInterface::codeText(unsigned char code) {
    switch (code) {
        case 2: return "请求失败,等待复活中";
        case 3: return "请求失败,boss已死亡";
        case 4: return "请求失败,活动已经结束";
        case 5: return "请求失败,你当前处于离线参与中";
        case 6: return "请求失败,未知错误";
        default: return nullptr;
    }
}

void QX_FunctionKingInterface::onMsgDeliver(int messageId, QX_MsgBuffer* b) {
    if (b == nullptr) return;
    switch (messageId) {
        case kKingInfo.replyId: {
            unsigned int opening = 0;
            if (!b->readU32(&opening)) return;
            info_->setOpenTime(opening);
            // Without a live socket the time counts as 0, so a non-zero opening is not taken as
            // reached.
            const unsigned int now = QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0u;
            // Zero closes the event and a reached moment opens it. A moment still ahead changes
            // nothing: with opening 1000 and now 900 the flag stays as it was.
            if (opening == 0) setOpenStatus(false);
            else if (now >= opening) setOpenStatus(true);
            return;
        }
        case kKingOpen.replyId: {
            unsigned char open = 0;
            if (!b->readU8(&open)) return;
            // Published before the boss data is read, so the flag holds even if the rest is cut.
            // An opening time of 0 at the end closes the event again, whatever the flag said.
            setOpenStatus(open != 0);
            if (!info_->setBossInfo(b)) return;
            unsigned int opening = 0;
            if (!b->readU32(&opening)) return;
            info_->setOpenTime(opening);
            if (opening == 0) setOpenStatus(false);
            return;
        }
        case kKingStates: {
            if (!info_->setBossState(b)) return;
            unsigned long long unusedWide = 0;
            unsigned int unused = 0, reborn = 0, end = 0;
            // The first two values are read only to reach the reborn time behind them. The end
            // time comes last and may be absent, in which case the old one stays.
            if (!b->readU64(&unusedWide) || !b->readU32(&unused) || !b->readU32(&reborn)) return;
            info_->setRebornTime(reborn);
            if (b->readU32(&end)) info_->setEndTime(end);
            return;
        }
        case kKingHp: {
            unsigned char id = 0;
            unsigned long long hp = 0;
            if (b->readU8(&id) && b->readU64(&hp)) info_->setBossHP(id, hp);
            return;
        }
        case kKingEnd: {
            unsigned char unused = 0;
            unsigned int next = 0;
            if (!b->readU8(&unused) || !b->readU32(&next)) return;
            info_->setOpenTime(next);
            // Reads on from the cursor, so it has to follow the two fields above. The closing
            // notification comes after it, when the next opening and the result are already
            // stored.
            info_->setResult(b);
            setOpenStatus(false);
            return;
        }
        case kKingFight.replyId: recvFight(b); return;
        case kEventSwitch: {
            unsigned char kind = 0, on = 0;
            // Only kind 1 concerns this event; other kinds are ignored and their second byte is
            // not read.
            if (b->readU8(&kind) && kind == 1 && b->readU8(&on)) setOpenStatus(on == 1);
            return;
        }
        default: return;
    }
}

void QX_FunctionKingInterface::recvFight(QX_MsgBuffer* b) {
    // The boxes go first, so they are down on every way out, a cut or refused reply included.
    QX_Message::getInstance()->removeALLMessage();
    unsigned char code = 0;
    if (!b->readU8(&code)) return;
    if (code != 1) {
        if (const char* text = codeText(code)) QX_Message::getInstance()->showMessage(text);
        return;
    }
    unsigned short unused = 0;
    // These two bytes stand before the fight record and must be taken off for the record to start
    // at the right place.
    if (!b->readU16(&unused)) return;
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> fight(reader.recvfight_request(b));
    if (!fight) {
        QX_LOG("QX_FunctionKingInterface: the fight reply's record is cut");
        return;
    }
    fight->setFightType(kFightType);
    unsigned int reborn = 0, first = 0, second = 0;
    // The three values follow the record. Their absence does not stop the fight: a cut reborn time
    // keeps the old one, and the results of the last two reads are not checked.
    if (b->readU32(&reborn)) info_->setRebornTime(reborn);
    b->readU32(&first);
    b->readU32(&second);
    if (kite::Scene* scene = QX_SceneGame::scene(fight.get(), static_cast<int>(first), static_cast<int>(second)))
        kite::Director::getInstance()->pushScene(scene);
}

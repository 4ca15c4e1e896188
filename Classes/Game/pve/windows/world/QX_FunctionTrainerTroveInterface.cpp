/*
 * Keeps the count of used fights and the cool-down end, and starts the battle scene when a fight
 * is granted. Both values come whole from the info reply; between such replies a granted fight
 * updates them here, without asking for the record again. Requests are static and touch no state,
 * so the record changes on replies alone.
 */
#include "QX_FunctionTrainerTroveInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerTrainerTrove.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_NodeTrainerTroveEnter.h"
#include "QX_Request.h"
#include "QX_SceneGame.h"
#include "kite/scene/Director.h"

QX_FunctionTrainerTroveInterface::QX_FunctionTrainerTroveInterface()
    : record_(kite::RefPtr<QX_BattleCoinData>::adopt(new QX_BattleCoinData())) {
    // Started when record_ is already built, as both replies write to it.
    replies_.start();
}

void QX_FunctionTrainerTroveInterface::onLoadingScene() { sendBattleCoinInfo(); }

bool QX_FunctionTrainerTroveInterface::sendBattleCoinInfo() { return QX_Request::send(kTroveInfo); }

bool QX_FunctionTrainerTroveInterface::sendBattleCoinFight(unsigned char difficulty) {
    return QX_Request::send(kTroveFight, [&](QX_MsgBuffer& b) { b.writeU8(difficulty); });
}

NSGameFunction::CCFunctionWnd* QX_FunctionTrainerTroveInterface::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_NodeTrainerTroveEnter>(this, kFunctionType);
}

QX_ResWindow* QX_FunctionTrainerTroveInterface::createFunctionDialog() {
    return NSGameFunction::buildBoundAfterInit<QX_LayerTrainerTrove>(this);
}

void QX_FunctionTrainerTroveInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    if (messageId == kTroveInfo.replyId) {
        if (buffer->remaining() == QX_BattleCoinData::kWireSize) record_->read(buffer);  // else a rank list
    } else if (messageId == kTroveFight.replyId) {
        // Only a fight reply clears the message boxes; an info reply, which may be a rank list
        // meant for another window, leaves them alone.
        QX_Message::getInstance()->removeALLMessage();
        recvBattleCoinFight(buffer);
    }
}

void QX_FunctionTrainerTroveInterface::recvBattleCoinFight(QX_MsgBuffer* buffer) {
    unsigned char code = 0;
    if (!buffer->readU8(&code)) {
        QX_LOG("QX_FunctionTrainerTroveInterface: the fight reply has no code");
        return;
    }
    switch (code) {
        case 0: break;
        case 1: QX_Message::getInstance()->showMessage("次数不足"); return;
        case 2: QX_Message::getInstance()->showMessage("冷却时间中"); return;
        case 3: QX_Message::getInstance()->showMessage("等级不足"); return;
        default: return;
    }
    unsigned int end = 0, coins = 0;
    // 11 bytes are the cool-down end (4), a skipped byte (1), the coins (4) and a skipped u16 (2).
    // Checking them together keeps a cut reply from counting a fight.
    if (buffer->remaining() < 11) {
        QX_LOG("QX_FunctionTrainerTroveInterface: the fight reply is cut before its record");
        return;
    }
    buffer->readU32(&end);
    buffer->skipU8();
    buffer->readU32(&coins);
    buffer->skipU16();
    // Counted before the fight record is read: with 2 used it becomes 3 even if the battle then
    // cannot be shown.
    record_->setTimes(static_cast<unsigned short>(record_->getTimes() + 1));
    record_->setCoolDown(end);
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> fight(reader.recvfight_request(buffer));
    if (!fight) return;
    fight->setFightType(kFightType);
    if (kite::Scene* scene = QX_SceneGame::scene(fight.get(), static_cast<int>(coins), 0))
        kite::Director::getInstance()->pushScene(scene);
}

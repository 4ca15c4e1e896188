/*
 * Keeps the client's copy of the road state (stage, status, extra id, resets left) and changes it
 * only when a reply arrives. Sending a request leaves that state untouched; the reply comes back
 * through onMsgDeliver to the handler of its kind. Both fight replies end in the same fight block,
 * which readFightBlock turns into a fight scene or, without a record, a reward popup. Replies are
 * read in strict order, and a cut one stops at the point where the data ends.
 */
#include "QX_FunctionTrainerRoad.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerRewardMore2.h"
#include "QX_Log.h"
#include "QX_MailReward.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "QX_TrainerRoadLayerMain.h"
#include "QX_TrainerRoadNodeEntry.h"
#include "SResultData.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {
constexpr int kRewardPopupZ = 4;
constexpr unsigned int kLargePopupFrom = 4;
}  // namespace

// Replies are listened for from construction on, so the request sent while the scene loads finds
// its receiver ready.
QX_FunctionTrainerRoad::QX_FunctionTrainerRoad() { replies_.start(); }

void QX_FunctionTrainerRoad::onLoadingScene() { send_road_info(); }

NSGameFunction::CCFunctionWnd* QX_FunctionTrainerRoad::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_TrainerRoadNodeEntry>(this, kFunctionType);
}

// The state is asked for only once the window exists. The window is returned before the reply is
// in, so it first has the state already held here.
QX_ResWindow* QX_FunctionTrainerRoad::createFunctionDialog() {
    QX_TrainerRoadLayerMain* window = NSGameFunction::buildEntry<QX_TrainerRoadLayerMain>(this);
    if (window == nullptr) return nullptr;
    send_road_info();
    return window;
}

bool QX_FunctionTrainerRoad::send_road_info() { return QX_Request::send(kRoadInfo); }
bool QX_FunctionTrainerRoad::send_road_reset() { return QX_Request::send(kRoadReset); }

// The name is kept here and not handed to the request; readFightResult puts it into the result
// when the reply comes. The extra fight shares the field, so the latest request decides the name.
bool QX_FunctionTrainerRoad::send_road_fight(const std::string& name) {
    fightName_ = name;
    return QX_Request::send(kRoadFight);
}

bool QX_FunctionTrainerRoad::send_road_fight_ext(const std::string& name) {
    fightName_ = name;
    return QX_Request::send(kRoadFightExt);
}

bool QX_FunctionTrainerRoad::send_road_box() { return QX_Request::send(kRoadBox); }

void QX_FunctionTrainerRoad::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    if (messageId == kRoadInfo.replyId) {
        recvRoadInfo(buffer);
    } else if (messageId == kRoadReset.replyId) {
        recvRoadReset(buffer);
    } else if (messageId == kRoadFight.replyId) {
        recvRoadFight(buffer);
    } else if (messageId == kRoadFightExt.replyId) {
        recvRoadFightExt(buffer);
    } else if (messageId == kRoadBox.replyId) {
        recvRoadBox(buffer);
    }
}

void QX_FunctionTrainerRoad::recvRoadInfo(QX_MsgBuffer* buffer) {
    unsigned char resets = 0, id = 0, status = 0, ext = 0;
    // All four bytes go into locals first, so a cut message cannot leave a mix of old and new
    // state.
    if (!buffer->readU8(&resets) || !buffer->readU8(&id) || !buffer->readU8(&status) || !buffer->readU8(&ext)) {
        QX_LOG("QX_FunctionTrainerRoad: the road state is cut; the old one stays");
        return;
    }
    resetTimes_ = resets;
    curId_ = id;
    status_ = status;
    extId_ = ext;
}

void QX_FunctionTrainerRoad::recvRoadReset(QX_MsgBuffer* buffer) {
    unsigned char code = 0;
    if (!buffer->readU8(&code)) {
        QX_LOG("QX_FunctionTrainerRoad: the reset reply has no code");
        return;
    }
    // The success code carries no new state, so the handler sets the start of the road itself:
    // first stage, status 0, no extra id. Codes other than 0 and 1 change nothing and show
    // nothing.
    if (code == 0) {
        status_ = 0;
        curId_ = kFirstStageId;
        if (resetTimes_ > 0) --resetTimes_;  // a reset the server allowed at 0 leaves 0, not 255
        extId_ = 0;
        QX_Message::getInstance()->showMessage("成功");
    } else if (code == 1) {
        QX_Message::getInstance()->showMessage("次数不足");
    }
}

// Code 0 is followed by the beaten flag, the extra id and the fight block. Codes 1 and 2 show a
// message, and other codes are dropped.
void QX_FunctionTrainerRoad::recvRoadFight(QX_MsgBuffer* buffer) {
    unsigned char code = 0;
    if (!buffer->readU8(&code)) {
        QX_LOG("QX_FunctionTrainerRoad: the fight reply has no code");
        return;
    }
    if (code == 1) {
        QX_Message::getInstance()->showMessage("未激活");
        return;
    }
    if (code == 2) {
        QX_Message::getInstance()->showMessage("已经通关");
        return;
    }
    if (code != 0) return;
    unsigned char beaten = 0, ext = 0;
    if (!buffer->readU8(&beaten) || !buffer->readU8(&ext)) {
        QX_LOG("QX_FunctionTrainerRoad: the fight reply is cut before its block");
        return;
    }
    extId_ = ext;
    // A lost fight leaves the status as it was; here it is only raised to 1, and a reset, a
    // collected box or new road info sets it anew.
    if (beaten != 0) status_ = 1;
    QX_Message::getInstance()->removeALLMessage();
    // The state is already updated at this point, so a fight block that is cut does not undo the
    // outcome.
    readFightBlock(buffer);
}

void QX_FunctionTrainerRoad::recvRoadFightExt(QX_MsgBuffer* buffer) {
    unsigned char code = 0;
    if (!buffer->readU8(&code)) {
        QX_LOG("QX_FunctionTrainerRoad: the extra fight reply has no code");
        return;
    }
    if (code == 1) {
        QX_Message::getInstance()->showMessage("未激活");
        return;
    }
    if (code != 0) return;
    unsigned char done = 0;
    if (!buffer->readU8(&done)) {
        QX_LOG("QX_FunctionTrainerRoad: the extra fight reply is cut before its block");
        return;
    }
    // A finished extra fight uses up its id; with done at 0 the id stays and so does the extra
    // fight.
    if (done != 0) extId_ = 0;
    QX_Message::getInstance()->removeALLMessage();
    readFightBlock(buffer);
}

void QX_FunctionTrainerRoad::recvRoadBox(QX_MsgBuffer* buffer) {
    unsigned char code = 0;
    if (!buffer->readU8(&code)) {
        QX_LOG("QX_FunctionTrainerRoad: the box reply has no code");
        return;
    }
    // Collecting the box is what moves the road on: stage 3 with status 1 becomes stage 4 with
    // status 0. The codes for an inactive or already collected box leave the state alone.
    if (code == 0) {
        status_ = 0;
        ++curId_;
        QX_Message::getInstance()->removeALLMessage();
    } else if (code == 1) {
        QX_Message::getInstance()->showMessage("未激活");
    } else if (code == 2) {
        QX_Message::getInstance()->showMessage("已领取");
    }
}

// Reads a 16-bit record flag, the record if the flag is set, a 16-bit reward flag and the rewards
// if that one is set. Null means that the first flag or the record was cut. The record stays null
// unless it was read whole.
SResultData* QX_FunctionTrainerRoad::readFightResult(QX_MsgBuffer* buffer, kite::RefPtr<recvfight>& record) const {
    record = nullptr;
    unsigned short recordFlag = 0;
    if (buffer == nullptr || !buffer->readU16(&recordFlag)) {
        QX_LOG("QX_FunctionTrainerRoad: the fight block is cut before its record flag");
        return nullptr;
    }
    SResultData* result = SResultData::create();
    if (recordFlag != 0) {
        QX_NetStructFight reader;
        kite::RefPtr<recvfight> fight(recvfight::create());
        fight->bossTag = reader.bossTag();
        if (!reader.structDatas(buffer, fight.get())) {
            QX_LOG("QX_FunctionTrainerRoad: the fight record is cut; nothing after it is read");
            // The rewards lie behind the record with no way to find their start, so a cut record
            // ends the whole block.
            return nullptr;
        }
        fight->setFightType(kFightType);
        result->type = kFightType;
        // Any nonzero result counts as a win and is stored as 1.
        result->win = fight->result != 0 ? 1 : 0;
        result->attackerName = fightName_;
        result->defenderName = QX_RoleData::getInstance()->getName();
        record = fight;
    }
    unsigned short rewardFlag = 0;
    if (!buffer->readU16(&rewardFlag)) {
        QX_LOG("QX_FunctionTrainerRoad: the fight block is cut before its reward flag");
        // The record is already whole here, so the fight can still be played, just without
        // rewards.
        return result;
    }
    if (rewardFlag != 0) result->rewards = readRewardBundle(buffer);
    return result;
}

// A whole record opens the fight scene, which is given the rewards along with the result; without
// one they are shown at once.
void QX_FunctionTrainerRoad::readFightBlock(QX_MsgBuffer* buffer) {
    kite::RefPtr<recvfight> record;
    kite::RefPtr<SResultData> result(readFightResult(buffer, record));
    if (!result) return;
    if (!record) {
        // No record to play: the rewards, if any, go straight to the popup.
        showRewards(result->rewards.get(), getCurrentFunctionWnd());
        return;
    }
    if (kite::Scene* scene = QX_SceneGame::sceneWithReward(record.get(), result.get()))
        kite::Director::getInstance()->pushScene(scene);
}

kite::ObjectArray* QX_FunctionTrainerRoad::readRewardBundle(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return nullptr;
    kite::RefPtr<QX_MailReward> bundle(QX_MailReward::create());
    if (!bundle->read(buffer)) QX_LOG("QX_FunctionTrainerRoad: the reward bundle is cut; the entries read whole stay");
    return bundle->converIDNUM2RewardTempleteValue();
}

// Shows nothing for a missing or empty list. The popup goes to the host window, or to the running
// scene when there is no host.
void QX_FunctionTrainerRoad::showRewards(kite::ObjectArray* rewards, QX_ResWindow* host) {
    if (rewards == nullptr || rewards->count() == 0) return;
    // Three rewards still use the small popup, four or more the large one.
    QX_LayerRewardMore* popup = rewards->count() < kLargePopupFrom ? QX_LayerRewardMore::create(rewards)
                                                                   : QX_LayerRewardMore2::create(rewards);
    if (popup == nullptr) return;
    popup->setShowRoleInfoPanel(false);
    if (host != nullptr) {
        host->pushWindow(popup, false);
        return;
    }
    if (kite::Scene* scene = kite::Director::getInstance()->runningScene()) scene->addChild(popup, kRewardPopupZ);
}

/*
 * Draws the tower window from the record and floor table of its data source and turns its buttons
 * into requests. The window holds no copy of the tower's state: onResetWnd rebuilds the whole
 * view, and each tower reply marks the window dirty. The interface reads the replies into the
 * record; only the raid reply is also read here, for its reward blocks, which go to a separate
 * window. Each handler that needs the interface gets it through tower() and does nothing when none
 * is bound.
 */
#include "QX_LayerBudokan.h"

#include <algorithm>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerBudokanSweep.h"
#include "QX_LayerFunctionRule.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_NodeRewardItem.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_LayerBudokan::declaration() {
    typedef QX_LayerBudokan L;
    // Built at the first call and then shared by all tower windows. onRuleClick and onCloseClick
    // belong to no bound member and are tied by name alone; onCloseClick is a menu handler and so
    // takes no event argument.
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pTTFName", &L::m_pTTFName)
                                                 .member("m_pTTFName1", &L::m_pTTFName1)
                                                 .member("m_pTTFAddAtt", &L::m_pTTFAddAtt)
                                                 .member("m_pTTFAddHP", &L::m_pTTFAddHP)
                                                 .member("m_pTTFTimes", &L::m_pTTFTimes)
                                                 .member("m_pNodeOpen", &L::m_pNodeOpen)
                                                 .member("m_pNodeColse", &L::m_pNodeColse)
                                                 .member("m_pBtMoneyAddBuf", &L::m_pBtMoneyAddBuf)
                                                 .on("onMoneyInspirationClicked")
                                                 .member("m_pBtGoldAddBuf", &L::m_pBtGoldAddBuf)
                                                 .on("onGoldInspirationClicked")
                                                 .member("m_pBtFight", &L::m_pBtFight)
                                                 .on("onFightClicked")
                                                 .member("m_pBtAutoFight", &L::m_pBtAutoFight)
                                                 .on("onAutoFightClicked")
                                                 .member("m_pNodeReward1", &L::m_pNodeReward1)
                                                 .member("m_pNodeReward2", &L::m_pNodeReward2)
                                                 .member("m_pNodeReward3", &L::m_pNodeReward3)
                                                 .member("m_pNodeReward4", &L::m_pNodeReward4)
                                                 .member("m_pSprinteBoss", &L::m_pSprinteBoss)
                                                 .member("m_NodePassed", &L::m_NodePassed)
                                                 .member("m_pTTFSweepLimit", &L::m_pTTFSweepLimit)
                                                 .member("m_pTTFMaxDungeon", &L::m_pTTFMaxDungeon)
                                                 .controlHandler("onFightClicked", &L::onFightClicked)
                                                 .controlHandler("onGoldInspirationClicked", &L::onGoldInspirationClicked)
                                                 .controlHandler("onMoneyInspirationClicked", &L::onMoneyInspirationClicked)
                                                 .controlHandler("onAutoFightClicked", &L::onAutoFightClicked)
                                                 .controlHandler("onRuleClick", &L::onRuleClick)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .build();
    return d;
}

QX_LayerBudokan::QX_LayerBudokan() { replies_.start(); }

QX_LayerBudokan::~QX_LayerBudokan() = default;

bool QX_LayerBudokan::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // Saved before the first redraw can turn the label red; onResetWnd needs it to restore the
    // layout's colour.
    if (m_pTTFMaxDungeon) maxDungeonColor_ = m_pTTFMaxDungeon->color();
    return true;
}

bool QX_LayerBudokan::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    // A source of another type is refused and the bound one stays. An accepted one is drawn at
    // once into the members that init loads, so binding belongs after init.
    if (dynamic_cast<QX_FunctionBudokanInterface*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    onResetWnd();
    return true;
}

QX_FunctionBudokanInterface* QX_LayerBudokan::tower() const {
    return dynamic_cast<QX_FunctionBudokanInterface*>(getDataSource());
}

void QX_LayerBudokan::onResetWnd() {
    QX_FunctionBudokanInterface* source = tower();
    if (source == nullptr) return;
    QX_BudokanData* record = source->getBudokanData();
    // Asked once and reused, because getIsOpen compares against the running server time and may
    // send a request.
    const bool open = source->getIsOpen();
    NSGameHelper::setShown(m_pNodeOpen, open);
    NSGameHelper::setShown(m_pNodeColse, !open);

    QX_BudokanChapterData* floor = source->getConfig()->getChapterDataByID(record->getFloorID());
    const bool passedAll = floor == nullptr;
    int n = record->getFloorNumber();
    // When all floors are passed the record's number is one beyond the last floor: a number of 31
    // is shown as 30.
    if (passedAll) n -= 1;
    NSGameHelper::setShown(m_NodePassed, passedAll);

    if (m_pTTFMaxDungeon) {
        // The label turns red once today's climb has reached the best floor or gone past it. On
        // floor 13 with a best of 12, n is greater and the last beaten floor, 12, is shown in red;
        // on floor 12 the best, 12, keeps the layout's colour. With all passed, n is itself a
        // beaten floor, so nothing is taken off.
        if (n > static_cast<int>(record->getHighestFloor())) {
            NSGameHelper::setNumber(m_pTTFMaxDungeon, passedAll ? n : n - 1);
            m_pTTFMaxDungeon->setColor(kite::Color3B(255, 0, 0));
        } else {
            NSGameHelper::setNumber(m_pTTFMaxDungeon, record->getHighestFloor());
            m_pTTFMaxDungeon->setColor(maxDungeonColor_);
        }
    }
    NSGameHelper::setFormattedText(m_pTTFName, kNameFormat, n);
    NSGameHelper::setFormattedText(m_pTTFName1, kNameFormat, n);
    NSGameHelper::setNumber(m_pTTFTimes, record->getChallengeTimes());
    NSGameHelper::setFormattedText(m_pTTFAddAtt, "%d%%", record->getAttackBonus());
    NSGameHelper::setFormattedText(m_pTTFAddHP, "%d%%", record->getHpBonus());

    // A change time of 0 keeps both bonus buttons off, whatever the open state says.
    const bool canBuy = record->getChangeTime() != 0 && open;
    // The Gold button goes with the coin count and the Money button with the gem count, the same
    // pairing as kinds 1 and 2 in the click handlers.
    NSGameHelper::setEnabled(m_pBtGoldAddBuf, record->getCoinBuys() == 0 && canBuy);
    NSGameHelper::setEnabled(m_pBtMoneyAddBuf, record->getGemBuys() == 0 && canBuy);
    const bool canFight = record->getChallengeTimes() > 0 && !passedAll;
    NSGameHelper::setEnabled(m_pBtFight, canFight);
    // The raid button follows the fight button; the VIP level is tested at the click, so that the
    // player gets a text instead of a dead button.
    NSGameHelper::setEnabled(m_pBtAutoFight, canFight);

    // With every floor passed there is no boss or reward to look up, and the pictures of the last
    // draw stay.
    if (floor != nullptr) {
        if (QX_PetTemplate* boss = QX_PetMgr::getInstance()->getPetTemplateByID(floor->getBoosID()))
            NSGameHelper::setSpriteFrame(m_pSprinteBoss, boss->getPetCard());
        kite::Node* holders[QX_BudokanChapterData::kRewardCount] = {m_pNodeReward1, m_pNodeReward2, m_pNodeReward3,
                                                                    m_pNodeReward4};
        for (int i = 0; i < QX_BudokanChapterData::kRewardCount; ++i) {
            if (holders[i] == nullptr) continue;
            // The view is redrawn after every tower reply; without this the icons would pile up in
            // the holders. An item that cannot be created leaves its holder empty.
            holders[i]->removeAllChildren();
            if (QX_NodeRewardItem* item = QX_NodeRewardItem::create(floor->getRewardID(i), floor->getRewardNum(i), false))
                holders[i]->addChild(item);
        }
    }
    // Level 2 keeps the note and level 3 hides it; no later redraw shows it again.
    if (QX_RoleData::getInstance()->getVipLevel() > 2 && m_pTTFSweepLimit) m_pTTFSweepLimit->setVisible(false);
}

void QX_LayerBudokan::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    // The other three replies carry nothing for the window beyond what the interface stores, so a
    // redraw is enough for them.
    if (messageId == QX_FunctionBudokanInterface::kTowerRaid.replyId) recvbudokan_raids(buffer);
    dirty();
}

void QX_LayerBudokan::recvbudokan_raids(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    unsigned char code = 0;
    if (!buffer->readU8(&code)) return;
    // These texts are shown here because the interface drops a raid reply with a nonzero code
    // without a message.
    const char* refusal = nullptr;
    switch (code) {
        case 0: break;
        case 1: refusal = "您已经在历史最高层数"; break;
        case 2: refusal = "等级不足"; break;
        case 3: refusal = "vip等级不足"; break;
        case 4: refusal = "活动结束了"; break;
        case 255: refusal = "支付参数错误"; break;
        default: return;
    }
    if (refusal != nullptr) {
        QX_Message::sharedQX_Message()->showMessage(refusal);
        return;
    }
    unsigned short floorId = 0, count = 0;  // the interface keeps the floor id
    if (!buffer->readU16(&floorId) || !buffer->readU16(&count)) {
        QX_LOG("QX_LayerBudokan: the raid reply is cut before its blocks");
        return;
    }
    std::vector<kite::RefPtr<p_reward>> blocks;
    // The number of blocks read is not needed: a shorter list is still shown, with whatever
    // arrived whole.
    readRaidBlocks(buffer, count, &blocks);
    showRaid(blocks);
}

size_t QX_LayerBudokan::readRaidBlocks(QX_MsgBuffer* buffer, unsigned short count,
                                       std::vector<kite::RefPtr<p_reward>>* out) {
    if (buffer == nullptr || out == nullptr) return 0;
    // Blocks are appended, so the result counts only those added by this call, not what the list
    // held before.
    const size_t before = out->size();
    for (unsigned int i = 0; i < count; ++i) {
        kite::RefPtr<p_reward> block(p_reward::create());
        if (!QX_NetStructFight::recvfight_reward_body(buffer, block.get())) {
            QX_LOG("QX_LayerBudokan: raid block %u of %u is cut", i + 1, static_cast<unsigned int>(count));
            // Stops at the first cut block, since the start of the next one is then unknown. If
            // the third of 5 is cut, that block is dropped, the first two stay in the list and 2
            // is returned.
            break;
        }
        out->push_back(std::move(block));
    }
    return out->size() - before;
}

void QX_LayerBudokan::showRaid(const std::vector<kite::RefPtr<p_reward>>& blocks) {
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    // Every block read is shown and counted: the count is the blocks held, never cut to 8 bits.
    const unsigned short count = static_cast<unsigned short>(std::min<size_t>(blocks.size(), 0xFFFF));
    // An empty list opens the window too, with a count of 0. It is added to the running scene, not
    // to this window, so a redraw here does not touch it.
    if (QX_LayerBudokanSweep* raid = QX_LayerBudokanSweep::create(blocks, count)) scene->addChild(raid, kRaidZ);
}

// The box is taken down by the interface, which removes all messages when a tower reply arrives.
void QX_LayerBudokan::wait(float seconds) { QX_Message::sharedQX_Message()->showMessage("", seconds); }

void QX_LayerBudokan::onFightClicked(kite::Object*, unsigned int) {
    QX_FunctionBudokanInterface* source = tower();
    // Tested before the box goes up: without a source no request leaves, so no reply would come to
    // remove the box. The bonus and raid clicks keep the same order.
    if (source == nullptr) return;
    wait(kWaitSeconds);
    source->sendbudokan_fight();
}

void QX_LayerBudokan::onGoldInspirationClicked(kite::Object*, unsigned int) {
    QX_FunctionBudokanInterface* source = tower();
    if (source == nullptr) return;
    wait(kWaitSeconds);
    // Kind 1 pays with coins; the reply raises the coin count that this button depends on.
    source->sendbudokan_buy(1);
}

void QX_LayerBudokan::onMoneyInspirationClicked(kite::Object*, unsigned int) {
    QX_FunctionBudokanInterface* source = tower();
    if (source == nullptr) return;
    wait(kWaitSeconds);
    // Kind 2 pays with gems and is counted apart from kind 1, so buying one bonus leaves the other
    // button as it was.
    source->sendbudokan_buy(2);
}

void QX_LayerBudokan::onAutoFightClicked(kite::Object*, unsigned int) {
    QX_FunctionBudokanInterface* source = tower();
    if (source == nullptr) return;
    // Checked before the wait box, so a level too low costs no request and shows just the text.
    // The server may still refuse with code 3, which recvbudokan_raids handles.
    if (QX_RoleData::getInstance()->getVipLevel() < kRaidVipLevel) {
        QX_Message::sharedQX_Message()->showMessage(kRaidVipText);
        return;
    }
    wait(kRaidWaitSeconds);
    source->sendbuduokan_raids();
}

void QX_LayerBudokan::onRuleClick(kite::Object*, unsigned int) {
    QX_LayerFunctionRule* rule = QX_LayerFunctionRule::create(QX_FunctionBudokanInterface::kFunctionType);
    // If the rule window cannot be built, the click has no effect and the tower window stays as it
    // is.
    if (rule == nullptr) return;
    rule->setShowRoleInfoPanel(true);
    pushWindow(rule, false);
}

void QX_LayerBudokan::onCloseClick(kite::Object* sender) {
    // Closing is a switch of function: the manager is sent to the big world's type, and this
    // handler removes nothing itself.
    QX_FunctionMgr::getInstance()->goFunction(kBigWorldType, sender);
}

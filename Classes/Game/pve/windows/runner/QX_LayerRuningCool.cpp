/*
 * Control enters this window by a per-frame tick, a one-second tick, touches and server replies.
 * The frame tick scrolls the scenery and, in auto mode, tries a jump through the same handler a
 * tap uses. A jump that passes its checks sends the request after a delay, and the reply comes
 * back through onMsgDeliver to open the reward window or the buy offer. The number of times left
 * lives in QX_RoleData and is read afresh at each use. onInitialized must run after the layout is
 * loaded, because it fills and starts what the layout binds.
 */
#include "QX_LayerRuningCool.h"

#include <cstdio>
#include <string>
#include <vector>

#include "CCFunctionInterface.h"
#include "NSGameHelperNodes.h"
#include "QX_Audio.h"
#include "QX_ClientSocket.h"
#include "QX_DEHelpers.h"
#include "QX_FishingRewardData.h"
#include "QX_FunctionMgr.h"
#include "QX_GameInfo.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerFishingReward.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MsgBuffer.h"
#include "QX_RechargeSystem.h"
#include "QX_RoleData.h"
#include "QX_RunningCoolSceneCreator.h"
#include "QX_TutorialMgr.h"
#include "RewardTempleteValue.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/base/ObjectArray.h"
#include "kite/input/Touch.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/Random.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

unsigned int QX_LayerRuningCool::s_lastJumpTime = 0;

namespace {

// random mod m; a modulus of 0 or less gives 0 (the draw is still taken, so a
// sequence stays in step whatever the sizes).
long randomMod(long m) {
    const long r = kite::Random::nextLong();
    return m > 0 ? r % m : 0;
}

// Takes the position as the piece's left edge and leaves scale out, which fits pieces placed side
// by side from x = 0.
float rightEnd(const kite::Node* piece) { return piece->positionX() + piece->contentSize().width; }

// Pieces are appended as they are placed, so the last child is the one furthest right and the next
// piece is measured from it.
kite::Node* lastChild(const kite::Node* layer) {
    const std::vector<kite::Node*>& children = layer->children();
    return children.empty() ? nullptr : children.back();
}

}  // namespace

// The table is a function static, built on the first call and shared by later windows. The name
// strings, odd spellings included, tie the layout to the members and handlers, so renaming one
// side alone breaks the tie.
const kite::LayoutDeclaration& QX_LayerRuningCool::declaration() {
    typedef QX_LayerRuningCool L;
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<L>()
            .member("m_pNodeVegetation", &L::m_pNodeVegetation)
            .size(640.0f, 120.0f)
            .member("m_pNodeLand", &L::m_pNodeLand)
            .member("m_pNodeGrassLand", &L::m_pNodeGrassLand)
            .size(640.0f, 96.0f)
            .member("m_pNodeRunLand", &L::m_pNodeRunLand)
            .member("m_pNodeLandStep", &L::m_pNodeLandStep)
            .size(640.0f, 120.0f)
            .member("m_pNodeCloud", &L::m_pNodeCloud)
            .size(640.0f, 160.0f)
            .member("m_pNodeShowBuy", &L::m_pNodeShowBuy)
            .member("m_pAutoFishing", &L::m_pAutoFishing)
            .member("m_pAutoFishingItem", &L::m_pAutoFishingItem, kite::LayoutNodeKind::MenuItem)
            .on("onAotuFishingClicked")
            .member("m_pAutoFishingImage", &L::m_pAutoFishingImage, kite::LayoutNodeKind::MenuItem)
            .member("m_pTextEnableVip", &L::m_pTextEnableVip)
            .member("m_pTextRecover", &L::m_pTextRecover)
            .member("m_pTextDiscoveryTimes", &L::m_pTextDiscoveryTimes)
            .menuHandler("onJumpCliked", &L::onJumpCliked)
            .menuHandler("onAotuFishingClicked", &L::onAotuFishingClicked)
            .menuHandler("onCloseClick", &L::onCloseClick)
            .build();
    return decl;
}

// Registration and the setting begin here, not in init(), so they also hold for a window whose
// layout then fails to load; the destructor undoes both.
QX_LayerRuningCool::QX_LayerRuningCool() {
    QX_RoleData::getInstance();  // the record reads the level-up first
    replies_.start();
    kite::SettingsStore::getInstance()->setBoolForKey(kKey, true);
}

// Ticks and actions call back into this object, so they are stopped before its members go.
QX_LayerRuningCool::~QX_LayerRuningCool() {
    unscheduleAll();
    stopAllActions();
    replies_.stop();
    kite::SettingsStore::getInstance()->setBoolForKey(kKey, false);
}

// Takes only an adventure entry. A null source fails the cast as well and gives false, and the
// source already stored stays as it was.
bool QX_LayerRuningCool::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    if (dynamic_cast<QX_AdventureEntry*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

// Null until a source is set, so callers check it at each use.
QX_AdventureEntry* QX_LayerRuningCool::entry() const { return dynamic_cast<QX_AdventureEntry*>(getDataSource()); }

bool QX_LayerRuningCool::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    onInitialized();
    return true;
}

// The order matters: the scenery creator is initialised and the window size read before
// fillLayers(), which creates pieces and measures its rows by that width. Nodes the layout did not
// bind are skipped.
void QX_LayerRuningCool::onInitialized() {
    QX_RunningCoolSceneCreator::init();
    windowSize_ = kite::Director::getInstance()->winSize();
    showBuyFlag();
    QX_AdventureEntry* source = entry();
    if (m_pTextEnableVip) {
        char text[64];
        // Without a data source the label shows level 0, the same level onAotuFishingClicked then
        // asks for.
        std::snprintf(text, sizeof(text), kVipText, source ? static_cast<int>(source->getAutoVip()) : 0);
        m_pTextEnableVip->setString(text);
    }
    if (m_pAutoFishing) m_pAutoFishing->setSwallowsTouches(true);
    role_ = QX_NodeRolePKQ::create();
    if (m_pNodeRunLand) {
        if (role_) m_pNodeRunLand->addChild(role_.get());
        m_pNodeRunLand->setPositionX(windowSize_.width * 0.5f);
    }
    fillLayers();
    setTouchPriority(kTouchPriority);
    // The window sees touches without swallowing them, so the touch that ends auto mode in
    // touchBegan can still reach other controls.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    schedule(KITE_TICK(QX_LayerRuningCool::onFrame));
    schedule(KITE_TICK(QX_LayerRuningCool::updateTime), 1.0f);
    // Draws the countdown and the times at once; the schedule alone would leave the layout's own
    // text for the first second.
    updateTime(0.0f);
}

// Each row is laid out beyond the right edge so that scrolling has pieces in reserve: steps over
// 1.5 window widths, grass and plants over 2, clouds as a fixed pair. A creator that returns null
// ends its row, which also keeps the loops from running on without progress.
void QX_LayerRuningCool::fillLayers() {
    const float w = windowSize_.width;
    if (m_pNodeLandStep) {
        m_pNodeLandStep->removeAllChildren();
        const long h = static_cast<long>(m_pNodeLandStep->contentSize().height);
        float x = 0.0f;
        while (x < w * 1.5f) {
            kite::Sprite* step = QX_RunningCoolSceneCreator::createGrassStep();
            if (step == nullptr) break;
            step->setPosition(x, static_cast<float>(randomMod(h)));
            m_pNodeLandStep->addChild(step);
            // Steps stand apart by 100 points plus a draw below 200. A step 80 wide at x = 0 with
            // a draw of 50 puts the next one at 230.
            x += step->contentSize().width + static_cast<float>(randomMod(200)) + 100.0f;
        }
    }
    if (m_pNodeGrassLand) {
        m_pNodeGrassLand->removeAllChildren();
        float x = 0.0f;
        while (x < w * 2.0f) {
            kite::Sprite* strip = QX_RunningCoolSceneCreator::createGrassLand();
            // A strip with no width would leave x where it is and the loop would not end, so the
            // row stops there.
            if (strip == nullptr || strip->contentSize().width < 1.0f) break;
            strip->setPosition(x, 0.0f);
            m_pNodeGrassLand->addChild(strip);
            x += strip->contentSize().width;
        }
    }
    if (m_pNodeVegetation) {
        m_pNodeVegetation->removeAllChildren();
        float x = 0.0f;
        while (x < w * 2.0f) {
            kite::Sprite* plant = QX_RunningCoolSceneCreator::craeteVegetation();
            if (plant == nullptr) break;
            plant->setPosition(x, 0.0f);
            m_pNodeVegetation->addChild(plant);
            float b = plant->contentSize().width;
            // Plants overlap on purpose. One 120 wide moves the row on by 120 less a draw below
            // 60, so by 61 to 120. One 300 wide counts as 20 plus a draw below 50: with a draw of
            // 10 it counts as 30 and the row moves on by 16 to 30.
            if (b > 200.0f) b = static_cast<float>(randomMod(50) + 20);
            float advance = b - static_cast<float>(randomMod(static_cast<long>(b * 0.5f)));
            if (advance < 1.0f) advance = 1.0f;  // a piece without width still moves the row on
            x += advance;
        }
    }
    if (m_pNodeCloud) {
        m_pNodeCloud->removeAllChildren();
        kite::Sprite* first = QX_RunningCoolSceneCreator::createCloud();
        if (first != nullptr) {
            first->setPosition(0.0f, 0.0f);
            m_pNodeCloud->addChild(first);
            kite::Sprite* second = QX_RunningCoolSceneCreator::createCloud();
            if (second != nullptr) {
                // The clouds overlap by 2 points so that no gap shows at the seam; recycle() keeps
                // the same overlap.
                second->setPosition(first->contentSize().width - 2.0f, 0.0f);
                m_pNodeCloud->addChild(second);
            }
        }
    }
}

size_t QX_LayerRuningCool::pieceCount() const {
    size_t n = 0;
    for (kite::Node* layer : {m_pNodeVegetation, m_pNodeGrassLand, m_pNodeLandStep, m_pNodeCloud})
        if (layer) n += layer->childCount();
    return n;
}

void QX_LayerRuningCool::onEnter() {
    QX_FunctionMainWnd::onEnter();
    setTouchMode(kite::TouchMode::OneByOne);  // the base takes all touches at once
}

void QX_LayerRuningCool::onEnterFinished() {
    QX_FunctionMainWnd::onEnterFinished();
    const std::string music = QX_GameInfo::GetConfigValue("BGM.xml", kMusicEntry, "filepath");
    QX_Audio::getInstance()->playBackGround(music.c_str(), true, 0.0f);
}

void QX_LayerRuningCool::onExit() {
    const std::string music = QX_GameInfo::GetConfigValue("BGM.xml", 0, "filepath");
    QX_Audio::getInstance()->playBackGround(music.c_str(), true, 0.0f);
    // A runner that leaves in auto mode gives the chat button back.
    if (auto_) QX_LayerChatMain::SetChatMainVisible(true, kKey);
    // Cleared so that a second exit does not show the chat button again and a window that is
    // entered once more starts in manual mode.
    auto_ = false;
    QX_FunctionMainWnd::onExit();
}

void QX_LayerRuningCool::onCloseClick(kite::Object* sender) { QX_FunctionMgr::getInstance()->goFunction(kHomeType, sender); }

// Moves each piece left by dx and queues the recycling of those whose right end has passed x = 0.
// At 60 frames a second dx is about 3.3: a piece 90 wide at -88 goes to about -91.3, which is
// below -90, and is queued.
void QX_LayerRuningCool::scroll(kite::Node* layer, Kind kind, float dx) {
    if (layer == nullptr) return;
    // Nothing here changes the layer's children: the recycling runs on the next frame.
    for (kite::Node* piece : layer->children()) {
        piece->setPositionX(piece->positionX() - dx);
        if (piece->tag() == kRecyclingTag || piece->positionX() >= -piece->contentSize().width) continue;
        // The piece stays in the layer until its action runs, so the tag keeps a later pass from
        // queueing it twice.
        piece->setTag(kRecyclingTag);
        // The action may run after the window, the layer or the piece has gone, so it holds weak
        // references and checks them.
        kite::WeakRef<QX_LayerRuningCool> self(this);
        kite::WeakRef<kite::Node> weakLayer(layer);
        kite::WeakRef<kite::Node> weakPiece(piece);
        piece->runAction(kite::CallAction::create([self, weakLayer, weakPiece, kind] {
            QX_LayerRuningCool* window = self.get();
            kite::Node* where = weakLayer.get();
            kite::Node* what = weakPiece.get();
            // The parent check covers a piece that was taken out of its layer in the meantime, as
            // fillLayers() does when it empties the rows.
            if (window == nullptr || where == nullptr || what == nullptr || what->parent() != where) return;
            window->recycle(where, kind, what);
        }));
    }
}

// Swaps one piece for a new one of the same kind at the end of the row. If the creator returns
// null, the row stays one piece shorter.
void QX_LayerRuningCool::recycle(kite::Node* layer, Kind kind, kite::Node* piece) {
    kite::RefPtr<QX_LayerRuningCool> hold(this);  // the call action runs a function, which keeps nothing alive
    // Removal comes first so that the leaving piece is not taken for the last one; in a row of
    // one, last is then null and the new piece starts at 0. The piece may be destroyed here and
    // must not be used below.
    piece->removeFromParent(true);
    kite::Node* last = lastChild(layer);
    const float w = windowSize_.width;
    switch (kind) {
        case Kind::Step: {
            kite::Sprite* step = QX_RunningCoolSceneCreator::createGrassStep();
            if (step == nullptr) return;
            float x = 0.0f;
            // A new step must not appear in the middle of the screen. With a width of 640, a last
            // right end of 600 puts it at 640, while 700 with a draw of 30 puts it at 730.
            if (last != nullptr) x = rightEnd(last) < w ? w : rightEnd(last) + static_cast<float>(randomMod(100));
            const long h = static_cast<long>(layer->contentSize().height);
            step->setPosition(x, static_cast<float>(randomMod(h)));
            layer->addChild(step);
            break;
        }
        case Kind::Vegetation: {
            kite::Sprite* plant = QX_RunningCoolSceneCreator::craeteVegetation();
            if (plant == nullptr) return;
            float x = 0.0f;
            // After a plant wider than 200 the next one starts 20 plus a draw below 50 further on,
            // as in fillLayers(): from x = 1200 with a draw of 15 that is 1235. Otherwise the
            // distance is the new plant's own width.
            if (last != nullptr)
                x = last->positionX() + (last->contentSize().width > 200.0f ? static_cast<float>(randomMod(50) + 20)
                                                                               : plant->contentSize().width);
            plant->setPosition(x, 0.0f);
            layer->addChild(plant);
            break;
        }
        case Kind::Grass: {
            kite::Sprite* strip = QX_RunningCoolSceneCreator::createGrassLand();
            if (strip == nullptr) return;
            // Strips join end to end without overlap, so the ground has no seam.
            strip->setPosition(last ? rightEnd(last) : 0.0f, 0.0f);
            layer->addChild(strip);
            break;
        }
        case Kind::Cloud: {
            kite::Sprite* cloud = QX_RunningCoolSceneCreator::createCloud();
            if (cloud == nullptr) return;
            cloud->setPosition(last ? rightEnd(last) - 2.0f : 0.0f, 0.0f);
            layer->addChild(cloud);
            break;
        }
    }
}

// Auto mode calls the jump handler on every frame and relies on that handler's own checks to drop
// the calls that come too early.
void QX_LayerRuningCool::onFrame(float dt) {
    const float dx = dt * kSpeed;
    scroll(m_pNodeVegetation, Kind::Vegetation, dx);
    scroll(m_pNodeGrassLand, Kind::Grass, dx);
    scroll(m_pNodeLandStep, Kind::Step, dx);
    scroll(m_pNodeCloud, Kind::Cloud, dx);
    if (!auto_) return;
    if (QX_RoleData::getInstance()->getDiscoveryTimes() > 0) {
        // The null sender marks a jump made by auto mode, so it does not complete a tutorial step
        // as a tap would.
        onJumpCliked(nullptr);
    } else {
        // Auto mode ends before the offer opens; otherwise each following frame would open another
        // one.
        setAuto(false);
        showAddTimes();
    }
}

// The checks run from the cheapest outcome up: a character still in its jump ignores the tap, then
// missing times open the offer, then the server time limits the rate.
void QX_LayerRuningCool::onJumpCliked(kite::Object* sender) {
    if (sender != nullptr && QX_TutorialMgr::getInstance()->getHasTutorialDilog())
        QX_TutorialMgr::getInstance()->trigpetComplete();
    if (!role_ || !role_->canJump()) return;
    if (QX_RoleData::getInstance()->getDiscoveryTimes() == 0) {
        showAddTimes();
        return;
    }
    const unsigned int now = QX_ClientSocket::getInstance()->getServerTime();
    // With a last jump at 1000, a time of 1001 is refused and 1002 passes. The subtraction is
    // unsigned, so a server time below the last jump wraps to a huge value and passes too, and a
    // clock set back does not block jumping.
    if (now - s_lastJumpTime <= 1u) return;
    s_lastJumpTime = now;
    role_->jump();
    // The delayed send is an action of the run layer, not of the character. Without that layer the
    // jump is played but no request goes out.
    if (m_pNodeRunLand)
        m_pNodeRunLand->runAction(kite::SequenceAction::create(
            {kite::DelayAction::create(kSendDelay), kite::CallAction::create(this, KITE_CALL(QX_LayerRuningCool::onJump2Top))}));
}

void QX_LayerRuningCool::onJump2Top() {
    if (QX_AdventureEntry* source = entry()) source->sendexplor_one();
}

// Keeps the flag, the chat button and the auto image in step, so changes of mode on a live window
// should go through here. The chat button is hidden under this window's key and must be given back
// under the same one.
void QX_LayerRuningCool::setAuto(bool on) {
    auto_ = on;
    QX_LayerChatMain::SetChatMainVisible(!on, kKey);
    NSGameHelper::setEnabled(m_pAutoFishingImage, !on);
}

void QX_LayerRuningCool::onAotuFishingClicked(kite::Object*) {
    QX_AdventureEntry* source = entry();
    // Without a data source the needed level is 0 and the VIP check lets everyone through. The
    // check applies to switching off as well as on.
    const int need = source ? source->getAutoVip() : 0;
    if (static_cast<int>(QX_RoleData::getInstance()->getVipLevel()) < need) {
        char text[128];
        std::snprintf(text, sizeof(text), kAutoVipToast, need);
        QX_Message::getInstance()->showMessage(text);
        return;
    }
    setAuto(!auto_);
}

// Every touch is accepted; the return value does not depend on whether auto mode ended.
bool QX_LayerRuningCool::touchBegan(kite::Touch* touch) {
    if (touch == nullptr || !auto_) return true;
    bool onAutoButton = false;
    if (m_pAutoFishingItem && m_pAutoFishingItem->parent()) {
        // boundingBox() is in the parent's coordinates, so the touch is converted to the parent's
        // space and not the item's own.
        const kite::Point at = m_pAutoFishingItem->parent()->toNodeSpace(touch->location());
        onAutoButton = m_pAutoFishingItem->boundingBox().containsPoint(at);
    }
    // A touch on the auto button is left to its click handler. If auto mode ended here first, that
    // handler would toggle it straight back on.
    if (!onAutoButton) setAuto(false);
    return true;
}

void QX_LayerRuningCool::showBuyFlag() {
    NSGameHelper::setShown(m_pNodeShowBuy, QX_RoleData::getInstance()->getDiscoveryTimes() == 0);
}

// The buy flag is redrawn after both handled messages, since either can come with a changed number
// of times; other messages leave it alone. A null buffer drops even the level-up, which reads
// nothing from it.
void QX_LayerRuningCool::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    if (messageId == QX_AdventureEntry::kExploreOne.replyId)
        recvexplor_one(buffer);
    else if (messageId == kLevelUpPush)
        onRoleLevelUp();
    else
        return;
    showBuyFlag();
}

// Only result 1 is followed by a record. Result 3 opens the buy offer, and other values end here
// without a message.
void QX_LayerRuningCool::recvexplor_one(QX_MsgBuffer* buffer) {
    unsigned char result = 0;
    if (!buffer->readU8(&result)) {
        QX_LOG("QX_LayerRuningCool: the adventure reply has no result");
        return;
    }
    if (result == 3) {
        showAddTimes();
        return;
    }
    if (result != 1) return;
    QX_Message::getInstance()->removeALLMessage();
    // The reference keeps the record alive until the reward window has been created from it.
    kite::RefPtr<QX_FishingRewardData> record(QX_FishingRewardData::create());
    record->read(buffer);
    kite::ObjectArray* drops = record->getDrops();
    for (unsigned int i = 0; i < drops->count(); ++i) {
        // The cast is unchecked and relies on the list holding nothing but RewardTempleteValue
        // objects.
        RewardTempleteValue* drop = static_cast<RewardTempleteValue*>(drops->objectAtIndex(i));
        vqGetItem(1, drop->getValueID(), static_cast<int>(drop->getNumber()), kDropReason);
    }
    if (drops->count() > 0) {
        const std::string sound = QX_GameInfo::GetConfigValue("BGM.xml", kDropSoundEntry, "filepath");
        // A config entry without a path gives no sound; the reward window still opens.
        if (!sound.empty()) QX_Audio::getInstance()->playEffect(sound.c_str(), false);
    }
    if (QX_LayerFishingReward* window = QX_LayerFishingReward::create(record.get())) pushWindow(window, false);
}

void QX_LayerRuningCool::onRoleLevelUp() {
    QX_RoleData* role = QX_RoleData::getInstance();
    if (kite::Scene* scene = kite::Director::getInstance()->runningScene()) {
        // QX_RoleData has taken the push before this window, an order the constructor sets up, so
        // the level read here is the new one and one less stands for the old: 12 now is passed as
        // 11.
        if (QX_LayerRoleLevelUp* popup = QX_LayerRoleLevelUp::create(static_cast<int>(role->getLevel()) - 1,
                                                                      role->getPreDisTimes(), role->getPreEnergy()))
            scene->addChild(popup, kLevelUpZ);
    }
    // Ends auto mode even when there was no scene or popup to show.
    if (auto_) setAuto(false);
}

void QX_LayerRuningCool::updateTime(float) {
    QX_RoleData* role = QX_RoleData::getInstance();
    const int times = role->getDiscoveryTimes();
    const int most = role->getDiscoveryTimesMax();
    long long left = 0;
    if (times < most) {
        // Both times are widened to signed 64 bits before the subtraction, so a recovery time
        // already past gives a negative value that is cut to 0 and not a huge one. With all times
        // full, left stays 0.
        left = static_cast<long long>(role->getNextDscvTime()) -
               static_cast<long long>(QX_ClientSocket::getInstance()->getServerTime());
        if (left < 0) left = 0;
    }
    char text[64];
    if (m_pTextRecover) {
        // Minutes are not split into hours: 125 seconds show as 02:05 and 3725 as 62:05.
        std::snprintf(text, sizeof(text), kRecoverText, static_cast<int>(left / 60), static_cast<int>(left % 60));
        m_pTextRecover->setString(text);
    }
    if (m_pTextDiscoveryTimes) {
        std::snprintf(text, sizeof(text), kTimesText, times, most);
        m_pTextDiscoveryTimes->setString(text);
    }
}

// The recharge window has first say, and nothing more is shown if it opens. After that come three
// cases: purchases left today give the buy box, none left above VIP 24 gives a plain message, and
// none left at a lower level gives the box that leads to recharging.
void QX_LayerRuningCool::showAddTimes() {
    if (QX_RechargeSystem::getInstance()->showRechargeWndByType(2, NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd()))
        return;
    QX_RoleData* role = QX_RoleData::getInstance();
    const int price = role->getNeedGoldByTime(kBuyTimes_Discovery);
    const int limit = role->getNowBuyLimit(kBuyTimes_Discovery);
    const int bought = role->getDiscoveryBuyTimes();
    QX_MessageBox2* box = nullptr;
    if (limit - bought > 0) {
        char text[512];
        // The third number is the purchase about to be made: with 2 bought and a limit of 5 the
        // text speaks of purchase 3 of 5.
        std::snprintf(text, sizeof(text), kBuyText, price, static_cast<int>(role->getDiscoveryRecoveryTimes()), bought + 1,
                      limit);
        box = QX_Message::getInstance()->createMessageBox2(kBuyTitle, text, "确定", "取消", role,
                                                           KITE_OBJECT_CALL(QX_RoleData::goBuyDiscoveryTimes), nullptr);
    } else if (role->getVipLevel() > 24) {
        QX_Message::getInstance()->showMessage(kLimitToast);
        return;
    } else {
        box = QX_Message::getInstance()->createMessageBox2(kLimitTitle, kLimitText, "充值", "取消", role,
                                                           KITE_OBJECT_CALL(QX_RoleData::goCharge), nullptr);
    }
    // The box is a child of this window and closes with it, while its confirm callback goes to the
    // role data.
    if (box != nullptr) addChild(box, kBoxZ);
}

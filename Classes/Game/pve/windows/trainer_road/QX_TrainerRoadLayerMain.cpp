/*
 * Shows the road state held by the interface and turns the player's touches into its requests.
 * init builds the map inside a scroll view; onResetWnd then lets the map take over the state and
 * scrolls to the holder the map picked. A request puts up a waiting layer, and the reply removes
 * it in onMsgDeliver and asks for a redraw. The data source has to be set before init, because the
 * map is filled from it.
 */
#include "QX_TrainerRoadLayerMain.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_FunctionMgr.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_TrainerRoadLayerMap.h"
#include "kite/actions/MoveToAction.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/ui/ScrollView.h"

const kite::LayoutDeclaration& QX_TrainerRoadLayerMain::declaration() {
    typedef QX_TrainerRoadLayerMain L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pResetTimes", &L::m_pResetTimes)
                                                 .member("m_pNodeMysterious", &L::m_pNodeMysterious)
                                                 .member("m_pNodeMap", &L::m_pNodeMap)
                                                 .member("m_pNodeExt", &L::m_pNodeExt)
                                                 .menuHandler("onCloseClicked", &L::onCloseClicked)
                                                 .menuHandler("onResetClicked", &L::onResetClicked)
                                                 .menuHandler("onExtClicked", &L::onExtClicked)
                                                 .build();
    return d;
}

// Replies are listened for from construction on, before init has built the map, so onResetWnd has
// to cope with a null map_.
QX_TrainerRoadLayerMain::QX_TrainerRoadLayerMain() { replies_.start(); }

QX_TrainerRoadLayerMain::~QX_TrainerRoadLayerMain() = default;

// The type is checked before anything is stored, so a refused source leaves the previous one in
// place.
bool QX_TrainerRoadLayerMain::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    if (dynamic_cast<QX_FunctionTrainerRoad*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

QX_FunctionTrainerRoad* QX_TrainerRoadLayerMain::road() const {
    return dynamic_cast<QX_FunctionTrainerRoad*>(getDataSource());
}

bool QX_TrainerRoadLayerMain::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    kite::Size size = contentSize();
    // A window without a usable size takes the screen's, since the scroll view needs a real height
    // to clamp against.
    if (size.width <= 0 || size.height <= 0) size = kite::Director::getInstance()->winSize();
    kite::Node* area = kite::Node::create();
    area->setContentSize(size);
    if (m_pNodeMap) {
        m_pNodeMap->addChild(area);
    } else {
        addChild(area);
    }
    // Without a road interface the map still loads but stays empty and init succeeds.
    map_ = QX_TrainerRoadLayerMap::create(road());
    if (!map_) return false;
    scroll_ = kite::ScrollView::create(size, map_.get());
    scroll_->setDirection(kite::ScrollDirection::Vertical);
    // Touches pass on, so the stage and box menus inside the map get them as well as the
    // scrolling.
    scroll_->setSwallowsTouches(false);
    scroll_->setContentSize(map_->getLayerSize());
    area->addChild(scroll_.get());
    onResetWnd();
    return true;
}

// The container moves down by negative offsets. With a window 960 high and a map of 2400, y = 300
// gives 0 (bottom end), y = 1200 gives 480 - 1200 = -720, and y = 2200 gives 960 - 2400 = -1440
// (top end).
float QX_TrainerRoadLayerMain::scrollTarget(float y, float windowHeight, float mapHeight) {
    if (y < windowHeight / 2) return 0.0f;
    if (y > mapHeight - windowHeight / 2) return windowHeight - mapHeight;
    return windowHeight / 2 - y;
}

void QX_TrainerRoadLayerMain::onResetWnd() {
    QX_FunctionTrainerRoad* source = road();
    if (source == nullptr || !map_) return;
    // The map goes first: its redraw picks the current holder that getActivtedNode returns below.
    map_->onResetWnd();
    NSGameHelper::setText(m_pResetTimes, std::to_string(source->getResetTimes()));
    NSGameHelper::setShown(m_pNodeExt, source->getExtID() != 0);
    kite::Node* container = scroll_ ? scroll_->container() : nullptr;
    if (container == nullptr) return;
    // A scroll still running from an earlier redraw would compete with the new one for the
    // container's position.
    container->stopAllActions();
    kite::Node* current = map_->getActivtedNode();
    // With no current stage, as before the first road info when the id is still 0, the map stays
    // where it is.
    if (current == nullptr) return;
    const float offset = scrollTarget(current->position().y, scroll_->viewSize().height, map_->getLayerSize().height);
    container->runAction(kite::MoveToAction::create(kScrollSeconds, kite::Point(0.0f, offset)));
}

void QX_TrainerRoadLayerMain::onEnterFinished() {
    QX_FunctionMainWnd::onEnterFinished();
    QX_FunctionTrainerRoad* source = road();
    if (source == nullptr) return;
    const int ext = source->getExtID();
    // The first entrance of the run only records the id, so an extra stage already on offer then
    // is not announced. Afterwards 0 followed by 5 shows the notice, while 5 followed by 5 does
    // not.
    if (lastExtId_ < 0) lastExtId_ = ext;
    if (lastExtId_ == 0 && ext != 0) QX_Message::getInstance()->showMessage(kNoticeTitle, kNoticeText, "确定");
    lastExtId_ = ext;
}

void QX_TrainerRoadLayerMain::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    // Any road reply ends the wait, a refusal included.
    QX_Message::getInstance()->removeALLMessage();
    if (messageId == QX_FunctionTrainerRoad::kRoadBox.replyId && buffer != nullptr) {
        unsigned char code = 0;
        unsigned short flag = 0;
        // The fields are read in wire order, which leaves the cursor at the reward bundle; a
        // refused, short or rewardless reply stops here and shows no popup.
        if (buffer->readU8(&code) && code == 0 && buffer->readU16(&flag) && flag != 0) {
            kite::RefPtr<kite::ObjectArray> rewards(QX_FunctionTrainerRoad::readRewardBundle(buffer));
            QX_FunctionTrainerRoad::showRewards(rewards.get(), this);
        }
    }
    dirty();
}

void QX_TrainerRoadLayerMain::onCloseClicked(kite::Object* sender) {
    QX_FunctionMgr::getInstance()->goFunction(kBigWorldType, sender);
}

void QX_TrainerRoadLayerMain::onResetClicked(kite::Object*) {
    QX_FunctionTrainerRoad* source = road();
    if (source == nullptr) return;
    // The waiting layer goes up before the request, so the reply's removal cannot come ahead of
    // it. The other request methods keep the same order.
    QX_Message::getInstance()->showMessage("", kWaitSeconds);
    source->send_road_reset();
}

void QX_TrainerRoadLayerMain::onExtClicked(kite::Object*) {
    QX_FunctionTrainerRoad* source = road();
    if (source == nullptr) return;
    QX_Message::getInstance()->showMessage("", kWaitSeconds);
    source->send_road_fight_ext(kExtName);
}

void QX_TrainerRoadLayerMain::send_road_fight(const std::string& name) {
    QX_FunctionTrainerRoad* source = road();
    if (source == nullptr) return;
    QX_Message::getInstance()->showMessage("", kWaitSeconds);
    source->send_road_fight(name);
}

void QX_TrainerRoadLayerMain::send_road_box() {
    QX_FunctionTrainerRoad* source = road();
    if (source == nullptr) return;
    QX_Message::getInstance()->showMessage("", kWaitSeconds);
    source->send_road_box();
}

// The search starts at the parent, so a road window passed in does not find itself.
QX_TrainerRoadLayerMain* QX_TrainerRoadLayerMain::ancestorOf(kite::Node* node) {
    for (kite::Node* up = node ? node->parent() : nullptr; up != nullptr; up = up->parent())
        if (auto* main = dynamic_cast<QX_TrainerRoadLayerMain*>(up)) return main;
    return nullptr;
}

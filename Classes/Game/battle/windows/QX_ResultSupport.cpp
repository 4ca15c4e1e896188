/*
 * Gives the result windows their shared pieces. dropsOf turns a reward block into a list of reward
 * values, and showDrops puts such a list into a scroll view on an anchor node. The other helpers
 * set the home scene's next page and load a layout over a touch blocker.
 */
#include "QX_ResultSupport.h"

#include "NSGameHelper.h"
#include "QX_LayerRewardContainer.h"
#include "QX_LayerUnTouchable.h"
#include "QX_ResWindow.h"
#include "QX_RoleData.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/ScrollView.h"
#include "p_reward.h"

namespace QX_ResultSupport {

kite::ObjectArray* dropsOf(const p_reward* block) {
    kite::ObjectArray* out = kite::ObjectArray::create();
    if (block == nullptr) return out;
    for (const p_item_view& v : block->views) {
        RewardTempleteValue* r = RewardTempleteValue::create();
        r->setType(v.rewardType());
        r->setValueID(v.templateId);
        r->setNumber(v.rewardNumber());
        out->addObject(r);
    }
    return out;
}

bool showDrops(kite::Node* anchor, kite::ObjectArray* rewards) {
    if (anchor == nullptr || rewards == nullptr || rewards->count() == 0) return false;
    QX_LayerRewardContainer* strip = QX_LayerRewardContainer::create(rewards);
    if (strip == nullptr) return false;
    const kite::Size size = anchor->contentSize();
    // The strip is at least as wide as the view: in an anchor 300 wide, a strip of 200 grows to
    // 300, while one of 500 keeps its width and scrolls.
    if (strip->contentSize().width < size.width) strip->setContentSize(kite::Size(size.width, strip->contentSize().height));
    kite::ScrollView* view = kite::ScrollView::create(size, strip);
    if (view == nullptr) return false;
    view->setDirection(kite::ScrollDirection::Horizontal);
    // Makes the position refer to the anchor point set next, so a view of 300 x 80 placed at (150,
    // 40) fills its anchor node exactly.
    view->setIgnoresAnchorForPosition(false);
    view->setAnchor(kite::Point(0.5f, 0.5f));
    view->setPosition(kite::Point(size.width / 2, size.height / 2));
    anchor->addChild(view);
    return true;
}

void setHomeLayer(int layer) { QX_RoleData::getInstance()->setWillShowLayer(static_cast<kSceneTipLayerType>(layer)); }

bool addBlockedLayout(QX_ResWindow* window, const char* layout) {
    // Added before the layout, so it lies beneath it. It stays on the window even when the layout
    // cannot be read and the answer is false.
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) window->addChild(blocker);
    kite::Node* root = window->loadResource(layout);
    if (root == nullptr) return false;
    window->addChild(root);
    return true;
}

}  // namespace QX_ResultSupport

/*
 * Turns one task element into attributes, a condition and a reward list, then serves the windows
 * from them. init appends to the reward list without clearing it, so an object is to be read once.
 * The drawing methods change nothing here and leave the look of each reward to QX_TaskReward.
 */
#include "QX_TaskData.h"

#include "NSGameHelper.h"
#include "QX_TaskTableText.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"

// Made here rather than in init, because init and the windows use the condition without a null
// check.
QX_TaskData::QX_TaskData() : condition_(kite::RefPtr<QX_TaskCondition>::adopt(new QX_TaskCondition())) {}

bool QX_TaskData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    id_ = QX_TaskTableText::u32(node, "id");
    type_ = QX_TaskTableText::u16(node, "type");
    name_ = QX_TaskTableText::text(node, "name");
    description_ = QX_TaskTableText::text(node, "description");
    changePage_ = QX_TaskTableText::u32(node, "changePage");
    icon_ = QX_TaskTableText::text(node, "Icon");
    // The child lookup answers the element itself when it has no condition.
    condition_->init((*node)["condition"]);
    kite::RefPtr<kite::ObjectArray> nodes = kite::ObjectArray::create();
    // A task without rewards is still valid: its list stays empty and init goes on to succeed.
    if (node->queryNodesByName("rewards|reward", nodes.get())) {
        for (unsigned int i = 0; i < nodes->count(); ++i) {
            kite::RefPtr<QX_TaskReward> reward = kite::RefPtr<QX_TaskReward>::adopt(new QX_TaskReward());
            if (reward->init(dynamic_cast<QX_XmlNode*>(nodes->objectAtIndex(i)))) rewards_.push_back(reward);
        }
    }
    return true;
}

kite::Node* QX_TaskData::createRewardNode() const {
    kite::Node* row = kite::Node::create();
    if (row == nullptr) return nullptr;
    row->setAnchor(kite::Point(0, 0));
    float x = 0;
    for (const auto& reward : rewards_) {
        kite::Node* node = reward->createRewardNode();
        if (node == nullptr) continue;
        node->setPosition(x, 0);
        row->addChild(node);
        // Widths of 40 and 30 put the first two nodes at 0 and 40 and a third at 70; a reward
        // without a node takes no space.
        x += node->contentSize().width;
    }
    return row;
}

void QX_TaskData::setRewardIcon(kite::Sprite* sprite) const {
    for (const auto& reward : rewards_) reward->setIcon(sprite);
}

void QX_TaskData::setAchievmentIcon(kite::Sprite* sprite) const {
    if (sprite != nullptr) NSGameHelper::setSpriteFrame(sprite, icon_.c_str());
}

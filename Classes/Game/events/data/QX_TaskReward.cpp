/*
 * Reads one reward from the table and shows it through the iconView hook, either as an amount
 * label or as an icon on the caller's sprite.
 */
#include "QX_TaskReward.h"

#include <cstdio>

#include "QX_TaskTableText.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

QX_Hook<bool(unsigned short, bool, kite::Sprite*, kite::TextLabel*)> QX_TaskReward::iconView{"QX_TaskReward::iconView"};

bool QX_TaskReward::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    typeId_ = QX_TaskTableText::u16(node, "typeid");
    value_ = QX_TaskTableText::u32(node, "value");
    rewardType_ = QX_TaskTableText::u16(node, "rewardType");
    return true;
}

kite::Node* QX_TaskReward::createRewardNode() const {
    kite::Node* holder = kite::Node::create();
    if (holder == nullptr) return nullptr;
    kite::TtfLabel* label = kite::TtfLabel::create("", "Helvetica", kAmountFontSize);
    if (label == nullptr) return holder;
    // The hook writes to the label, so the amount and font size are set after it and replace what
    // it left there.
    iconView(typeId_, false, nullptr, label);
    // Sixteen bytes are enough: the longest int, -2147483648, needs 11 characters and a
    // terminator.
    char amount[16];
    std::snprintf(amount, sizeof amount, "%d", static_cast<int>(value_));
    label->setString(amount);
    label->setFontSize(kAmountFontSize);
    label->setAnchor(kite::Point(0, 0));
    holder->addChild(label);
    // Taken once text and size are final, because QX_TaskData places the next reward by this
    // width.
    holder->setContentSize(label->contentSize());
    return holder;
}

void QX_TaskReward::setIcon(kite::Sprite* sprite) const {
    if (sprite == nullptr) return;
    iconView(typeId_, rewardType_ == kPetReward, sprite, nullptr);
    sprite->setScale(1.0f);
}

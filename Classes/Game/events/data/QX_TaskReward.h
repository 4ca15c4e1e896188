// One reward of a task in the task table: the item or pet template id, the
// amount and the kind (1 a pet, anything else an item).
//
// The icon and name views by template belong to the windows; the table asks
// for them through iconView (installed by the composition).
#pragma once

#include "QX_Hook.h"
#include "kite/base/Object.h"

class QX_XmlNode;
namespace kite {
class Node;
class Sprite;
class TextLabel;
}  // namespace kite

class QX_TaskReward : public kite::Object {
public:
    static constexpr float kAmountFontSize = 22;
    static constexpr unsigned short kPetReward = 1;

    // Reads `typeid`, `value` and `rewardType`; false for null.
    bool init(QX_XmlNode* node);

    virtual unsigned short getTypeID() const { return typeId_; }
    virtual unsigned int getValue() const { return value_; }
    virtual unsigned short getRewardType() const { return rewardType_; }

    // A new autoreleased node holding one label: the item view's name and star
    // colour, then the amount ("%d") as its text, size 22, anchored at (0, 0).
    // The node takes the label's content size.
    kite::Node* createRewardNode() const;
    // The pet icon for a pet reward, else the item icon, on the sprite; then scale 1.
    void setIcon(kite::Sprite* sprite) const;

    // (template id, pet, icon, name): the icon view of a template; either view may be null.
    static QX_Hook<bool(unsigned short, bool, kite::Sprite*, kite::TextLabel*)> iconView;

private:
    unsigned short typeId_ = 0;
    unsigned int value_ = 0;
    unsigned short rewardType_ = 0;
};

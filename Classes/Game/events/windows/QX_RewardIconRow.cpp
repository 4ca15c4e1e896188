/*
 * Lays a reward list out as a row of item and pet icons under one holder node. fill first tries to
 * reuse the icons already there through refill, and when that fails it empties the holder and
 * builds them anew. Both paths use the same dress functions, so a reused icon gets the same
 * position and name settings as a new one.
 */
#include "QX_RewardIconRow.h"

#include <vector>

#include "QX_NodeItem.h"
#include "QX_NodePet.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"

namespace QX_RewardIconRow {

namespace {

const RewardTempleteValue* rewardAt(kite::ObjectArray* rewards, unsigned int i) {
    // Gives null for an entry of another class; refill then gives up, while fill skips the entry.
    return dynamic_cast<const RewardTempleteValue*>(rewards->objectAtIndex(i));
}

void dress(QX_NodeItem* icon, const RewardTempleteValue* reward, float x, float y, QX_NodeItemDelegate* delegate) {
    icon->setNum(static_cast<int>(reward->getNumber()));
    icon->showNameCount(true);
    icon->showNameBg(true);
    icon->setDelegate(delegate);
    icon->setPosition(x, y);
}

void dress(QX_NodePet* icon, float x, float y) {
    icon->showName(true);
    icon->showNameBg(true);
    icon->setPosition(x, y);
}

// Fills the icons the holder has again; false (nothing promised) when the kinds differ or one cannot be refilled.
bool refill(kite::Node* holder, kite::ObjectArray* rewards, float itemY, float petY, QX_NodeItemDelegate* delegate) {
    const std::vector<kite::Node*>& icons = holder->children();
    // Icons and entries are paired by index, so the counts must agree. A list from which fill
    // skipped an entry has fewer icons than entries and is built anew each time.
    if (icons.size() != rewards->count()) return false;
    for (unsigned int i = 0; i < rewards->count(); ++i) {
        const RewardTempleteValue* reward = rewardAt(rewards, i);
        if (reward == nullptr) return false;
        const float x = static_cast<float>(i) * kIconWidth + kIconWidth / 2;
        // Type 1 is an item; any other type is treated as a pet.
        if (reward->getType() == 1) {
            auto* icon = dynamic_cast<QX_NodeItem*>(icons[i]);
            // An icon of the other class, or one that refuses the new id, stops the reuse. The
            // icons before it have already been changed by then, so the caller must not keep the
            // row.
            if (icon == nullptr || !icon->refill(reward->getValueID())) return false;
            dress(icon, reward, x, itemY, delegate);
        } else {
            auto* icon = dynamic_cast<QX_NodePet*>(icons[i]);
            if (icon == nullptr || !icon->refill(reward->getValueID(), 0, 0, true)) return false;
            dress(icon, x, petY);
        }
    }
    return true;
}

}  // namespace

void fill(kite::Node* holder, kite::ObjectArray* rewards, float itemY, float petY, QX_NodeItemDelegate* delegate) {
    if (holder == nullptr) return;
    if (rewards == nullptr || rewards->count() == 0) {
        holder->removeAllChildren();
        return;
    }
    // Must come before the clearing below, which would leave nothing to reuse. After a false
    // result that clearing also removes icons that were only partly refilled.
    if (!holder->children().empty() && refill(holder, rewards, itemY, petY, delegate)) return;
    holder->removeAllChildren();
    for (unsigned int i = 0; i < rewards->count(); ++i) {
        const RewardTempleteValue* reward = rewardAt(rewards, i);
        // The position follows the entry's index, so a skipped entry leaves a gap: with cells 126
        // wide, entries 0 and 2 around a skipped 1 stand at x 63 and 315.
        if (reward == nullptr) continue;
        const float x = static_cast<float>(i) * kIconWidth + kIconWidth / 2;
        if (reward->getType() == 1) {
            if (QX_NodeItem* icon = QX_NodeItem::createRefillable(reward->getValueID(), false)) {
                dress(icon, reward, x, itemY, delegate);
                holder->addChild(icon);
            }
        } else if (QX_NodePet* icon = QX_NodePet::createRefillable(reward->getValueID(), 0, 0, true)) {
            dress(icon, x, petY);
            holder->addChild(icon);
        }
    }
}

}  // namespace QX_RewardIconRow

/*
 * Builds a strip of reward cards and leaves their placing to the base class. Each card made is
 * added as a child, then the inherited setContentSize counts the children and positions them, so
 * it has to come last.
 */
#include "QX_LayerRewardCardContainer.h"

#include "QX_NodeRewardCard.h"
#include "QX_RewardDataDetail.h"
#include "kite/base/ObjectArray.h"

bool QX_LayerRewardCardContainer::init(kite::ObjectArray* details) {
    if (!kite::Layer::init() || details == nullptr || details->count() == 0) return false;
    setAnchor(kite::Point(0.5f, 0.5f));
    cell_ = QX_NodeRewardCard::getNodeSize();
    removeAllChildren();
    unsigned int made = 0;
    for (unsigned int i = 0; i < details->count(); ++i) {
        auto* detail = dynamic_cast<QX_RewardDataDetail*>(details->objectAtIndex(i));
        if (detail == nullptr) break;
        QX_NodeRewardCard* card = QX_NodeRewardCard::create(detail);
        // A card that can't be made leaves no gap, as the width counts only cards made.
        if (card == nullptr) continue;
        card->setContentSize(cell_);
        addChild(card);
        ++made;
    }
    setContentSize(kite::Size(cell_.width * made, cell_.height));
    return true;
}

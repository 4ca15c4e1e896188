/*
 * Turns a list of rewards into a row of equally sized cells. init adds the cells first and sets
 * the content size afterwards, because setContentSize works out the row's width from the children
 * and cell_ and then positions them. A later resize places the cells again.
 */
#include "QX_LayerRewardContainer.h"

#include <algorithm>

#include "NSGameHelper.h"
#include "NSGameHelperMail.h"
#include "QX_NodePetView.h"
#include "QX_NodeRewardItem.h"
#include "QX_NodeRewardPet.h"
#include "QX_PetView.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"

// circularPets affects only rewards of type 2; pet views and items ignore it.
QX_NodeItemBook* QX_LayerRewardContainer::cellOf(kite::Object* element, bool circularPets) {
    if (auto* r = dynamic_cast<RewardTempleteValue*>(element)) {
        if (r->getType() == 2) return QX_NodeRewardPet::create(r->getValueID(), r->getNumber(), circularPets);
        return QX_NodeRewardItem::create(r->getValueID(), r->getNumber(), false);
    }
    if (auto* v = dynamic_cast<QX_PetView*>(element)) return QX_NodePetView::create(v->getTypeID(), v->getLevel(), v->getRank());
    return nullptr;
}

// The probe has id 0 and number 0 because only its size is wanted; without a probe the size is a
// default one.
kite::Size QX_LayerRewardContainer::probeCellSize() {
    QX_NodeRewardItem* probe = QX_NodeRewardItem::create(0, 0, false);
    return probe ? probe->cellSize() : kite::Size();
}

QX_LayerRewardContainer* QX_LayerRewardContainer::createWithMailReward(const sMailReward* reward) {
    kite::RefPtr<kite::ObjectArray> list(kite::ObjectArray::create());
    if (!NSGameHelper::mailRewardConvert2ValueTemplateArray(reward, list.get())) return nullptr;
    return create(list.get());
}

bool QX_LayerRewardContainer::init(kite::ObjectArray* rewards) {
    if (!kite::Layer::init() || rewards == nullptr || rewards->count() == 0) return false;
    setAnchor(kite::Point(0.5f, 0.5f));
    cell_ = probeCellSize();
    removeAllChildren();
    unsigned int made = 0;
    for (unsigned int i = 0; i < rewards->count(); ++i) {
        QX_NodeItemBook* cell = cellOf(rewards->objectAtIndex(i), false);
        if (cell == nullptr) continue;
        // Pet and item cells get the same size, which the even spacing relies on.
        cell->setContentSize(cell_);
        addChild(cell);
        ++made;
    }
    setContentSize(kite::Size(cell_.width * made, cell_.height));
    return true;
}

// With three cells 100 wide at scale 1, a width of 500 leaves an offset of 100 and puts the
// centres at 150, 250 and 350. A width of 200 is raised to 300 with offset 0, so the layer is
// never narrower than its cells.
void QX_LayerRewardContainer::setContentSize(const kite::Size& size) {
    const float c = static_cast<float>(children().size()) * cell_.width * scaleX();
    kite::Layer::setContentSize(kite::Size(std::max(size.width, c), size.height));
    setPostionOffset(c < size.width ? (size.width - c) / 2 : 0.0f);
}

void QX_LayerRewardContainer::setPostionOffset(float x) {
    int i = 0;
    for (kite::Node* child : children()) {
        child->setPosition(x + cell_.width * (i + 0.5f), cell_.height / 2);
        ++i;
    }
}

void QX_LayerRewardContainer::setScale(float s) {
    // The scale is set first because setContentSize reads scaleX() for the cells' total width.
    kite::Layer::setScale(s);
    const kite::Size now = contentSize();
    setContentSize(kite::Size(now.width * s, now.height * s));
}

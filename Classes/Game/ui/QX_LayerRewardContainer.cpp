/*
 * Lays reward cells out in two ways: one row centred in the width it is given, and a grid three
 * columns wide. Both get their cells from cellOf, which picks the cell class by the element's
 * class, and their cell size from probeCellSize. In the strip, setContentSize drives the placing:
 * it works out the width the children need and hands the left offset to setPostionOffset, so cell_
 * and the children have to be in place first.
 */
#include "QX_LayerRewardContainer.h"

#include <algorithm>

#include "NSGameHelper.h"
#include "QX_NodeItemBook.h"
#include "QX_PetView.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"

namespace {

// The cell of one element, or null for an element of another class.
QX_NodeItemBook* cellOf(kite::Object* element, bool circularPets) {
    if (auto* r = dynamic_cast<RewardTempleteValue*>(element)) {
        // Type 2 makes a pet cell and any other type an item cell. Only the pet cell takes
        // circularPets, which the strip passes as false and the grid as true.
        if (r->getType() == 2) return QX_NodeRewardPet::create(r->getValueID(), r->getNumber(), circularPets);
        return QX_NodeRewardItem::create(r->getValueID(), r->getNumber(), false);
    }
    if (auto* v = dynamic_cast<QX_PetView*>(element)) return QX_NodePetView::create(v->getTypeID(), v->getLevel(), v->getRank());
    return nullptr;
}

}  // namespace

kite::Size QX_LayerRewardContainer::probeCellSize() {
    // A throwaway cell with id and count 0, made only to read its size.
    QX_NodeRewardItem* probe = QX_NodeRewardItem::create(0, 0, false);
    return probe ? probe->cellSize() : kite::Size();
}

QX_LayerRewardContainer* QX_LayerRewardContainer::create(kite::ObjectArray* rewards) {
    QX_LayerRewardContainer* strip = new QX_LayerRewardContainer();
    if (!strip->kite::Layer::init() || !strip->init(rewards)) {
        delete strip;
        return nullptr;
    }
    strip->autorelease();
    return strip;
}

QX_LayerRewardContainer* QX_LayerRewardContainer::createWithMailReward(const sMailReward* reward) {
    kite::RefPtr<kite::ObjectArray> list(kite::ObjectArray::create());
    if (!NSGameHelper::mailRewardConvert2ValueTemplateArray(reward, list.get())) return nullptr;
    return create(list.get());
}

bool QX_LayerRewardContainer::init(kite::ObjectArray* rewards) {
    if (rewards == nullptr || rewards->count() == 0) return false;
    setAnchor(kite::Point(0.5f, 0.5f));
    cell_ = probeCellSize();
    removeAllChildren();
    unsigned int made = 0;
    for (unsigned int i = 0; i < rewards->count(); ++i) {
        QX_NodeItemBook* cell = cellOf(rewards->objectAtIndex(i), false);
        // A skipped element leaves no gap, because the width is counted from the cells made and
        // not from the list.
        if (cell == nullptr) continue;
        cell->setContentSize(cell_);
        addChild(cell);
        ++made;
    }
    setContentSize(kite::Size(cell_.width * made, cell_.height));
    return true;
}

void QX_LayerRewardContainer::setContentSize(const kite::Size& size) {
    // Four cells 100 wide at scale 1 need 400. A size 500 wide leaves an offset of 50, with cells
    // at x 100, 200, 300 and 400; a size 300 wide is widened to 400 with offset 0.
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
    // The base scale is set first because setContentSize multiplies the needed width by scaleX().
    kite::Layer::setScale(s);
    const kite::Size now = contentSize();
    setContentSize(kite::Size(now.width * s, now.height * s));
}

// ---- The grid

QX_LayerRewardContainerEx* QX_LayerRewardContainerEx::create(kite::ObjectArray* rewards) {
    QX_LayerRewardContainerEx* grid = new QX_LayerRewardContainerEx();
    if (!grid->kite::Layer::init() || !grid->init(rewards)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool QX_LayerRewardContainerEx::init(kite::ObjectArray* rewards) {
    if (rewards == nullptr || rewards->count() == 0) return false;
    setAnchor(kite::Point(0.5f, 0.5f));
    cell_ = QX_LayerRewardContainer::probeCellSize();
    removeAllChildren();
    std::vector<QX_NodeItemBook*> cells;
    for (unsigned int i = 0; i < rewards->count(); ++i) {
        QX_NodeItemBook* cell = cellOf(rewards->objectAtIndex(i), true);
        if (cell == nullptr) continue;
        cell->setContentSize(cell_);
        addChild(cell);
        cells.push_back(cell);
    }
    // Rounds up to whole rows: 7 cells give (7 + 2) / 3 = 3.
    const unsigned int rows = static_cast<unsigned int>((cells.size() + 2) / 3);
    setContentSize(kite::Size(3 * cell_.width, rows * cell_.height));
    const float height = contentSize().height;
    // Rows run from the top down while y grows upwards. With cells 100 by 100 in two rows, cell 4
    // falls in column 1 of row 1 and lands at (150, 50).
    for (size_t k = 0; k < cells.size(); ++k)
        cells[k]->setPosition((k % 3 + 0.5f) * cell_.width, height - (k / 3 + 0.5f) * cell_.height);
    return true;
}

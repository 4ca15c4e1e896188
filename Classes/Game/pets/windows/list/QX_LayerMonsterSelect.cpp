/*
 * Fills the cells of the inherited pet table with selectable rows and passes a chosen pet's id to
 * one registered callback. reloadCellData reuses or builds the row for an index of pets_; a choice
 * comes back through onNodeSelected, which runs the callback and then closes the window.
 */
#include "QX_LayerMonsterSelect.h"

#include "QX_NodeMonsterSelect.h"
#include "QX_PetData.h"
#include "QX_TeamData.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/TableViewCell.h"

QX_LayerMonsterSelect* QX_LayerMonsterSelect::create(int layerType) {
    return kite::createAutoreleased<QX_LayerMonsterSelect>(layerType, 0, 0, static_cast<unsigned short>(0), 0ULL);
}

void QX_LayerMonsterSelect::reloadCellData(kite::TableViewCell* cell, unsigned int idx) {
    if (cell == nullptr) return;
    QX_PetData* pet = pets_ && idx < pets_->count() ? dynamic_cast<QX_PetData*>(pets_->objectAtIndex(idx)) : nullptr;
    if (pet == nullptr) {
        cell->removeAllChildren();
        return;
    }
    QX_NodeMonsterSelect* row = dynamic_cast<QX_NodeMonsterSelect*>(cell->childByTag(kRowTag));
    // A row is refilled only when it is the cell's sole child and accepts it; otherwise the cell
    // is emptied first, so rows never pile up in a reused cell.
    if (row != nullptr && cell->childCount() == 1 && row->canRefill(false)) {
        row->refill(pet->getPetID());
    } else {
        cell->removeAllChildren();
        row = QX_NodeMonsterSelect::create(pet->getPetID(), QX_NodeSelect::kPetRow, false);
        if (row == nullptr) return;
        cell->addChild(row, 0, kRowTag);
    }
    kite::TableView* table = getTable();
    const float width = table != nullptr && table->parent() != nullptr ? table->parent()->contentSize().width : 0;
    row->setPosition(width / 2, 0);
    if (QX_TeamData::getInstance()->checkInTeam(pet)) {
        row->setMenuVisable(false);
        row->setMenuText("已上阵");
    }
}

void QX_LayerMonsterSelect::setSelectCallBack(kite::Object* target, PetHandler handler) {
    target_ = target;
    handler_ = handler;
}

void QX_LayerMonsterSelect::onNodeSelected(unsigned long long uid, unsigned short) {
    kite::RefPtr<QX_LayerMonsterSelect> self(this);  // called directly by the row; popWindow ends this window
    if (kite::Object* target = target_.get()) {
        // Retained for the call, so a handler that drops the last other reference does not destroy
        // the object it runs in.
        kite::RefPtr<kite::Object> hold(target);
        if (handler_ != nullptr) (target->*handler_)(uid);
    }
    popWindow(false);
}

/*
 * Opens a table of experience items over a touch-blocking layer and leads back to the level-up
 * window on closing. init copies the item list, fixes the row count and builds the table, which
 * then asks this class for its cells. This class only reads the chosen list, to draw the marks;
 * the cells' own units change it. Closing redraws the level-up window first and pops the picker
 * last.
 */
#include "QX_NodeUpdatePetList.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_LayerPetUpdate.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_NodeItemUnit.h"
#include "QX_NodePetUnit.h"
#include "kite/ui/TableViewCell.h"

const kite::LayoutDeclaration& QX_NodeUpdatePetList::declaration() {
    typedef QX_NodeUpdatePetList P;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<P>()
                                                    .member("m_pListSize", &P::m_pListSize)
                                                    .controlHandler("onSoldClick", &P::onSoldClick)
                                                    .menuHandler("onCloseClick", &P::onCloseClick)
                                                    .build();
    return decl;
}

QX_NodeUpdatePetList* QX_NodeUpdatePetList::create(kite::ObjectArray* chosen, unsigned long long petUid) {
    return kite::createAutoreleased<QX_NodeUpdatePetList>(chosen, petUid);
}

// The table can outlive the picker, since table_ need not be its last reference. Clearing both
// pointers keeps it from calling a destroyed object.
QX_NodeUpdatePetList::~QX_NodeUpdatePetList() {
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setTableDelegate(nullptr);
    }
}

bool QX_NodeUpdatePetList::init(kite::ObjectArray* chosen, unsigned long long petUid) {
    if (!QX_ResWindow::init()) return false;
    // isChosen walks this list without a null check, so a null argument has to become an empty
    // list.
    chosen_ = chosen != nullptr ? kite::RefPtr<kite::ObjectArray>(chosen) : kite::RefPtr<kite::ObjectArray>(kite::ObjectArray::create());
    petUid_ = petUid;
    setShowRoleInfoPanel(true);
    {
        // Measured before the table exists, because the table gets its row size from rowSize_. If
        // the probe fails, rowSize_ keeps its default.
        kite::RefPtr<QX_NodePetUnit> probe(QX_NodePetUnit::create(QX_NodePetUnit::kTemplateRow, false));
        if (probe) rowSize_ = probe->getCellSize();
    }
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
    addChild(root);
    // A copy: item replies edit the manager's list in place while the picker is open.
    items_ = kite::ObjectArray::create();
    if (kite::ObjectArray* cards = QX_ItemMgr::getInstance()->getExpCardArray())
        for (kite::Object* o : cards->items()) items_->addObject(o);
    rowCount_ = items_->count();
    if (m_pListSize != nullptr) {
        NSGameHelper::adjustScrollNode(m_pListSize);
        // The table calls back into this object, so items_, rowCount_ and rowSize_ must be set by
        // now.
        table_ = NSGameHelper::addVerticalTable(m_pListSize, this, this);
        if (table_) table_->reloadData();
    } else {
        // Not a failure of init: the window still opens, without rows.
        QX_LOG("QX_NodeUpdatePetList: the layout has no \"m_pListSize\", no table");
    }
    return true;
}

// Compares uids and not pointers, so another object for the same item still counts as chosen.
bool QX_NodeUpdatePetList::isChosen(unsigned long long uid) const {
    for (kite::Object* o : chosen_->items()) {
        QX_ItemData* item = dynamic_cast<QX_ItemData*>(o);
        if (item != nullptr && item->getItemUID() == uid) return true;
    }
    return false;
}

kite::TableViewCell* QX_NodeUpdatePetList::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    // An index past the copy, or an entry that is no item, gives an emptied cell and not null.
    QX_ItemData* item = idx < items_->count() ? dynamic_cast<QX_ItemData*>(items_->objectAtIndex(idx)) : nullptr;
    if (item == nullptr) {
        cell->removeAllChildren();
        return cell;
    }
    QX_NodeItemUnit* unit = dynamic_cast<QX_NodeItemUnit*>(cell->childByTag(kCellTag));
    // A recycled cell may still carry another item's unit. It is refilled only when it is the
    // cell's sole child and allows it; otherwise the cell is emptied and gets a new unit.
    if (unit != nullptr && cell->childCount() == 1 && unit->canRefill(false)) {
        unit->refill(kItemKind, item->getItemUID());
    } else {
        cell->removeAllChildren();
        unit = QX_NodeItemUnit::create(kItemKind, item->getItemUID(), false);
        if (unit == nullptr) return cell;
        cell->addChild(unit, 0, kCellTag);
    }
    const float width = m_pListSize != nullptr ? m_pListSize->contentSize().width : rowSize_.width;
    unit->setPosition(width / 2, rowSize_.height / 2);
    // Written on every pass, since a refilled unit last stood for another item.
    unit->setShowSelect(isChosen(item->getItemUID()));
    return cell;
}

void QX_NodeUpdatePetList::tableCellTouched(kite::TableView*, kite::TableViewCell*) {}

// Offsets count from the last row, which has offset 0. With 20 rows of height 100 and a list 500
// high, index 6 starts at 600, beyond 500, and scrolls to -(100 * 13) = -1300. An unknown uid
// leaves the table where it is.
void QX_NodeUpdatePetList::setShowNode(unsigned long long itemUid) {
    for (unsigned int i = 0; i < items_->count(); ++i) {
        QX_ItemData* item = dynamic_cast<QX_ItemData*>(items_->objectAtIndex(i));
        if (item == nullptr || item->getItemUID() != itemUid) continue;
        const float listHeight = m_pListSize != nullptr ? m_pListSize->contentSize().height : 0;
        if (static_cast<float>(i) * rowSize_.height > listHeight && table_)
            table_->setContentOffset(kite::Point(0, -(rowSize_.height * static_cast<float>(rowCount_ - 1 - i))), false);
        return;
    }
}

// Without a level-up window among the ancestors the picker stays open.
void QX_NodeUpdatePetList::close() {
    QX_LayerPetUpdate* update = NSGameHelper::findAncestor<QX_LayerPetUpdate>(this);
    if (update == nullptr) {
        QX_LOG("QX_NodeUpdatePetList: no level-up window below the picker");
        return;
    }
    // Keeps the level-up window alive through its own redraw and the pop that follows.
    kite::RefPtr<QX_LayerPetUpdate> hold(update);
    update->reloadData();
    popWindow(false);
}

// Both buttons do the same: the choices already stand in the shared list, so closing neither
// commits nor undoes anything.
void QX_NodeUpdatePetList::onSoldClick(kite::Object*, unsigned int) { close(); }

void QX_NodeUpdatePetList::onCloseClick(kite::Object*) { close(); }

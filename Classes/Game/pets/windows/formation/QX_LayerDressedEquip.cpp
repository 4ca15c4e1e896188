/*
 * Lists the items of one team slot in a table that this window feeds as its data source. init()
 * finds out which slot is meant, builds the window and calls onResetWnd(), which gathers the items
 * into items_ and reloads the table. The table callbacks read items_ alone, so a change in the
 * slot shows after the next onResetWnd().
 */
#include "QX_LayerDressedEquip.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemListCells.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_NodeItemUnit.h"
#include "QX_TeamData.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/TableViewCell.h"

const kite::LayoutDeclaration& QX_LayerDressedEquip::declaration() {
    typedef QX_LayerDressedEquip W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("SubItemPositionSign2", &W::SubItemPositionSign2)
                                                    .size(600, 600)
                                                    .member("chapterText", &W::chapterText)
                                                    .member("chapterText1", &W::chapterText1)
                                                    .menuHandler("onCloseClicked", &W::onCloseClicked)
                                                    .build();
    return decl;
}

// The list exists from the start so that a count can be given, 0, if the table asks while init()
// is still creating it.
QX_LayerDressedEquip::QX_LayerDressedEquip() : items_(kite::ObjectArray::create()) { setShowRoleInfoPanel(true); }

QX_LayerDressedEquip* QX_LayerDressedEquip::create(TeamDataStruct* slot) {
    return kite::createAutoreleased<QX_LayerDressedEquip>(slot);
}

bool QX_LayerDressedEquip::init(TeamDataStruct* slot) {
    QX_TeamData* team = QX_TeamData::getInstance();
    // Compares addresses, not contents. A match keeps just the index, so later redraws see the
    // live slot; a null slot matches nothing and leaves own_ empty, which gives an empty list.
    for (int i = 0; i < QX_TeamData::kSlots; ++i)
        if (slot != nullptr && team->getTeamSlot(i) == slot) teamIndex_ = i;
    if (teamIndex_ < 0 && slot != nullptr) own_ = *slot;
    return init();
}

const TeamDataStruct* QX_LayerDressedEquip::slot() const {
    if (teamIndex_ >= 0) return QX_TeamData::getInstance()->getTeamSlot(teamIndex_);
    return &own_;
}

bool QX_LayerDressedEquip::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) {
        QX_LOG("ERROR: QX_LayerDressedEquip could not read %s", kLayoutFile);
        return false;
    }
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
    addChild(root);
    NSGameHelper::setText(chapterText, kTitle);
    NSGameHelper::setText(chapterText1, kTitle);
    if (SubItemPositionSign2 != nullptr) {
        NSGameHelper::adjustScrollNode(SubItemPositionSign2);
        table_ = NSGameHelper::addVerticalTable(SubItemPositionSign2, this);
    }
    onResetWnd();
    return true;
}

void QX_LayerDressedEquip::onResetWnd() {
    QX_ResWindow::onResetWnd();
    // Refilled before reloadData(), whose callbacks read it. Item positions start at 1, and gaps
    // close up: items at positions 2 and 5 become cells 0 and 1.
    items_->removeAllObjects();
    if (const TeamDataStruct* s = slot())
        for (int p = 1; p <= kPositions; ++p)
            if (s->items[p]) items_->addObject(s->items[p].get());
    if (table_) table_->reloadData();
}

kite::Size QX_LayerDressedEquip::cellSizeForTable(kite::TableView*) { return QX_NodeItemUnit::getUnitSize(); }

unsigned int QX_LayerDressedEquip::numberOfCellsInTableView(kite::TableView*) { return items_->count(); }

kite::TableViewCell* QX_LayerDressedEquip::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = QX_ItemListCells::reusedCell(table);
    if (cell == nullptr) return cell;
    // A reused cell may still hold an earlier item, so it is emptied when there is none to show.
    if (idx >= items_->count()) {
        cell->removeAllChildren();
        return cell;
    }
    auto* item = static_cast<QX_ItemData*>(items_->objectAtIndex(idx));
    QX_ItemListCells::showItemCell(cell, 1, item->getItemUID(), false, QX_NodeItemUnit::getUnitSize());
    return cell;
}

void QX_LayerDressedEquip::onCloseClicked(kite::Object*) { popWindow(true); }

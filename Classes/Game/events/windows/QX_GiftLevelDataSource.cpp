/*
 * Feeds a table with gift rows and sorts the shared gift list. Cells are reused, so a row is
 * refilled where possible and built anew otherwise. Sorting changes the list object itself, which
 * its other holders see too.
 */
#include "QX_GiftLevelDataSource.h"

#include <algorithm>
#include <vector>

#include "QX_DailyRewrd.h"
#include "QX_NodeGiftUnit.h"
#include "kite/ui/TableViewCell.h"

kite::Size QX_GiftLevelDataSource::cellSizeForTable(kite::TableView*) { return QX_NodeGiftUnit::getUnitSize(); }

unsigned int QX_GiftLevelDataSource::numberOfCellsInTableView(kite::TableView*) {
    return gifts_ ? gifts_->count() : 0u;
}

kite::TableViewCell* QX_GiftLevelDataSource::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    QX_DailyRewrd* gift = gifts_ && idx < gifts_->count() ? static_cast<QX_DailyRewrd*>(gifts_->objectAtIndex(idx)) : nullptr;
    // An index beyond the list gives an empty cell, cleared so that a reused one does not show its
    // former gift.
    if (gift == nullptr) {
        cell->removeAllChildren();
        return cell;
    }
    // The tag finds the row left in a reused cell; if it cannot be refilled, it is dropped and a
    // new one is built.
    if (auto* unit = dynamic_cast<QX_NodeGiftUnit*>(cell->childByTag(kUnitTag))) {
        if (unit->refill(gift)) return cell;
    }
    cell->removeAllChildren();
    if (QX_NodeGiftUnit* unit = QX_NodeGiftUnit::create(gift)) {
        const kite::Size size = QX_NodeGiftUnit::getUnitSize();
        unit->setPosition(size.width / 2, size.height / 2);
        cell->addChild(unit, 0, kUnitTag);
    }
    return cell;
}

void QX_GiftLevelDataSource::sortData() {
    if (!gifts_ || gifts_->count() < 2) return;
    // The keys are read once and sorted apart; the list is rebuilt only when its order changes.
    struct Key {
        bool taken;
        unsigned int need;
        unsigned int index;
    };
    const unsigned int n = gifts_->count();
    std::vector<Key> keys(n);
    for (unsigned int i = 0; i < n; ++i) {
        const QX_DailyRewrd* gift = static_cast<const QX_DailyRewrd*>(gifts_->objectAtIndex(i));
        keys[i] = Key{gift->getIsGet(), gift->getNeedValue(), i};
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // Needs 30, 10 (taken) and 20 sort to 20, 30, 10, which is original indexes 2, 0, 1.
        if (a.taken != b.taken) return !a.taken;
        return a.need < b.need;
    });
    bool moved = false;
    for (unsigned int i = 0; i < n && !moved; ++i) moved = keys[i].index != i;
    if (!moved) return;
    // The order applied in place by exchanges (no element is retained or released again).
    std::vector<unsigned int> at(n), held(n);  // where each original index is now; which original each slot holds
    for (unsigned int i = 0; i < n; ++i) at[i] = held[i] = i;
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int wanted = keys[i].index;
        const unsigned int from = at[wanted];
        // Slots before i are settled, so from is never below i. For the order 2, 0, 1, slot 0
        // swaps with 2, slot 1 swaps with 2, and slot 2 is already right.
        if (from == i) continue;
        gifts_->exchangeObjectAtIndex(i, from);
        // Both maps must follow each exchange, or later lookups would move the wrong gift.
        const unsigned int displaced = held[i];
        held[from] = displaced;
        at[displaced] = from;
        held[i] = wanted;
        at[wanted] = i;
    }
}

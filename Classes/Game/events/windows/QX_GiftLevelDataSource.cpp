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
    if (gift == nullptr) {
        cell->removeAllChildren();
        return cell;
    }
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
    std::vector<kite::RefPtr<QX_DailyRewrd>> rows;
    rows.reserve(gifts_->count());
    for (unsigned int i = 0; i < gifts_->count(); ++i) rows.emplace_back(static_cast<QX_DailyRewrd*>(gifts_->objectAtIndex(i)));
    std::stable_sort(rows.begin(), rows.end(), [](const kite::RefPtr<QX_DailyRewrd>& a, const kite::RefPtr<QX_DailyRewrd>& b) {
        if (a->getIsGet() != b->getIsGet()) return !a->getIsGet();
        return a->getNeedValue() < b->getNeedValue();
    });
    gifts_->removeAllObjects();
    for (const auto& row : rows) gifts_->addObject(row.get());
}

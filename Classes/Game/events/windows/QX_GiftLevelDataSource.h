// The table source of the level gifts' page, and the base of the online-time
// and login-days sources: it keeps the gift list object of its kind (the list
// itself, so a later list reply shows at once; null when the first list had
// no such kind: no rows). Each row is a QX_NodeGiftUnit at half the unit size
// in its cell; a reused cell's row is filled again with the gift of its index.
//
// sortData (level and online time): a stable sort in place, gifts not taken
// first, then the smaller need value.
#pragma once

#include "kite/base/ObjectArray.h"
#include "kite/ui/TableView.h"

class QX_GiftLevelDataSource : public kite::Object, public kite::TableViewDataSource {
public:
    explicit QX_GiftLevelDataSource(kite::ObjectArray* gifts) : gifts_(gifts) {}

    kite::Size cellSizeForTable(kite::TableView* table) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    virtual void sortData();
    // The list the source shows (null: none).
    kite::ObjectArray* getGifts() const { return gifts_.get(); }

    static constexpr int kUnitTag = 1;

private:
    kite::RefPtr<kite::ObjectArray> gifts_;
};

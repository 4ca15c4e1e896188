// The baseline rows of the table benchmarks: `count` rows of `size`, each a
// table cell holding one plain node of that size, made anew per row shown.
#pragma once

#include "kite/base/Object.h"
#include "kite/ui/TableView.h"

namespace qxbench {

class PlainRows : public kite::Object, public kite::TableViewDataSource {
public:
    kite::Size cellSizeForTable(kite::TableView*) override { return size; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int) override {
        kite::TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) cell = kite::TableViewCell::create();
        cell->removeAllChildren();
        kite::Node* node = kite::Node::create();
        node->setContentSize(size);
        cell->addChild(node);
        return cell;
    }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return count; }
    kite::Size size;
    unsigned int count = 0;
};

}  // namespace qxbench

// What a list's cell shows, for comparing a reused cell with a new one.
//
//  - shownTree(root): the visible part of a node tree as text, one line a node
//    (indented by depth, children in drawing order): its class, tag, z order,
//    place, anchor, size, scale, rotation, colour and opacity, and what it
//    shows: a label's text, a sprite's texture, rectangle and flips, a menu's
//    and an item's enabled state, a button's states and title, a layer's touch
//    switch. A hidden node is one line, "hidden" and its class, without its
//    children (nothing of it shows).
//  - CellTables: tables to hand a data source, from which tableCellAtIndex
//    takes its cell: fresh() has no free cell (the source makes a new one),
//    holding(cell) gives back `cell` from its free queue, as a table does once
//    the cell has scrolled out of view.
#pragma once

#include <string>

#include "kite/base/Object.h"

namespace kite {
class Node;
class TableView;
class TableViewCell;
class TableViewDataSource;
}  // namespace kite

namespace qxtest {

std::string shownTree(const kite::Node* root);

class CellTables {
public:
    CellTables();
    ~CellTables();
    // A table without a free cell.
    kite::TableView* fresh();
    // A table whose free queue holds the cell (taken out of any parent).
    kite::TableView* holding(kite::TableViewCell* cell);

    // The source's cell for idx from a fresh table, then the same cell handed
    // back and asked for `next`: the reused cell (retained by the caller's handle).
    static kite::RefPtr<kite::TableViewCell> reused(kite::TableViewDataSource* source, unsigned int first,
                                                    unsigned int next);
    // The source's new cell for idx.
    static kite::RefPtr<kite::TableViewCell> made(kite::TableViewDataSource* source, unsigned int idx);

private:
    class Holder;
    kite::RefPtr<kite::Object> holder_;
    kite::RefPtr<kite::TableView> table_;
};

}  // namespace qxtest

// The same engine classes built by code: the baselines of the window
// benchmarks. A node tree (a window, a map, a list's cell as the game made
// it) is taken apart once into what code that builds it by hand gives each
// node: its engine class (the most specific widget it is, as the layout reader
// names kinds), place, size, looks and texts. build() makes the tree again
// with those classes' own create calls, keeping a pointer to each layout
// member as hand-written code keeps its fields; a hand-written table keeps
// its cells so built and gives them the looks and texts of another row when
// it reuses them.
//
// A table view inside the tree is left out (the benchmark stands its own
// hand-written table beside it); the images a menu item makes of its frames
// are the item's, not children of their own.
#pragma once

#include <string>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutModel.h"
#include "kite/render/SpriteFrame.h"
#include "kite/scene/Node.h"
#include "kite/ui/TableView.h"

namespace qxbench {

struct CodeNode {
    kite::LayoutNodeKind kind = kite::LayoutNodeKind::Node;
    int z = 0;
    int tag = kite::kNoTag;
    kite::Point position;
    kite::Point anchor;
    kite::Size size;
    bool ignoreAnchor = false;
    bool visible = true;
    kite::Color3B color;
    unsigned char opacity = 255;
    float scaleX = 1.0f, scaleY = 1.0f;
    // Sprites, nine-slice sprites and menu items (normal, selected, disabled).
    kite::RefPtr<kite::SpriteFrame> frame, selectedFrame, disabledFrame;
    // Labels and buttons (the title); char-map labels.
    std::string text, font, charMap;
    float fontSize = 0;
    kite::Size dimensions, glyph;
    int hAlign = 0, vAlign = 0, firstChar = 0;
    // Colour layers; scroll views.
    kite::Color4B layerColor;
    kite::Size viewSize;
    int direction = 0;
    bool member = false;   // a layout member: the code keeps a pointer to it
    bool handler = false;  // an item or button that calls its owner
    kite::ObjectHandler menuHandler = nullptr;
    std::vector<CodeNode> children;
};

CodeNode capture(const kite::Node* node);
size_t countNodes(const CodeNode& recipe);

// The tree, autoreleased. Members go into `members` (when given); items and
// buttons with a handler call `target` (never touched here).
kite::Node* build(const CodeNode& recipe, std::vector<kite::Node*>* members, kite::Object* target);

// A hand-written table of the same cells: each cell built once by code and
// kept, its nodes remembered in order as a hand-written cell keeps its fields;
// when the table reuses it, it is refilled through them with the recipe of the
// index it shows (texts, frames, visibility), or built anew when that row has
// another shape.
class HandTable : public kite::Object, public kite::TableViewDataSource {
public:
    kite::Size cellSizeForTable(kite::TableView*) override { return size; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return count; }
    // Sets the rows (the cell of index i is rows[i % rows.size()]: the cell node and what it holds).
    void setRows(std::vector<CodeNode> rows);

    kite::Size size;
    unsigned int count = 0;
    unsigned long built = 0, refilled = 0;

private:
    std::vector<CodeNode> rows_;
    std::vector<size_t> shapes_;  // each row's shape (kinds and child counts), as a number
};

// The recipes of every row of a table, in index order: the table scrolled
// through a row per step, each cell taken apart as it first shows.
std::vector<CodeNode> captureRows(kite::TableView* table);

// A window taken apart: its own nodes, and each table in it with its place,
// sizes, order, offset after opening and rows. Built again, each table is a
// hand-written table of the same cells added to the window's root, reloaded
// and put at the same offset.
struct CodeTable {
    kite::Size view, cell;
    kite::Point position, offset;
    kite::ScrollDirection direction = kite::ScrollDirection::Vertical;
    kite::TableFillOrder order = kite::TableFillOrder::BottomUp;
    kite::RefPtr<HandTable> source;
};
struct CodeWindow {
    CodeNode tree;
    std::vector<CodeTable> tables;
};
CodeWindow captureWindow(kite::Node* window);
kite::Node* buildWindow(const CodeWindow& window, std::vector<kite::Node*>* members, kite::Object* target);
// The table of a built window (null when it has none).
kite::TableView* builtTable(kite::Node* window, size_t i = 0);
// A hand-written table as the window's (not yet in a parent).
kite::TableView* makeTable(const CodeTable& table);

}  // namespace qxbench

/*
 * Turns a node tree into text by which two cells can be compared, and gets a data source to hand
 * out either a new cell or one it has filled before. shownTree starts a recursive walk that writes
 * one line per node and goes no deeper at a hidden one. CellTables keeps its own data source and
 * the current table, and its static functions pass such tables to the source under test. For row
 * 3, for example, the text of reused(source, 0, 3) can be set against that of made(source, 3).
 */
#include "NodeTreeDump.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Layer.h"
#include "kite/scene/Node.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace qxtest {

namespace {

// typeid on the dereferenced pointer names the object's own class, not Node. The demangled name is
// a malloc'ed buffer, so it is copied into the string before the free; if demangling fails, the
// raw name is used.
std::string className(const kite::Node* node) {
    const char* raw = typeid(*node).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : raw;
    std::free(readable);
    return name;
}

// Indents two spaces a level, so a node at depth 2 starts after four.
void dump(const kite::Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    if (!node->isVisible()) {
        out += "hidden " + className(node) + "\n";
        return;
    }
    char line[512];
    std::snprintf(line, sizeof(line), "%s tag %d z %d at (%g, %g) anchor (%g, %g) size %gx%g scale %gx%g rot %g rgb %d,%d,%d a %d",
                  className(node).c_str(), node->tag(), node->zOrder(), node->position().x, node->position().y,
                  node->anchor().x, node->anchor().y, node->contentSize().width, node->contentSize().height,
                  node->scaleX(), node->scaleY(), node->rotation(), node->color().r, node->color().g, node->color().b,
                  node->opacity());
    out += line;
    // These casts are independent tests, not alternatives: a node that matches several of them
    // gets several additions.
    if (auto* label = dynamic_cast<const kite::TtfLabel*>(node)) out += std::string(" text \"") + label->string() + "\"";
    if (auto* chars = dynamic_cast<const kite::CharMapLabel*>(node)) out += std::string(" text \"") + chars->string() + "\"";
    // `line` can be reused because its first text is already in `out`. The texture is printed as
    // an address, so dumps agree only when both sprites use the same texture object, and are worth
    // comparing only within one run.
    if (auto* sprite = dynamic_cast<const kite::Sprite*>(node)) {
        const kite::Rect& r = sprite->textureRect();
        std::snprintf(line, sizeof(line), " texture %p rect (%g, %g, %g, %g) flip %d%d frame \"%s\"",
                      static_cast<const void*>(sprite->texture()), r.origin.x, r.origin.y, r.size.width, r.size.height,
                      sprite->isFlipX() ? 1 : 0, sprite->isFlipY() ? 1 : 0,
                      sprite->displayFrame() != nullptr ? sprite->displayFrame()->name().c_str() : "");
        out += line;
    }
    if (auto* item = dynamic_cast<const kite::MenuItem*>(node)) out += item->isEnabled() ? " enabled" : " disabled";
    if (auto* menu = dynamic_cast<const kite::Menu*>(node)) out += menu->isEnabled() ? " enabled" : " disabled";
    if (auto* button = dynamic_cast<const kite::ControlButton*>(node)) {
        out += button->isEnabled() ? " enabled" : " disabled";
        if (button->isHighlighted()) out += " highlighted";
        if (button->isSelected()) out += " selected";
        out += " title \"" + button->currentTitle() + "\"";
    }
    if (auto* layer = dynamic_cast<const kite::Layer*>(node)) out += layer->isTouchEnabled() ? " touch" : "";
    out += "\n";
    for (const kite::Node* child : node->children()) dump(child, depth + 1, out);
}

}  // namespace

std::string shownTree(const kite::Node* root) {
    std::string out;
    if (root != nullptr) dump(root, 0, out);
    return out;
}

// The tables' own source: one given cell for index 0 while count is 1.
class CellTables::Holder : public kite::Object, public kite::TableViewDataSource {
public:
    kite::Size cellSizeForTable(kite::TableView*) override { return kite::Size(100, 100); }
    kite::TableViewCell* tableCellAtIndex(kite::TableView*, unsigned int) override { return cell.get(); }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return count; }
    kite::RefPtr<kite::TableViewCell> cell;
    unsigned int count = 0;
};

CellTables::CellTables() : holder_(kite::RefPtr<Holder>::adopt(new Holder())) {}
// Members are destroyed in reverse order, so the table handle goes before the handle of the data
// source that the table was created with.
CellTables::~CellTables() = default;

kite::TableView* CellTables::fresh() {
    auto* holder = static_cast<Holder*>(holder_.get());
    holder->cell = nullptr;
    holder->count = 0;
    table_ = kite::TableView::create(holder, kite::Size(100, 100));
    return table_.get();
}

kite::TableView* CellTables::holding(kite::TableViewCell* cell) {
    auto* holder = static_cast<Holder*>(holder_.get());
    // Leaving the parent may drop the last other reference, so this handle keeps the cell alive
    // until the table has taken it.
    kite::RefPtr<kite::TableViewCell> hold(cell);
    if (cell->parent() != nullptr) cell->removeFromParent(false);
    holder->cell = cell;
    // The source must offer the cell for the first reload and nothing for the second; a count left
    // at 1 would keep the cell in view instead of freeing it.
    holder->count = 1;
    table_ = kite::TableView::create(holder, kite::Size(100, 100));
    table_->reloadData();  // the table shows the cell
    holder->count = 0;
    holder->cell = nullptr;
    table_->reloadData();  // and puts it in its free queue
    return table_.get();
}

kite::RefPtr<kite::TableViewCell> CellTables::reused(kite::TableViewDataSource* source, unsigned int first,
                                                     unsigned int next) {
    CellTables tables;
    // The handle carries the cell over the switch of tables, since holding() replaces the fresh
    // one.
    kite::RefPtr<kite::TableViewCell> cell(source->tableCellAtIndex(tables.fresh(), first));
    if (!cell) return cell;
    // The result gets its own handle before `tables` is destroyed, so the cell outlives the table
    // it came from.
    return kite::RefPtr<kite::TableViewCell>(source->tableCellAtIndex(tables.holding(cell.get()), next));
}

kite::RefPtr<kite::TableViewCell> CellTables::made(kite::TableViewDataSource* source, unsigned int idx) {
    CellTables tables;
    return kite::RefPtr<kite::TableViewCell>(source->tableCellAtIndex(tables.fresh(), idx));
}

}  // namespace qxtest

/*
 * Takes a live node tree apart into plain recipes and builds equal trees from them with direct
 * create calls. capture() and buildAll() are mirror images: what one reads from a kind of node,
 * the other hands back through make(), apply() and hook(), so a new property has to be added on
 * both sides. Tables are kept out of the recipe tree and travel separately, from captureWindow()
 * through HandTable to makeTable(). HandTable reuses a cell by pairing its nodes with a row's
 * recipes by position, which works because buildAll() and flatten() visit nodes in the same order,
 * parent before children.
 */
#include "CodeTree.h"

#include "kite/layout/LayoutReader.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/ColorLayer.h"
#include "kite/scene/Layer.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/Menu.h"
#include "kite/ui/ScrollView.h"
#include "kite/ui/SpriteMenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace qxbench {

namespace {

using Kind = kite::LayoutNodeKind;

// The children a hand-written build makes itself: a scroll view's go into its
// container, a menu item's images come with its frames, a table is left out.
std::vector<kite::Node*> ownChildren(const kite::Node* node, Kind kind) {
    std::vector<kite::Node*> out;
    const kite::Node* from = node;
    if (kind == Kind::ScrollView) {
        const auto* scroll = static_cast<const kite::ScrollView*>(node);
        // Without a container there is nothing to take, so the scroll view is captured as a leaf.
        if (scroll->container() == nullptr) return out;
        from = scroll->container();
    }
    // Stays null for a menu item that is not a SpriteMenuItem; its children are then all treated
    // as its own.
    const auto* item = kind == Kind::MenuItem ? dynamic_cast<const kite::SpriteMenuItem*>(node) : nullptr;
    for (kite::Node* child : from->children()) {
        if (dynamic_cast<const kite::TableView*>(child) != nullptr) continue;
        // The item creates these again when make() sets its frames, so capturing them too would
        // give the built item each image twice.
        if (item && (child == item->normalImage() || child == item->selectedImage() || child == item->disabledImage()))
            continue;
        out.push_back(child);
    }
    return out;
}

// Null for a missing image as well as for one that is not a Sprite, since the cast gives null in
// both cases. make() then sets no frame for that state.
kite::SpriteFrame* frameOfImage(const kite::Node* image) {
    const auto* sprite = dynamic_cast<const kite::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}

class Dummy : public kite::Object {
public:
    void onControl(kite::Object*, unsigned int) {}
};

// A label's size follows from its text and font, so apply() does not force the captured size on
// it.
bool isLabel(Kind kind) { return kind == Kind::TtfLabel || kind == Kind::CharMapLabel; }

// Creates the node with what its create call or kind-specific setters need; the properties common
// to nodes are left to apply(). The alignment and direction integers are the enum values capture()
// stored, cast back. A nested layout becomes a plain node that holds its captured children.
kite::Node* make(const CodeNode& r) {
    switch (r.kind) {
        case Kind::Node: return kite::Node::create();
        case Kind::Layer: return kite::Layer::create();
        case Kind::ColorLayer: return kite::ColorLayer::create(r.layerColor, r.size.width, r.size.height);
        case Kind::Sprite:
            return r.frame ? kite::Sprite::createWithSpriteFrame(r.frame.get()) : kite::Sprite::create();
        case Kind::NineSliceSprite:
            return r.frame ? kite::NineSliceSprite::createWithSpriteFrame(r.frame.get()) : kite::NineSliceSprite::create();
        case Kind::TtfLabel:
            return kite::TtfLabel::create(r.text.c_str(), r.font.c_str(), r.fontSize, r.dimensions,
                                          kite::TextHAlign(r.hAlign), kite::TextVAlign(r.vAlign));
        case Kind::CharMapLabel:
            return kite::CharMapLabel::create(r.text.c_str(), r.charMap.c_str(), int(r.glyph.width),
                                              int(r.glyph.height), r.firstChar);
        case Kind::Menu: return kite::Menu::create();
        case Kind::MenuItem: {
            kite::SpriteMenuItem* item = kite::SpriteMenuItem::create();
            if (r.frame) item->setNormalSpriteFrame(r.frame.get());
            if (r.selectedFrame) item->setSelectedSpriteFrame(r.selectedFrame.get());
            if (r.disabledFrame) item->setDisabledSpriteFrame(r.disabledFrame.get());
            return item;
        }
        case Kind::ControlButton: {
            kite::ControlButton* button = kite::ControlButton::create();
            if (!r.text.empty()) button->setTitleForState(r.text.c_str(), kite::ControlState::Normal);
            return button;
        }
        case Kind::ScrollView: {
            kite::ScrollView* scroll = kite::ScrollView::create(r.viewSize);
            scroll->setDirection(kite::ScrollDirection(r.direction));
            return scroll;
        }
        case Kind::EditBox: return kite::EditBox::create(r.size);
        case Kind::NestedLayout: break;
    }
    return kite::Node::create();
}

// Sets what nodes of every kind share. Values that equal the usual defaults (scale 1, white,
// opacity 255, visible) are skipped, so this must run on a node fresh from make(): on a used one,
// a skipped setter would leave the old value in place.
void apply(kite::Node* n, const CodeNode& r) {
    if (r.tag != kite::kNoTag) n->setTag(r.tag);
    if (r.ignoreAnchor != n->ignoresAnchorForPosition()) n->setIgnoresAnchorForPosition(r.ignoreAnchor);
    n->setAnchor(r.anchor);
    n->setPosition(r.position);
    if (!isLabel(r.kind) && r.size != n->contentSize()) n->setContentSize(r.size);
    if (r.scaleX != 1.0f) n->setScaleX(r.scaleX);
    if (r.scaleY != 1.0f) n->setScaleY(r.scaleY);
    if (!r.visible) n->setVisible(false);
    if (!(r.color.r == 255 && r.color.g == 255 && r.color.b == 255)) n->setColor(r.color);
    if (r.opacity != 255) n->setOpacity(r.opacity);
}

// The counterpart of ownChildren(): children that were read from a scroll view's container have to
// go back into the container, not onto the scroll view itself.
kite::Node* into(kite::Node* n, Kind kind) {
    if (kind == Kind::ScrollView) {
        auto* scroll = static_cast<kite::ScrollView*>(n);
        if (scroll->container()) return scroll->container();
    }
    return n;
}

// Connects an item or button only if the captured one had a handler and a target was given. With a
// null target the tree is built without callbacks.
void hook(kite::Node* n, const CodeNode& r, kite::Object* target) {
    if (!r.handler || target == nullptr) return;
    if (r.kind == Kind::MenuItem)
        static_cast<kite::MenuItem*>(n)->setTarget(target, r.menuHandler);
    else if (r.kind == Kind::ControlButton)
        static_cast<kite::ControlButton*>(n)->addTargetWithActionForControlEvents(
            target, static_cast<kite::ControlHandler>(&Dummy::onControl), kite::kControlEventTouchUpInside);
}

}  // namespace

// Reads one node and, through ownChildren(), everything below it. The kind is settled first
// because the casts in the switch depend on it. A node's z order is stored in its own recipe but
// applied by its parent, when buildAll() adds it.
CodeNode capture(const kite::Node* node) {
    CodeNode r;
    r.kind = kite::LayoutReader::kindOfNode(node);
    r.z = node->zOrder();
    r.tag = node->tag();
    r.position = node->position();
    r.anchor = node->anchor();
    r.size = node->contentSize();
    r.ignoreAnchor = node->ignoresAnchorForPosition();
    r.visible = node->isVisible();
    r.color = node->color();
    r.opacity = node->opacity();
    r.scaleX = node->scaleX();
    r.scaleY = node->scaleY();
    r.member = !node->layoutMember().empty();
    switch (r.kind) {
        case Kind::Sprite: r.frame = static_cast<const kite::Sprite*>(node)->displayFrame(); break;
        case Kind::NineSliceSprite: r.frame = static_cast<const kite::NineSliceSprite*>(node)->spriteFrame(); break;
        case Kind::TtfLabel: {
            const auto* label = static_cast<const kite::TtfLabel*>(node);
            r.text = label->string();
            r.font = label->fontName();
            r.fontSize = label->fontSize();
            r.dimensions = label->dimensions();
            r.hAlign = static_cast<int>(label->horizontalAlignment());
            r.vAlign = static_cast<int>(label->verticalAlignment());
            break;
        }
        case Kind::CharMapLabel: {
            const auto* label = static_cast<const kite::CharMapLabel*>(node);
            r.text = label->string();
            r.charMap = label->charMapFile();
            r.glyph = label->glyphSize();
            r.firstChar = label->firstChar();
            break;
        }
        case Kind::ColorLayer: r.layerColor = static_cast<const kite::ColorLayer*>(node)->color4(); break;
        case Kind::MenuItem: {
            const auto* item = static_cast<const kite::MenuItem*>(node);
            r.menuHandler = item->selector();
            r.handler = r.menuHandler != nullptr;
            // An item of another class leaves the three frames empty, yet make() still builds it
            // as a SpriteMenuItem.
            if (const auto* sprite = dynamic_cast<const kite::SpriteMenuItem*>(node)) {
                r.frame = frameOfImage(sprite->normalImage());
                r.selectedFrame = frameOfImage(sprite->selectedImage());
                r.disabledFrame = frameOfImage(sprite->disabledImage());
            }
            break;
        }
        case Kind::ControlButton: {
            const auto* button = static_cast<const kite::ControlButton*>(node);
            r.text = button->titleForState(kite::ControlState::Normal);
            r.handler = button->hasActionsFor(kite::kControlEventTouchUpInside);
            break;
        }
        case Kind::ScrollView: {
            const auto* scroll = static_cast<const kite::ScrollView*>(node);
            r.viewSize = scroll->viewSize();
            // Replaces the content size read above: for a scroll view the recipe's size is that of
            // the container, while the visible area is kept in viewSize.
            r.size = scroll->containerSize();
            r.direction = static_cast<int>(scroll->direction());
            break;
        }
        default: break;
    }
    for (const kite::Node* child : ownChildren(node, r.kind)) r.children.push_back(capture(child));
    return r;
}

// Counts the recipe itself too, so a root with two leaves gives 3. Tables and menu item images are
// not included, as capture() leaves them out.
size_t countNodes(const CodeNode& recipe) {
    size_t n = 1;
    for (const CodeNode& c : recipe.children) n += countNodes(c);
    return n;
}

namespace {

// The tree, every node also in `all` in the recipe's order (the root first).
kite::Node* buildAll(const CodeNode& recipe, std::vector<kite::Node*>* members, kite::Object* target,
                     std::vector<kite::Node*>* all) {
    kite::Node* n = make(recipe);
    apply(n, recipe);
    hook(n, recipe, target);
    if (recipe.member && members) members->push_back(n);
    // Recorded before the children are built, which gives the parent-first order that flatten()
    // also produces. Moving this below the loop would pair reused nodes with the wrong recipes.
    if (all) all->push_back(n);
    // For a scroll view this is the container, so `n` is still the node to record and return.
    kite::Node* parent = into(n, recipe.kind);
    for (const CodeNode& c : recipe.children) parent->addChild(buildAll(c, members, target, all), c.z);
    return n;
}

// What a hand-written refill sets on one node: its text, its frame, whether it shows.
void refillOne(kite::Node* node, const CodeNode& r) {
    // The casts rely on the node having been built by make() from a recipe of the same kind; a
    // MenuItem there is always a SpriteMenuItem. Place, size and colours are not touched and stay
    // as the cell was built.
    switch (r.kind) {
        case Kind::TtfLabel: static_cast<kite::TtfLabel*>(node)->setString(r.text.c_str()); break;
        case Kind::CharMapLabel: static_cast<kite::CharMapLabel*>(node)->setString(r.text.c_str()); break;
        case Kind::Sprite:
            if (r.frame) static_cast<kite::Sprite*>(node)->setDisplayFrame(r.frame.get());
            break;
        case Kind::NineSliceSprite:
            if (r.frame) static_cast<kite::NineSliceSprite*>(node)->setSpriteFrame(r.frame.get());
            break;
        case Kind::MenuItem:
            if (r.frame) static_cast<kite::SpriteMenuItem*>(node)->setNormalSpriteFrame(r.frame.get());
            break;
        default: break;
    }
    // Set in both directions, unlike in apply(): a reused node may have been hidden by the row it
    // showed before.
    node->setVisible(r.visible);
}

// Lists a recipe and its descendants parent first, matching the order of `all` in buildAll(). The
// pointers lead into the recipe itself and hold only while that is neither changed nor moved.
void flatten(const CodeNode& r, std::vector<const CodeNode*>* out) {
    out->push_back(&r);
    for (const CodeNode& c : r.children) flatten(c, out);
}

// Folds kinds and child counts into one number, with unsigned wrap-around on large trees; texts,
// frames and places play no part, so rows that differ only in those share cells. With kind values
// 0 and 2, a parent of kind 0 with one leaf of kind 2 gives 1 * 1000003 + 62 = 1000065.
size_t shapeOf(const CodeNode& r) {
    size_t h = static_cast<size_t>(r.kind) * 31 + r.children.size();
    for (const CodeNode& c : r.children) h = h * 1000003u + shapeOf(c);
    return h;
}

// A cell of the hand-written table: its nodes below it, in the order of its row's recipe.
class HandCell : public kite::TableViewCell {
public:
    // The shapeOf() number of the row this cell was last built for, compared before each reuse.
    size_t shape = 0;
    std::vector<kite::Node*> nodes;  // held by the cell's own tree
};

}  // namespace

// Passes no `all` list, since only table cells need to find their nodes by position.
kite::Node* build(const CodeNode& recipe, std::vector<kite::Node*>* members, kite::Object* target) {
    return buildAll(recipe, members, target, nullptr);
}

// Keeps shapes_ parallel to rows_ and works the numbers out once here, so that showing a cell
// costs one comparison instead of a walk through the recipe.
void HandTable::setRows(std::vector<CodeNode> rows) {
    rows_ = std::move(rows);
    shapes_.clear();
    for (const CodeNode& r : rows_) shapes_.push_back(shapeOf(r));
}

kite::TableViewCell* HandTable::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    // Wraps when the table shows more cells than there are rows: with 3 rows, index 7 shows row 1.
    // The rows must not be empty by the time a cell is asked for, as the modulo divides by their
    // number.
    const size_t at = idx % rows_.size();
    const CodeNode& row = rows_[at];
    auto* cell = static_cast<HandCell*>(table->dequeueCell());  // every cell of this table is one
    if (cell != nullptr && cell->shape == shapes_[at]) {
        std::vector<const CodeNode*> flat;
        flat.reserve(cell->nodes.size() + 1);
        // The row's root stands for the cell itself, which is not in `nodes`, so only what lies
        // below it is listed. Equal shapes mean the two lists line up index by index.
        for (const CodeNode& c : row.children) flatten(c, &flat);
        for (size_t k = 0; k < flat.size(); ++k) refillOne(cell->nodes[k], *flat[k]);
        ++refilled;
        return cell;
    }
    if (cell == nullptr) {
        cell = new HandCell();
        cell->autorelease();
    } else {
        cell->removeAllChildren();
        // These are plain pointers that the cell's tree kept alive, so they must go along with the
        // children just removed.
        cell->nodes.clear();
    }
    cell->shape = shapes_[at];
    // Each call appends to the same `nodes` list, so it runs on across the cell's children in row
    // order.
    for (const CodeNode& c : row.children) cell->addChild(buildAll(c, nullptr, this, &cell->nodes), c.z);
    ++built;
    return cell;
}

// Scrolls the table from its lowest offset up to 0, one cell at a time, and captures each row the
// first time it appears. A row that never shows keeps a default recipe. The table is left at
// offset 0, so a caller that cares about its position has to restore it.
std::vector<CodeNode> captureRows(kite::TableView* table) {
    const unsigned int n = table->cellCount();
    std::vector<CodeNode> rows(n);
    std::vector<bool> seen(n, false);
    if (n == 0) return rows;
    const bool vertical = table->direction() != kite::ScrollDirection::Horizontal;
    const kite::Size cell = table->cellRect(0).size;
    // Falls back to 1 for a cell without extent, as a step of 0 would keep the loop below from
    // ending.
    const float step = (vertical ? cell.height : cell.width) > 0 ? (vertical ? cell.height : cell.width) : 1.0f;
    const float min = vertical ? table->minContainerOffset().y : table->minContainerOffset().x;
    auto take = [&] {
        for (kite::TableViewCell* c : table->cells()) {
            const unsigned int i = c->idx();
            // A cell usually stays in view over several steps; `seen` keeps it from being captured
            // again.
            if (i < n && !seen[i]) {
                rows[i] = capture(c);
                seen[i] = true;
            }
        }
    };
    auto at = [vertical](float v) { return vertical ? kite::Point(0, v) : kite::Point(v, 0); };
    for (float v = min; v < 0; v += step) {
        table->setContentOffset(at(v));
        take();
    }
    // The loop stops short of 0: from -250 in steps of 100 it visits -250, -150 and -50. This last
    // stop covers the end, and is the only one for a table whose content fits its view.
    table->setContentOffset(at(0));
    take();
    return rows;
}

namespace {
// Collects tables at any depth below the node, but does not look inside a table, so one nested in
// a cell is not listed separately.
void findTables(kite::Node* node, std::vector<kite::TableView*>* out) {
    for (kite::Node* child : node->children()) {
        if (auto* table = dynamic_cast<kite::TableView*>(child)) {
            out->push_back(table);
            continue;
        }
        findTables(child, out);
    }
}
}  // namespace

CodeWindow captureWindow(kite::Node* window) {
    CodeWindow w;
    w.tree = capture(window);
    std::vector<kite::TableView*> tables;
    findTables(window, &tables);
    for (kite::TableView* table : tables) {
        CodeTable t;
        t.view = table->viewSize();
        t.cell = table->cellCount() > 0 ? table->cellRect(0).size : kite::Size();
        t.position = table->position();
        // Has to be read before captureRows(), which scrolls the table; the offset is put back
        // from here afterwards.
        t.offset = table->contentOffset();
        t.direction = table->direction();
        t.order = table->verticalFillOrder();
        // adopt() takes over the reference that `new` created, so the source lives as long as a
        // CodeTable holds it.
        t.source = kite::RefPtr<HandTable>::adopt(new HandTable());
        t.source->size = t.cell;
        t.source->setRows(captureRows(table));
        t.source->count = table->cellCount();
        table->setContentOffset(t.offset);
        w.tables.push_back(t);
    }
    return w;
}

// Direction and fill order are set before the reload so that the cells are laid out by them, and
// the offset comes last, once there is content to scroll. Tables made from one CodeTable share its
// HandTable, and with it the built and refilled counts.
kite::TableView* makeTable(const CodeTable& t) {
    kite::TableView* table = kite::TableView::create(t.source.get(), t.view);
    table->setDirection(t.direction);
    table->setVerticalFillOrder(t.order);
    table->setPosition(t.position);
    table->reloadData();
    table->setContentOffset(t.offset);
    return table;
}

// Adds the tables directly to the root, after the tree and in captured order, which is where
// builtTable() looks for them. They are not entered in `members`.
kite::Node* buildWindow(const CodeWindow& window, std::vector<kite::Node*>* members, kite::Object* target) {
    kite::Node* root = build(window.tree, members, target);
    for (const CodeTable& t : window.tables) root->addChild(makeTable(t));
    return root;
}

// Looks at direct children only. `i` drops by one per table met, not per child: with i = 1 the
// first table lowers it to 0 and the second is returned. An index past the last table gives null.
kite::TableView* builtTable(kite::Node* window, size_t i) {
    for (kite::Node* child : window->children())
        if (auto* table = dynamic_cast<kite::TableView*>(child))
            if (i-- == 0) return table;
    return nullptr;
}

}  // namespace qxbench

// Node-tree and layout helpers of the windows' shared helpers.
#pragma once

#include <string>

#include "kite/scene/Node.h"

namespace kite {
class ControlButton;
class Menu;
class MenuItem;
class Sprite;
class SpriteFrame;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
class TextLabel;
class TimelineManager;
}  // namespace kite

namespace NSGameHelper {

// The nearest ancestor of the node (its parent first) that is a T, or null;
// null for a null node.
template <class T>
T* findAncestor(const kite::Node* node) {
    for (kite::Node* n = node != nullptr ? node->parent() : nullptr; n != nullptr; n = n->parent())
        if (T* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}

// ---- Setters of layout members: each skips a null node (a member the layout
// did not have), so a window writes one call where it would test the member.
void setShown(kite::Node* node, bool shown);
// A null text sets "".
void setText(kite::TextLabel* label, const char* text);
void setText(kite::TextLabel* label, const std::string& text);
// The text of a printf pattern and its values ("等级:%d", level), cut at 255
// bytes; a null pattern sets "". A literal pattern is checked against the
// values' types when the caller compiles.
void setFormattedText(kite::TextLabel* label, const char* pattern, ...) __attribute__((format(printf, 2, 3)));
// The number in decimal.
void setNumber(kite::TextLabel* label, long long value);
void setEnabled(kite::ControlButton* button, bool enabled);
void setEnabled(kite::MenuItem* item, bool enabled);
void setEnabled(kite::Menu* menu, bool enabled);
// A null frame leaves the sprite as it is.
void setFrame(kite::Sprite* sprite, kite::SpriteFrame* frame);

// The same for a member the window keeps by handle.
template <class T>
void setShown(const kite::RefPtr<T>& node, bool shown) {
    setShown(node.get(), shown);
}
template <class T, class Text>
void setText(const kite::RefPtr<T>& label, const Text& text) {
    setText(label.get(), text);
}
template <class T>
void setEnabled(const kite::RefPtr<T>& item, bool enabled) {
    setEnabled(item.get(), enabled);
}

// Whether a layout member's name makes it a tutorial member (it begins with
// "tutorial"); false for null.
bool isTutorialMember(const char* memberName);

// Reads the layout with the window (any node: a window, an entry, a message box)
// as owner of its members and handlers and keeps the layout's timeline manager in
// `timelines`; then adds a touch blocker (createDisableTouchLayer1) when
// withBlocker, and the root, to the window. The root, or null (nothing added,
// `timelines` untouched) when the window is null or the layout cannot be read.
kite::Node* addLayoutWithTimelines(kite::Node* window, const char* file, kite::RefPtr<kite::TimelineManager>& timelines,
                                   bool withBlocker = false);


// A table of the holder's size, vertical and filled from the top, with the
// delegate when not null, added to the holder; null (nothing added) for a null
// holder or when the table cannot be made.
kite::TableView* addVerticalTable(kite::Node* holder, kite::TableViewDataSource* source,
                                  kite::TableViewDelegate* delegate = nullptr);

}  // namespace NSGameHelper

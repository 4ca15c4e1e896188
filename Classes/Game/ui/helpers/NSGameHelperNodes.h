// Node-tree and layout helpers of the windows' shared helpers.
#pragma once

#include "kite/scene/Node.h"

class QX_ResWindow;
namespace kite {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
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

// Whether a layout member's name makes it a tutorial member (it begins with
// "tutorial"); false for null.
bool isTutorialMember(const char* memberName);

// Reads the layout with the window as owner of its members and handlers and
// keeps the layout's timeline manager in `timelines`; then adds a touch blocker
// (createDisableTouchLayer1) when withBlocker, and the root, to the window. The
// root, or null (nothing added, `timelines` untouched) when the window is null
// or the layout cannot be read.
kite::Node* addLayoutWithTimelines(QX_ResWindow* window, const char* file, kite::RefPtr<kite::TimelineManager>& timelines,
                                   bool withBlocker);


// A table of the holder's size, vertical and filled from the top, with the
// delegate when not null, added to the holder; null (nothing added) for a null
// holder or when the table cannot be made.
kite::TableView* addVerticalTable(kite::Node* holder, kite::TableViewDataSource* source,
                                  kite::TableViewDelegate* delegate = nullptr);

}  // namespace NSGameHelper

// What the result windows share: the dropped-things strip, the page the home
// scene opens next and the layout over a touch blocker.
#pragma once

#include "kite/base/Object.h"

namespace kite {
class Node;
class ObjectArray;
}  // namespace kite
class p_reward;
class QX_ResWindow;

namespace QX_ResultSupport {

// The block's dropped things as RewardTempleteValue (autoreleased; empty without a block).
kite::ObjectArray* dropsOf(const p_reward* block);
// A sideways scroll view the size of the anchor holding the reward strip, centred on
// the anchor; nothing for an empty list or no anchor. Answers whether a strip was added.
bool showDrops(kite::Node* anchor, kite::ObjectArray* rewards);
// The page the home scene opens on its next entry.
void setHomeLayer(int layer);
// A touch blocker, then the window's layout on it; false when the layout cannot be read.
bool addBlockedLayout(QX_ResWindow* window, const char* layout);

}  // namespace QX_ResultSupport

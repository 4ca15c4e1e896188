// Folder ui/rewards: the item and pet icons, the reward views and the reward popups.
//
// What the reward popups share: the blocker-then-layout build and the sound of
// an entry of the music table.
#pragma once

class QX_ResWindow;
namespace kite {
class Node;
}

namespace QX_RewardPopupSupport {

// Adds the blocker as the bottom child, then reads the layout with the window
// as owner and adds it; false when the layout cannot be read.
bool addBlockerAndLayout(QX_ResWindow* window, kite::Node* blocker, const char* file);
// Plays the effect of entry `entry` of BGM.xml (nothing for an empty path).
void playSoundEntry(unsigned short entry);

}  // namespace QX_RewardPopupSupport

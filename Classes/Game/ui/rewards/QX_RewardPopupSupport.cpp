/*
 * Holds the build step and the sound call common to the reward popups.
 */
#include "QX_RewardPopupSupport.h"

#include "NSGameHelper.h"
#include "QX_ResWindow.h"

namespace QX_RewardPopupSupport {

bool addBlockerAndLayout(QX_ResWindow* window, kite::Node* blocker, const char* file) {
    // Goes in before the layout so that it lies beneath; it stays attached when the read fails.
    if (blocker) window->addChild(blocker);
    kite::Node* root = window->loadResource(file);
    if (root == nullptr) return false;
    window->addChild(root);
    return true;
}

void playSoundEntry(unsigned short entry) { NSGameHelper::playSoundEntry(entry); }

}  // namespace QX_RewardPopupSupport

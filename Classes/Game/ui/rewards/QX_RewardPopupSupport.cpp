#include "QX_RewardPopupSupport.h"

#include <string>

#include "QX_Audio.h"
#include "QX_GameInfo.h"
#include "QX_ResWindow.h"

namespace QX_RewardPopupSupport {

bool addBlockerAndLayout(QX_ResWindow* window, kite::Node* blocker, const char* file) {
    if (blocker) window->addChild(blocker);
    kite::Node* root = window->loadResource(file);
    if (root == nullptr) return false;
    window->addChild(root);
    return true;
}

void playSoundEntry(unsigned short entry) {
    const std::string path = QX_GameInfo::GetConfigValue("BGM.xml", entry, "filepath");
    if (!path.empty()) QX_Audio::getInstance()->playEffect(path.c_str(), false);
}

}  // namespace QX_RewardPopupSupport

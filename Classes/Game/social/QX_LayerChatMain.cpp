/*
 * Remembers the last wished chat visibility per key and applies it to the chat node of the running
 * scene. The wish is stored first, so it is kept even when there is no scene or chat node yet.
 */
#include "QX_LayerChatMain.h"

#include <map>

#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {

std::map<std::string, bool>& wishes() {
    static std::map<std::string, bool>* w = [] {
        auto* m = new std::map<std::string, bool>();
        // The reset empties the map but keeps the object, so the static pointer stays valid.
        kite::Singletons::registerReset("QX_LayerChatMain", [m] { m->clear(); });
        return m;
    }();
    return *w;
}

}  // namespace

void QX_LayerChatMain::SetChatMainVisible(bool visible, const char* key) {
    wishes()[key ? key : ""] = visible;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    if (kite::Node* chat = scene->childByTag(kTag)) chat->setVisible(visible);
}

bool QX_LayerChatMain::getChatMainWish(const std::string& key) {
    auto it = wishes().find(key);
    // A key that was never set counts as visible.
    return it == wishes().end() ? true : it->second;
}

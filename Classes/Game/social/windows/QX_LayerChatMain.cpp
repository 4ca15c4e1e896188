#include "QX_LayerChatMain.h"

#include "NSGameHelperNodes.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {
std::map<std::string, bool>& wishes() {
    static std::map<std::string, bool>* table = [] {
        auto* t = new std::map<std::string, bool>();
        kite::Singletons::registerReset("QX_LayerChatMain", [t] { t->clear(); });
        return t;
    }();
    return *table;
}
}  // namespace

void QX_LayerChatMain::SetChatMainVisible(bool visible, const char* key) {
    wishes()[key ? key : ""] = visible;
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    if (scene == nullptr) return;
    NSGameHelper::setShown(scene->childByTag(kTag), visible);
}

bool QX_LayerChatMain::getChatMainWish(const std::string& key) {
    auto it = wishes().find(key);
    return it == wishes().end() ? true : it->second;
}

#include "kite/layout/LayoutLoaderLibrary.h"

#include "kite/base/Singletons.h"

namespace kite {

namespace {
LayoutLoaderLibrary* g_shared = nullptr;
}

LayoutLoaderLibrary* LayoutLoaderLibrary::create() {
    LayoutLoaderLibrary* l = new LayoutLoaderLibrary();
    l->autorelease();
    return l;
}

LayoutLoaderLibrary* LayoutLoaderLibrary::shared() {
    if (!g_shared) {
        g_shared = new LayoutLoaderLibrary();
        Singletons::registerReset("kite.LayoutLoaderLibrary", [] { LayoutLoaderLibrary::destroyShared(); });
    }
    return g_shared;
}

void LayoutLoaderLibrary::destroyShared() {
    if (g_shared) g_shared->release();
    g_shared = nullptr;
}

void LayoutLoaderLibrary::registerLoader(const std::string& className, Factory factory) {
    if (className.empty() || !factory) return;
    loaders_[className] = std::move(factory);
}

void LayoutLoaderLibrary::unregisterLoader(const std::string& className) { loaders_.erase(className); }

Node* LayoutLoaderLibrary::createNode(const std::string& className) const {
    auto it = loaders_.find(className);
    if (it == loaders_.end()) return nullptr;
    Factory f = it->second;  // a factory may unregister itself
    return f();
}

}  // namespace kite

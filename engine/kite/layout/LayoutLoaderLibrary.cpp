/*
 * Makes nodes through factories kept in a map by class name, where registering a name again
 * replaces its earlier factory.
 */
#include "kite/layout/LayoutLoaderLibrary.h"

namespace kite {

LayoutLoaderLibrary* LayoutLoaderLibrary::create() {
    LayoutLoaderLibrary* l = new LayoutLoaderLibrary();
    l->autorelease();
    return l;
}

void LayoutLoaderLibrary::registerLoader(const std::string& className, Factory factory) {
    // Dropped without a log; an earlier entry under the name stays, and no empty factory is stored
    // for createNode to call.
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

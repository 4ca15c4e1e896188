// The loader library: factories for custom node classes named in layouts.
//
// A layout node with a class name is made by the factory registered under that
// name (the factory returns an autoreleased node, or null when its init fails).
// A class name with no factory is logged and the node of the layout's kind is
// made instead. One shared library serves every reader by default.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

namespace kite {

class Node;

class LayoutLoaderLibrary : public Object, public Singleton<LayoutLoaderLibrary> {
public:
    typedef std::function<Node*()> Factory;

    static LayoutLoaderLibrary* create();
    // The shared default library (a singleton, reset between tests).
    static LayoutLoaderLibrary* shared() { return getInstance(); }
    static void destroyShared() { destroyInstance(); }

    void registerLoader(const std::string& className, Factory factory);
    void unregisterLoader(const std::string& className);
    bool hasLoader(const std::string& className) const { return loaders_.count(className) != 0; }
    // The factory's node, or null when there is no factory or it fails.
    Node* createNode(const std::string& className) const;

private:
    friend class Singleton<LayoutLoaderLibrary>;
    LayoutLoaderLibrary() = default;
    std::map<std::string, Factory> loaders_;
};

}  // namespace kite

// How feature interfaces build their entrances and windows: construct, bind to
// the data source, initialise (hover icons and banners then get their type); a
// refused binding or a failed initialisation releases the node and gives null.
#pragma once

#include <utility>

#include "CCFunctionDataSource.h"

namespace NSGameFunction {

// The entry is constructed from args (none for most).
template <class Entry, class... Args>
Entry* buildEntry(CCFunctionDataSource* source, Args&&... args) {
    Entry* entry = new Entry(std::forward<Args>(args)...);
    if (!entry->setDataSource(source) || !entry->init()) {
        entry->release();
        return nullptr;
    }
    entry->autorelease();
    return entry;
}

// The same for a window that is initialised before it is bound.
template <class Window>
Window* buildBoundAfterInit(CCFunctionDataSource* source) {
    Window* window = new Window();
    if (!window->init() || !window->setDataSource(source)) {
        window->release();
        return nullptr;
    }
    window->autorelease();
    return window;
}

template <class Entry>
Entry* buildTypedEntry(CCFunctionDataSource* source, int type) {
    Entry* entry = buildEntry<Entry>(source);
    if (entry != nullptr) entry->setType(type);
    return entry;
}

}  // namespace NSGameFunction

// How feature interfaces build their entrances: construct, bind to the data
// source, initialise (hover icons and banners then get their type); a refused
// binding or a failed initialisation releases the entrance and gives null.
#pragma once

#include "CCFunctionDataSource.h"

namespace NSGameFunction {

template <class Entry>
Entry* buildEntry(CCFunctionDataSource* source) {
    Entry* entry = new Entry();
    if (!entry->setDataSource(source) || !entry->init()) {
        entry->release();
        return nullptr;
    }
    entry->autorelease();
    return entry;
}

template <class Entry>
Entry* buildTypedEntry(CCFunctionDataSource* source, int type) {
    Entry* entry = buildEntry<Entry>(source);
    if (entry != nullptr) entry->setType(type);
    return entry;
}

}  // namespace NSGameFunction

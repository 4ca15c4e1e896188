// An entrance of one kind (entrance button, command entrance, hover icon,
// banner) that accepts only the interface class of its own feature.
#pragma once

#include "CCFunctionDataSource.h"

template <class Base, class Interface>
class QX_EntranceOf : public Base {
public:
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override {
        if (dynamic_cast<Interface*>(dataSource) == nullptr) return false;
        this->storeDataSource(dataSource);
        return true;
    }
};

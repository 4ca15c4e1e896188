// A class-wide instance of T made on first use: getInstance() makes it,
// destroyInstance() releases it (the next getInstance() makes a new one).
// T is a reference-counted engine object with a default constructor; the
// engine's singleton reset between tests destroys it too.
#pragma once

#include <typeinfo>

#include "kite/base/Singletons.h"

template <class T>
class QX_Singleton {
public:
    static T* getInstance() {
        if (instance_ == nullptr) {
            instance_ = new T();
            kite::Singletons::registerReset(typeid(T).name(), [] { QX_Singleton<T>::destroyInstance(); });
        }
        return instance_;
    }
    static void destroyInstance() {
        T* old = instance_;
        instance_ = nullptr;
        if (old != nullptr) old->release();
    }
    static bool isAlive() { return instance_ != nullptr; }

private:
    static T* instance_;
};

template <class T>
T* QX_Singleton<T>::instance_ = nullptr;

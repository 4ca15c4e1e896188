// The one way the engine and the game make a singleton.
//
//   class SoundPlayer : public Singleton<SoundPlayer> {
//       friend class Singleton<SoundPlayer>;  // the constructor may stay private
//       SoundPlayer() = default;
//       ...
//   };
//
// getInstance() makes the instance on first use (and on the first use after
// destroyInstance) and registers its reset hook then (kite/base/Singletons.h),
// so tests start each case from nothing. destroyInstance() forgets the instance
// before ending it (a reference-counted object is released, anything else
// deleted), so a destructor that looks it up finds none. existing() never makes one.
// Main thread only, like the engine.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "kite/base/Object.h"
#include "kite/base/Singletons.h"

namespace kite {

template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance_) {
            instance_ = new T();
            Singletons::registerReset(typeid(T).name(), [] { Singleton<T>::destroyInstance(); });
        }
        return instance_;
    }
    static void destroyInstance() {
        T* old = instance_;
        instance_ = nullptr;
        if (!old) return;
        if constexpr (std::is_base_of<Object, T>::value)
            old->release();
        else
            delete old;
    }
    // The instance, or null when none exists.
    static T* existing() { return instance_; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace kite

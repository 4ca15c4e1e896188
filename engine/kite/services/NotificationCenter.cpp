#include "kite/services/NotificationCenter.h"

#include <algorithm>

#include "kite/base/Log.h"
#include "kite/base/Singletons.h"

namespace kite {

bool NotificationCenter::addObserver(Object* target, ObjectHandler handler, const std::string& name, Object* object) {
    if (!target || !handler || name.empty()) {
        log("NotificationCenter: observer of \"%s\" refused (no target, handler or name)", name.c_str());
        return false;
    }
    // Observers whose target died without removing itself are dropped on the way.
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const std::shared_ptr<Observer>& o) { return !o->target.alive(); }),
                     observers_.end());
    if (hasObserver(target, name)) return false;
    observers_.push_back(std::make_shared<Observer>(
        Observer{WeakRef<Object>(target), target, handler, name, WeakRef<Object>(object), object != nullptr, true}));
    return true;
}

bool NotificationCenter::hasObserver(Object* target, const std::string& name) const {
    for (const auto& o : observers_)
        if (o->id == target && o->name == name) return true;
    return false;
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
    for (auto it = observers_.begin(); it != observers_.end(); ++it) {
        if ((*it)->id == target && (*it)->name == name) {
            (*it)->active = false;
            observers_.erase(it);
            return;
        }
    }
}

int NotificationCenter::removeAllObservers(Object* target) {
    int removed = 0;
    for (auto it = observers_.begin(); it != observers_.end();) {
        if ((*it)->id == target) {
            (*it)->active = false;
            it = observers_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& o : observers_)
        if (o->name == name) snapshot.push_back(o);
    for (const auto& o : snapshot) {
        if (!o->active) continue;
        if (o->hasObject && (!object || o->object.get() != object)) continue;
        RefPtr<Object> target(o->target.get());
        if (!target) continue;  // died without removing itself
        (target.get()->*(o->handler))(object);
    }
}

}  // namespace kite

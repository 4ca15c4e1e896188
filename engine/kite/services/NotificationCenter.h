// Named notifications delivered synchronously on the main thread.
//
// Rules:
//  - An observer is (target, handler, name, optional object). Targets are held
//    weakly: a target removes itself (removeAllObservers) before it dies, and
//    one that did not is skipped (and dropped) rather than called. The object is
//    held weakly too: once it died the observer matches no post.
//  - Adding the same (target, name) twice keeps the first registration.
//  - An observer with an object receives only posts of that very object; one
//    without receives every post of the name. The handler gets the posted object.
//  - post() runs over a snapshot of the observers taken when it starts:
//    observers added during a post are first called by the next post, and an
//    observer removed during a post is not called after its removal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

namespace kite {

class NotificationCenter : public Singleton<NotificationCenter> {
public:
    bool addObserver(Object* target, ObjectHandler handler, const std::string& name, Object* object = nullptr);
    void removeObserver(Object* target, const std::string& name);
    // Returns the number of observers removed.
    int removeAllObservers(Object* target);
    void postNotification(const std::string& name, Object* object = nullptr);

    unsigned int observerCount() const { return static_cast<unsigned int>(observers_.size()); }
    bool hasObserver(Object* target, const std::string& name) const;

private:
    friend class Singleton<NotificationCenter>;
    struct Observer {
        WeakRef<Object> target;
        const Object* id;  // the target's address, compared only (it still matches in the target's destructor)
        ObjectHandler handler;
        std::string name;
        WeakRef<Object> object;
        bool hasObject;
        bool active;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace kite

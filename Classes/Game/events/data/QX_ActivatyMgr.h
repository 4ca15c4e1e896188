// Folder events/data: the activities', tasks' and tutorial's data and managers.
//
// The activity manager: which activity button of the hub is the current one.
// The activity interfaces (QX_CommandActivaty) share it; the last of them to go
// destroys it.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

namespace kite {
class Node;
}

class QX_ActivatyMgr : public kite::Object, public kite::Singleton<QX_ActivatyMgr> {
public:
    static bool isAlive() { return existing() != nullptr; }

    // Marks the clicked activity button as the current one (held weakly).
    void lockEntry(kite::Node* entry);
    kite::Node* getLockedEntry() const { return locked_.get(); }

private:
    friend class kite::Singleton<QX_ActivatyMgr>;
    QX_ActivatyMgr() = default;
    kite::WeakRef<kite::Node> locked_;
};

/*
 * Sets up the picker around the caller's list, so both see the same changes. A null list is
 * replaced by an empty one, and the role info panel is switched on.
 */
#include "QX_NodeUpdatePetList.h"

QX_NodeUpdatePetList* QX_NodeUpdatePetList::create(kite::ObjectArray* chosen, unsigned long long petUid) {
    return kite::createAutoreleased<QX_NodeUpdatePetList>(chosen, petUid);
}

bool QX_NodeUpdatePetList::init(kite::ObjectArray* chosen, unsigned long long petUid) {
    if (!QX_ResWindow::init()) return false;
    chosen_ = chosen != nullptr ? kite::RefPtr<kite::ObjectArray>(chosen) : kite::RefPtr<kite::ObjectArray>(kite::ObjectArray::create());
    petUid_ = petUid;
    setShowRoleInfoPanel(true);
    return true;
}

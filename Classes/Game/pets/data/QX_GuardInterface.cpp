#include "QX_GuardInterface.h"

#include "QX_Request.h"
#include "kite/base/Singletons.h"

namespace {
struct GuardSets {
    std::set<unsigned long long> pets;
    std::set<unsigned short> types;
};
GuardSets& sets() {
    static GuardSets s;
    static bool registered = false;
    if (!registered) {
        registered = true;
        kite::Singletons::registerReset("QX_GuardInterface", [] { QX_GuardInterface::clear(); });
    }
    return s;
}
}  // namespace

bool QX_GuardInterface::checkIsGuardPet(unsigned long long petUid) { return sets().pets.count(petUid) != 0; }
bool QX_GuardInterface::checkIsGuardPetType(unsigned short typeId) { return sets().types.count(typeId) != 0; }

void QX_GuardInterface::setGuardPet(unsigned long long petUid, bool guard) {
    if (guard) sets().pets.insert(petUid);
    else sets().pets.erase(petUid);
}

void QX_GuardInterface::setGuardPetType(unsigned short typeId, bool guard) {
    if (guard) sets().types.insert(typeId);
    else sets().types.erase(typeId);
}

void QX_GuardInterface::clear() {
    sets().pets.clear();
    sets().types.clear();
}

bool QX_GuardInterface::send_PetGuardInfo() { return QX_Request::send(kGuardInfo); }

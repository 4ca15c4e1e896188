/*
 * Answers questions about owned pets by walking the pet manager's array and asking the team and
 * guard singletons about them. Three of the list functions share collectPets() and differ just in
 * the test they pass in; getAllValideMonstersUidFromPetMgr() has its own loop, with no mode and
 * with guard pets kept. The results are pet uids, not pointers.
 */
#include "NSGameHelperPets.h"

#include "QX_GuardInterface.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_TeamData.h"
#include "kite/base/ObjectArray.h"

namespace NSGameHelper {

namespace {

QX_PetTemplate* findPetTemplate(unsigned short tid) {
    // The template is fetched only after hasPetTemplate() confirms the id; otherwise the result is
    // null.
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    return mgr->hasPetTemplate(tid) ? mgr->getPetTemplateByID(tid) : nullptr;
}

bool inTeam(QX_PetData* pet) { return QX_TeamData::getInstance()->checkInTeam(pet); }

// Mode 1 team members only, 2 outside the team only, -1 all, others none.
bool modeKeeps(int mode, bool member) {
    if (mode == -1) return true;
    if (mode == 1) return member;
    if (mode == 2) return !member;
    return false;
}

// The pets of the lists: no homeland pets, no guard pets, no experience cards.
template <class Keep>
bool collectPets(std::vector<unsigned long long>& out, int mode, Keep keep) {
    kite::ObjectArray* pets = QX_PetMgr::getInstance()->getPetDataArray();
    if (pets != nullptr) {
        for (kite::Object* o : pets->items()) {
            QX_PetData* pet = static_cast<QX_PetData*>(o);
            if (pet->getIsHomelandPet() || checkIsGuardPet(pet->getPetID()) ||
                checkIsExperienceCard(pet->getPetTypeID()))
                continue;
            if (!keep(pet)) continue;
            if (modeKeeps(mode, inTeam(pet))) out.push_back(pet->getPetID());
        }
    }
    // Tells whether out holds anything, not whether this call added to it: with two uids already
    // in out and no match, the result is still true. Callers who want the answer for one call must
    // pass an empty vector.
    return !out.empty();
}

}  // namespace

bool checkIsExperienceCard(unsigned short tid) { return tid >= 2 && tid <= 6; }

// The argument's type picks the overload: an unsigned short is a template id, an unsigned long
// long a pet uid. A plain int is ambiguous and does not compile.
bool checkIsExperienceCard(unsigned long long petUid) {
    // Owned pets without a log line for a missing one.
    QX_PetData* pet = QX_PetMgr::getInstance()->find(petUid);
    return pet != nullptr && checkIsExperienceCard(pet->getPetTypeID());
}

bool checkIsGuardPet(unsigned long long petUid) { return QX_GuardInterface::checkIsGuardPet(petUid); }

bool checkIsGuardPetType(unsigned short tid) { return QX_GuardInterface::checkIsGuardPetType(tid); }

bool getAllValideMonstersUidFromPetMgr(std::vector<unsigned long long>& out) {
    kite::ObjectArray* pets = QX_PetMgr::getInstance()->getPetDataArray();
    if (pets != nullptr) {
        for (kite::Object* o : pets->items()) {
            QX_PetData* pet = static_cast<QX_PetData*>(o);
            if (!checkIsExperienceCard(pet->getPetTypeID()) && !pet->getIsHomelandPet()) out.push_back(pet->getPetID());
        }
    }
    return !out.empty();
}

bool getAllMonstersUidFromPetMgr(std::vector<unsigned long long>& out, unsigned char star, int mode) {
    // star is an inclusive upper limit: 3 keeps pets of star 3 and below.
    return collectPets(out, mode, [star](QX_PetData* pet) { return pet->getTemplateStar() <= star; });
}

bool getMonstersFromPetMgrByStar(std::vector<unsigned long long>& out, unsigned char star, int mode) {
    return collectPets(out, mode, [star](QX_PetData* pet) {
        // Needs an exact star match, and drops pets whose template the manager does not have.
        return findPetTemplate(pet->getPetTypeID()) != nullptr && pet->getTemplateStar() == star;
    });
}

bool getMonstersFromPetMgrByTid(std::vector<unsigned long long>& out, unsigned short tid, int mode) {
    // Experience cards are dropped before this test, so tid 4 adds nothing even when such pets are
    // owned.
    return collectPets(out, mode, [tid](QX_PetData* pet) { return pet->getPetTypeID() == tid; });
}

}  // namespace NSGameHelper

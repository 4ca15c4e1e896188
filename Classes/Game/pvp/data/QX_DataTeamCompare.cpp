/*
 * Fills one team record from a reply in a single forward pass, so the reads must stay in wire
 * order; a false return can leave it partly filled.
 */
#include "QX_DataTeamCompare.h"

#include <cstdlib>

#include "QX_MsgBuffer.h"
#include "QX_PetData.h"

bool QX_DataTeamCompare::read(QX_MsgBuffer* b) {
    if (b == nullptr) return false;
    unsigned int roleId = 0;
    unsigned short level = 0, n = 0;
    unsigned long long power = 0;
    if (b->readU32(&roleId)) setRoleID(roleId);
    char* name = b->ReadString();
    if (name) setRoleName(name);
    std::free(name);
    if (b->readU16(&level)) setRoleLevel(level);
    if (b->readU64(&power)) setRoleFightPower(power);
    if (!b->readU16(&n)) return false;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short quality = 0, petLevel = 0, typeId = 0;
        if (!b->readU16(&quality)) return false;
        QX_PetData* pet = new QX_PetData();
        pet->setPetQuallity(quality);
        bool whole = b->readU16(&petLevel);
        if (whole) pet->setPetLevel(petLevel);
        whole = whole && b->readU16(&typeId);
        if (whole) pet->setPetTypeID(typeId);
        // Adopted before the cut is acted on, so a half-read pet still has an owner. With n = 3
        // and the second pet cut after its quality, two pets are added.
        pets_->adoptObject(pet);
        if (!whole) return false;
    }
    return true;
}

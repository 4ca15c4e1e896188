// Reply fuzz rows of the pet manager: its ten ids, each twice, on a manager
// without pets and on one that holds pets 1 to 3 (two of the fixture templates
// and a type without one, pet 1 in the team), so that pushes naming those ids
// reach the records and the sort meets a missing template.
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_TeamData.h"
#include "ReplyTable.h"

namespace {

void manager(replyfuzz::Context&) { QX_PetMgr::getInstance(); }  // reads its tables, registers its ten ids

void managerWithPets(replyfuzz::Context&) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    const unsigned short types[] = {1001, 1006, 4242};  // 4242 has no template
    for (unsigned long long uid = 1; uid <= 3; ++uid) {
        QX_PetData* pet = new QX_PetData();
        pet->setPetID(uid);
        pet->setPetTypeID(types[uid - 1]);
        pet->setPetLevel(static_cast<unsigned short>(uid * 10));
        mgr->addPetData(pet);
        pet->release();
    }
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = mgr->getPetDataByUID(1);
    mgr->sortPetDataArray();
}

}  // namespace

QX_REPLY_FUZZ_ROW(10402, "pet list", manager);
QX_REPLY_FUZZ_ROW(10402, "pet list, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10415, "pet sale result", manager);
QX_REPLY_FUZZ_ROW(10415, "pet sale result, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10405, "pet update push", manager);
QX_REPLY_FUZZ_ROW(10405, "pet update push, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10421, "pet experience push", manager);
QX_REPLY_FUZZ_ROW(10421, "pet experience push, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10406, "new pet", manager);
QX_REPLY_FUZZ_ROW(10406, "new pet, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10423, "feeding result", manager);
QX_REPLY_FUZZ_ROW(10423, "feeding result, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10425, "rank-up result", manager);
QX_REPLY_FUZZ_ROW(10425, "rank-up result, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10430, "pets deleted", manager);
QX_REPLY_FUZZ_ROW(10430, "pets deleted, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10474, "new pets", manager);
QX_REPLY_FUZZ_ROW(10474, "new pets, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10429, "more pets", manager);
QX_REPLY_FUZZ_ROW(10429, "more pets, pets held", managerWithPets);

/*
 * Answers equipment questions by walking a team slot's worn items. The two suit functions share
 * one scan: the index version only looks up the slot and hands it on.
 */
#include "NSGameHelperTeam.h"

#include "QX_ItemData.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"

namespace NSGameHelper {

bool petHasEquipThisItem(unsigned long long petUid, unsigned short itemTid) {
    TeamDataStruct* slot = QX_TeamData::getInstance()->getTeamMemberByUID(petUid);
    if (slot == nullptr) return false;
    // Positions run from 1 to 6; index 0 is not looked at, and an empty position is skipped.
    for (int position = 1; position <= 6; ++position)
        if (slot->items[position] && slot->items[position]->getItemID() == itemTid) return true;
    return false;
}

bool getSuitItemsWithTeamDataStruct(TeamDataStruct* slot, int suitId, unsigned short maximum, unsigned short& count,
                                    unsigned short* ids) {
    // Cleared before the checks, so a refused call also leaves 0 here.
    count = 0;
    if (slot == nullptr || ids == nullptr || maximum == 0) return false;
    // With maximum 2 and parts at positions 1, 3 and 5, only the first two are written.
    for (int position = 1; position <= 6 && count < maximum; ++position) {
        QX_ItemData* item = slot->items[position].get();
        if (item && item->isSuitPart(suitId)) ids[count++] = item->getItemID();
    }
    return count != 0;
}

bool getActivatedSuitPartsByPetPos(unsigned short* ids, unsigned short maximum, unsigned short& count,
                                   unsigned short slotIndex, int suitId) {
    count = 0;
    if (maximum == 0 || ids == nullptr) return false;
    TeamDataStruct* slot = QX_TeamData::getInstance()->getTeamSlot(slotIndex);
    return getSuitItemsWithTeamDataStruct(slot, suitId, maximum, count, ids);
}

}  // namespace NSGameHelper

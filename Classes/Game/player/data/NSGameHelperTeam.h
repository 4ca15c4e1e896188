// NSGameHelper, the questions to the team: the equipment a team member wears
// and the parts of a suit it has on. Main thread only.
#pragma once

struct TeamDataStruct;

namespace NSGameHelper {

// Whether the team member with this pet wears an item of this template.
bool petHasEquipThisItem(unsigned long long petUid, unsigned short itemTid);
// The templates of the slot's items that are parts of the suit, at most
// `maximum` into `ids`; true when there is one (false for a null slot or list).
bool getSuitItemsWithTeamDataStruct(TeamDataStruct* slot, int suitId, unsigned short maximum, unsigned short& count,
                                    unsigned short* ids);
// The same for the team slot at this index.
bool getActivatedSuitPartsByPetPos(unsigned short* ids, unsigned short maximum, unsigned short& count,
                                   unsigned short slotIndex, int suitId);

}  // namespace NSGameHelper

// NSGameHelper, the questions to the owned pets: experience cards, guard pets
// and the pet lists of the compose and material windows (by star, by template,
// in or outside the team). Main thread only.
//
// The lists leave out homeland pets; all but getAllValideMonstersUidFromPetMgr
// also leave out guard pets and experience cards. Each appends to `out` and is
// true when `out` is not empty.
#pragma once

#include <vector>

namespace NSGameHelper {

// Templates 2 to 6 are the experience cards.
bool checkIsExperienceCard(unsigned short tid);
// The owned pet's template is one (false for a pet not owned).
bool checkIsExperienceCard(unsigned long long petUid);
bool checkIsGuardPet(unsigned long long petUid);
bool checkIsGuardPetType(unsigned short tid);
// Every owned pet but the experience cards and the homeland pets.
bool getAllValideMonstersUidFromPetMgr(std::vector<unsigned long long>& out);
// Modes: 1 team only, 2 outside the team, -1 all, others none.
bool getAllMonstersUidFromPetMgr(std::vector<unsigned long long>& out, unsigned char star, int mode);
bool getMonstersFromPetMgrByStar(std::vector<unsigned long long>& out, unsigned char star, int mode);
bool getMonstersFromPetMgrByTid(std::vector<unsigned long long>& out, unsigned short tid, int mode);

}  // namespace NSGameHelper

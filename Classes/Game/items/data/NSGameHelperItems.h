// NSGameHelper, the questions to the owned items and the compose recipes: the
// equipment lists of the compose and material windows (by star, by template,
// in use or not), the other items of a template or a use, and whether a
// recipe's materials are all owned. Main thread only.
//
// The lists append to `out` and are true when `out` is not empty.
#pragma once

#include <vector>

namespace NSGameHelper {

// Modes: 1 in use only, 2 not in use, -1 all, others none.
bool getAllEquipItemsFromItemMgr(std::vector<unsigned long long>& out, unsigned char star, int mode);
bool getEquipItemsFromItemMgrByStar(std::vector<unsigned long long>& out, unsigned char star, int mode);
bool getEquipItemsFromItemMgrByTid(std::vector<unsigned long long>& out, unsigned short tid, int mode);
bool getOtherItemByTypeID(unsigned short tid, std::vector<unsigned long long>& out);
// The other items of every template that the use rules give this use type.
bool getItemUseByType(unsigned char useType, std::vector<unsigned long long>& out);
// Whether the recipe's materials are all owned: pets outside the team, items
// not in use (false for an unknown recipe).
bool getPetMaterialComplateStatus(unsigned short recipeId);
bool getItemMaterialComplateStatus(unsigned short recipeId);

}  // namespace NSGameHelper

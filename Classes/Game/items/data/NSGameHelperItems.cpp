/*
 * Answers which owned items match a filter and whether a recipe's materials are at hand. The
 * filters append item uids to the caller's vector; the equipment ones share collectEquipment and
 * differ in the test they pass to it. The two recipe checks turn the recipe into a count per
 * material with needsOf, lower those counts while walking the owned pets or items, and succeed
 * when allCovered finds nothing left.
 */
#include "NSGameHelperItems.h"

#include <map>

#include "QX_ComposeMgr.h"
#include "QX_ComposeTemplate.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_TeamData.h"
#include "QX_UseItemRule.h"
#include "kite/base/ObjectArray.h"

namespace NSGameHelper {

namespace {

// Mode 1 in use only, 2 not in use only, -1 all, others none.
bool modeKeeps(int mode, bool used) {
    if (mode == -1) return true;
    if (mode == 1) return used;
    if (mode == 2) return !used;
    return false;
}

// The result describes the whole vector: it is also true when uids were there before the call, so
// pass an empty one to learn whether anything matched.
template <class Keep>
bool collectEquipment(std::vector<unsigned long long>& out, int mode, Keep keep) {
    for (kite::Object* o : QX_ItemMgr::getInstance()->getEquipArray()->items()) {
        QX_ItemData* item = static_cast<QX_ItemData*>(o);
        if (!keep(item)) continue;
        if (modeKeeps(mode, item->getUsed())) out.push_back(item->getItemUID());
    }
    return !out.empty();
}

// Repeated materials add up: 5, 5, 9 becomes 2 of 5 and 1 of 9. The found flag tells an unknown
// recipe from one without materials, since both give an empty map, which allCovered accepts.
std::map<unsigned short, int> needsOf(unsigned short recipeId, bool* found) {
    std::map<unsigned short, int> needs;
    QX_ComposeTemplate* recipe = QX_ComposeMgr::getInstance()->getComposeTemplateByID(recipeId);
    *found = recipe != nullptr;
    if (recipe)
        for (unsigned short id : recipe->getMaterialsArray()) ++needs[id];
    return needs;
}

bool allCovered(const std::map<unsigned short, int>& needs) {
    for (const auto& need : needs)
        if (need.second > 0) return false;
    return true;
}

}  // namespace

bool getAllEquipItemsFromItemMgr(std::vector<unsigned long long>& out, unsigned char star, int mode) {
    // Here star is an upper limit, while the next function wants an exact match.
    return collectEquipment(out, mode, [star](QX_ItemData* item) { return item->getTemplateStar() <= star; });
}

bool getEquipItemsFromItemMgrByStar(std::vector<unsigned long long>& out, unsigned char star, int mode) {
    return collectEquipment(out, mode, [star](QX_ItemData* item) { return item->getTemplateStar() == star; });
}

bool getEquipItemsFromItemMgrByTid(std::vector<unsigned long long>& out, unsigned short tid, int mode) {
    if (QX_ItemMgr::getInstance()->getEquipArray()->count() == 0) return false;
    return collectEquipment(out, mode, [tid](QX_ItemData* item) { return item->getItemID() == tid; });
}

bool getOtherItemByTypeID(unsigned short tid, std::vector<unsigned long long>& out) {
    for (kite::Object* o : QX_ItemMgr::getInstance()->getOtherItemArray()->items()) {
        QX_ItemData* item = static_cast<QX_ItemData*>(o);
        if (item->getItemID() == tid) out.push_back(item->getItemUID());
    }
    return !out.empty();
}

bool getItemUseByType(unsigned char useType, std::vector<unsigned long long>& out) {
    for (kite::Object* o : QX_ItemMgr::getInstance()->getUseItemRuleArray()->items()) {
        QX_UseItemRule* rule = static_cast<QX_UseItemRule*>(o);
        // Each matching rule adds its items to the same vector, so the single test at the end
        // covers them all.
        if (rule->getType() == useType) getOtherItemByTypeID(rule->getItemTID(), out);
    }
    return !out.empty();
}

bool getPetMaterialComplateStatus(unsigned short recipeId) {
    bool found = false;
    std::map<unsigned short, int> needs = needsOf(recipeId, &found);
    if (!found) return false;
    kite::ObjectArray* pets = QX_PetMgr::getInstance()->getPetDataArray();
    if (pets != nullptr) {
        for (kite::Object* o : pets->items()) {
            QX_PetData* pet = static_cast<QX_PetData*>(o);
            auto it = needs.find(pet->getPetTypeID());
            // A pet in the team does not count. With 2 of a type needed and three owned, one of
            // them in the team, the need goes 2, 1, 0 and is covered; the test for more than 0
            // keeps surplus pets from lowering it further.
            if (it != needs.end() && it->second > 0 && !QX_TeamData::getInstance()->checkInTeam(pet)) --it->second;
        }
    }
    return allCovered(needs);
}

bool getItemMaterialComplateStatus(unsigned short recipeId) {
    bool found = false;
    std::map<unsigned short, int> needs = needsOf(recipeId, &found);
    if (!found) return false;
    for (kite::Object* o : QX_ItemMgr::getInstance()->getItemArray()->items()) {
        QX_ItemData* item = static_cast<QX_ItemData*>(o);
        auto it = needs.find(item->getItemID());
        // Each unused entry covers one unit, so a need of 2 takes two entries of that item.
        if (it != needs.end() && it->second > 0 && !item->getUsed()) --it->second;
    }
    return allCovered(needs);
}

}  // namespace NSGameHelper

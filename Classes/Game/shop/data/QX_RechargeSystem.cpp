/*
 * Turns a refill kind into a window of usable items. Template ids of the kind are gathered, spent
 * ones dropped, and the rest looked up as the uids of items held; the refillList hook then makes
 * the window, which is pushed onto the caller's. Each step that comes up empty ends in false with
 * nothing pushed.
 */
#include "QX_RechargeSystem.h"

#include <algorithm>
#include <vector>

#include "NSGameHelper.h"
#include "NSGameHelperItems.h"
#include "QX_ItemMgr.h"
#include "QX_ResWindow.h"

namespace {

struct Offer {
    const char* title;
    const char* desc;
};
// Use types 1 (energy), 2 (adventure times) and 3 (challenge times).
const Offer kOffers[] = {
    {"补充精力", "亲！使用精力药剂可以恢复精力哟"},
    {"补充冒险次数", "亲！使用体能药剂可以恢复冒险次数哟"},
    {"增加挑战次数", "亲, 使用战斗药剂可以恢复挑战次数哟"},
};

}  // namespace

// A hook, so this code needs only the base window type.
QX_Hook<QX_ResWindow*(const char*, const char*, const std::vector<unsigned long long>&)> QX_RechargeSystem::refillList{
    "QX_RechargeSystem::refillList"};

bool QX_RechargeSystem::showRechargeWndByType(int kind, QX_ResWindow* window) {
    if (kind < 1 || kind > 3 || window == nullptr) return false;
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    std::vector<unsigned short> ids;
    items->getUseItemTidByType(kind, ids);
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [items](unsigned short id) { return items->getUseItemLastTimesByTID(id) == 0; }),
              ids.end());
    std::vector<unsigned long long> uids;
    for (unsigned short id : ids) NSGameHelper::getOtherItemByTypeID(id, uids);
    // Ids can remain while the player holds none of those items.
    if (uids.empty()) return false;
    // The range check above keeps this index within 0 to 2: kind 3 reads the challenge texts.
    const Offer& offer = kOffers[kind - 1];
    QX_ResWindow* list = refillList(offer.title, offer.desc, uids);
    if (list == nullptr) return false;
    // The role header stays shown over the list.
    window->setShowRoleInfoPanel(true);
    list->setShowRoleInfoPanel(true);
    window->pushWindow(list, false);
    return true;
}

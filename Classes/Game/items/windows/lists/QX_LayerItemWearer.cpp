/*
 * Shared base for windows about one item and the pet wearing it. initWearer() loads the layout and
 * starts listening for replies; the other methods turn the wearer's uid into a line of text and a
 * row of item icons. The pet, its template and its formation slot are looked up on each call, so
 * no pointer to them is held between redraws.
 */
#include "QX_LayerItemWearer.h"

#include <vector>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_NodeItem.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_ReplyRegistration.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/render/TtfLabel.h"

bool QX_LayerItemWearer::initWearer(const char* layout, QX_ReplyRegistration& replies) {
    if (!QX_ResWindow::init()) return false;
    if (NSGameHelper::addLayoutWithTimelines(this, layout, timelines_, true) == nullptr) return false;
    // Fetching the manager creates it if needed, so its reply handlers come before the window's,
    // which rely on the data they update.
    QX_ItemMgr::getInstance();
    replies.start();
    return true;
}

kite::Node* QX_LayerItemWearer::holder(int i) const {
    kite::Node* const holders[kHolders] = {m_pNodeEquip1, m_pNodeEquip2, m_pNodeEquip3,
                                           m_pNodeEquip4, m_pNodeEquip5, m_pNodeEquip6};
    return i >= 0 && i < kHolders ? holders[i] : nullptr;
}

// Returns an empty string for uid 0 or when the pet or its template isn't found, and wearerLine()
// then reports the item as not worn. The name depends on the pet's quality as well as its type.
std::string QX_LayerItemWearer::wearerName(unsigned long long petUid) {
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    QX_PetData* pet = petUid != 0 ? pets->getPetDataByUID(petUid) : nullptr;
    QX_PetTemplate* tmpl = pet != nullptr ? pets->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
    if (tmpl == nullptr) return "";
    return tmpl->getPetName(NSGameHelper::getShapeTypeByRank(pet->getPetQuallity()));
}

std::string QX_LayerItemWearer::wearerLine(unsigned long long petUid) {
    const std::string wearer = wearerName(petUid);
    if (wearer.empty()) return "未被装备";
    return "该装备已被" + wearer + "装备";
}

// Returns the icon of itemUid, owned by its holder, or null when that item isn't shown.
QX_NodeItem* QX_LayerItemWearer::buildWearerIcons(kite::Node* const holders[kHolders], unsigned long long wearerUid,
                                                  unsigned long long itemUid, QX_NodeItemDelegate* delegate) {
    std::vector<unsigned long long> list;
    TeamDataStruct* slot = wearerUid != 0 ? QX_TeamData::getInstance()->getTeamMemberByUID(wearerUid) : nullptr;
    if (slot != nullptr) {
        // Places count from 1 and empty ones are skipped, so items close up: with only places 2
        // and 5 filled, they land in holders 0 and 1, and the other four get empty icons.
        for (int place = 1; place <= kHolders; ++place)
            if (slot->items[place]) list.push_back(slot->items[place]->getItemUID());
    } else {
        // Without a formation slot the item stands alone in the first holder.
        list.push_back(itemUid);
    }
    QX_NodeItem* selected = nullptr;
    for (int i = 0; i < kHolders; ++i) {
        if (holders[i] == nullptr) continue;
        holders[i]->removeAllChildren();
        if (i < static_cast<int>(list.size())) {
            QX_NodeItem* icon = QX_NodeItem::create(list[i], false);
            if (icon == nullptr) continue;
            icon->setDelegate(delegate);
            icon->setSelected(list[i] == itemUid);
            if (list[i] == itemUid) selected = icon;
            holders[i]->addChild(icon);
        } else if (QX_NodeItem* empty = QX_NodeItem::create(0ULL, false)) {
            holders[i]->addChild(empty, 0);
        }
    }
    return selected;
}

// Passes this window as the delegate, so clicks on the icons come back to it.
QX_NodeItem* QX_LayerItemWearer::showWearerItems(unsigned long long itemUid) {
    kite::Node* const holders[kHolders] = {m_pNodeEquip1, m_pNodeEquip2, m_pNodeEquip3,
                                           m_pNodeEquip4, m_pNodeEquip5, m_pNodeEquip6};
    return buildWearerIcons(holders, wearerUid_, itemUid, this);
}

void QX_LayerItemWearer::showWearerLine() { NSGameHelper::setText(m_pOwerLabel, wearerLine(wearerUid_)); }

/*
 * Makes a card from an owned item's uid; uid 0 or one without a record leaves the template id at
 * 0.
 */
#include "QX_ItemCard.h"

#include "QX_ItemData.h"
#include "QX_ItemMgr.h"

QX_ItemCard* QX_ItemCard::create(unsigned long long itemUid, bool) {
    QX_ItemCard* card = create();
    if (card == nullptr) return nullptr;
    card->uid_ = itemUid;
    if (itemUid != 0) {
        if (QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(itemUid)) card->templateId_ = item->getItemID();
    }
    return card;
}

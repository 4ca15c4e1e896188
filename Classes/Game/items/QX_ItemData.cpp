/*
 * Decides suit membership through the item's template; suit 0 means none and never matches.
 */
#include "QX_ItemData.h"

#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"

bool QX_ItemData::isSuitPart(int suitId) const {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(itemId_);
    return tmpl != nullptr && suitId != 0 && tmpl->getSuitID() == suitId;
}

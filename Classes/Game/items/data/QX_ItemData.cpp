#include "QX_ItemData.h"

#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"

bool QX_ItemData::isSuitPart(int suitId) const {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(itemId_);
    return tmpl != nullptr && suitId != 0 && tmpl->getSuitID() == suitId;
}

unsigned char QX_ItemData::getItemType() const {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(itemId_);
    return tmpl ? tmpl->getItemType() : 0;
}

unsigned char QX_ItemData::getTemplateStar() const {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(itemId_);
    return tmpl ? tmpl->getItemStar() : 0;
}

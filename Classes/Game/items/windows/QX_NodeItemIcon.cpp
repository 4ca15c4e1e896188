/*
 * Makes an icon that remembers its template id and rank, once the item table is known to have the
 * template.
 */
#include "QX_NodeItemIcon.h"

#include "QX_ItemMgr.h"

QX_NodeItemIcon* QX_NodeItemIcon::create(unsigned short templateId, int rank) {
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(templateId) == nullptr) return nullptr;
    QX_NodeItemIcon* icon = create();
    if (icon != nullptr) {
        icon->templateId_ = templateId;
        icon->rank_ = rank;
    }
    return icon;
}

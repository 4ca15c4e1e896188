/*
 * Makes the detail window only after its template is found, so an unknown id creates nothing.
 */
#include "QX_LayerItemDetail.h"

#include "QX_ItemMgr.h"

QX_LayerItemDetail* QX_LayerItemDetail::createByType(unsigned short templateId) {
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(templateId) == nullptr) return nullptr;
    QX_LayerItemDetail* w = create();
    if (w != nullptr) w->templateId_ = templateId;
    return w;
}

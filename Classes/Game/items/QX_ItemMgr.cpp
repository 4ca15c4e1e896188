#include "QX_ItemMgr.h"

#include "QX_ItemTemplate.h"
#include "kite/base/Singletons.h"

QX_ItemTemplate* QX_ItemMgr::getItemTemplateByID(unsigned short) const { return nullptr; }

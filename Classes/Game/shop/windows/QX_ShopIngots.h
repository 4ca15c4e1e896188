// The least form of the gift shop's page (page 2 of the shop window): a page
// of the shop window that lists nothing yet.
#pragma once

#include "QX_ShopPageBase.h"

class QX_ShopIngots : public QX_ShopPageBase {
public:
    KITE_CREATE(QX_ShopIngots)
};

// The least form of the friendly shop's page (page 1 of the shop window): a page
// of the shop window that lists nothing yet.
#pragma once

#include "QX_ShopPageBase.h"

class QX_ShopPoints : public QX_ShopPageBase {
public:
    KITE_CREATE(QX_ShopPoints)
};

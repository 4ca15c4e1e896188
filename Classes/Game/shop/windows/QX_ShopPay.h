// The least form of the recharge page (page 3 of the shop window): a page
// of the shop window that lists nothing yet.
#pragma once

#include "QX_ShopPageBase.h"

class QX_ShopPay : public QX_ShopPageBase {
public:
    KITE_CREATE(QX_ShopPay)
};

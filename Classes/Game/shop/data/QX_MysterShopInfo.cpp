/*
 * Gives each new shop its fixed id and name; always succeeds.
 */
#include "QX_MysterShopInfo.h"

bool QX_MysterShopInfo::init() {
    setShopID(kShopId);
    name = kShopName;
    return true;
}

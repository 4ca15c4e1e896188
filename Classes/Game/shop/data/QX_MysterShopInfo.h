// The berry shop: a shop whose goods the server chooses (shop id 6666), with
// the server time of its next automatic refresh (Unix seconds).
#pragma once

#include "QX_ShopInfo.h"

class QX_MysterShopInfo : public QX_ShopInfo {
public:
    KITE_CREATE(QX_MysterShopInfo)
    bool init();

    virtual unsigned int getRefreshsec() const { return refreshSec_; }
    virtual void setRefreshsec(unsigned int sec) { refreshSec_ = sec; }

    static constexpr int kShopId = 6666;
    static constexpr const char* kShopName = "宝石商店";

private:
    unsigned int refreshSec_ = 0;
};

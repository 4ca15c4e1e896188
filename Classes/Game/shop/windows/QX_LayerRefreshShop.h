// The least form of the refresh (gem) shop's page (page 0 of the shop
// window): an empty page that keeps the refresh shop's feature interface
// (function 207) as its data source, weakly.
#pragma once

#include "QX_RefreshShopInterface.h"
#include "QX_ResWindow.h"

class QX_LayerRefreshShop : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerRefreshShop)

    void setDataSource(QX_RefreshShopInterface* source) { source_ = source; }
    QX_RefreshShopInterface* getDataSource() const { return source_.get(); }

private:
    kite::WeakRef<QX_RefreshShopInterface> source_;
};

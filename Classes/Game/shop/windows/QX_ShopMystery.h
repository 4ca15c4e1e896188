// The least form of the berry shop's page (page 4 of the shop window): an
// empty page that keeps the function its close button goes back to (301, the
// home, at creation).
#pragma once

#include "QX_ResWindow.h"

class QX_ShopMystery : public QX_ResWindow {
public:
    KITE_CREATE(QX_ShopMystery)

    virtual int getBackFunction() const { return backFunction_; }
    virtual void setBackFunction(int type) { backFunction_ = type; }

    static constexpr int kHomeFunction = 301;

private:
    int backFunction_ = kHomeFunction;
};

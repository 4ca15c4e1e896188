// One pay item of the pay list: the gems it buys, the bonus gems and the
// money amount handed to the payment SDK.
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_PayTemplete : public kite::Object {
public:
    virtual int getID() const { return id_; }
    virtual void setID(int v) { id_ = v; }
    virtual int getIapID() const { return iapId_; }
    virtual void setIapID(int v) { iapId_ = v; }
    virtual int getGold() const { return gold_; }
    virtual void setGold(int v) { gold_ = v; }
    virtual int getBonus() const { return bonus_; }
    virtual void setBonus(int v) { bonus_ = v; }
    virtual int getPrice() const { return price_; }
    virtual void setPrice(int v) { price_ = v; }
    virtual int getExtreward() const { return extreward_; }
    virtual void setExtreward(int v) { extreward_ = v; }

    const char* getIcon() const { return icon_.c_str(); }
    void setIcon(const char* icon) { icon_ = icon ? icon : ""; }

private:
    int id_ = 0;
    int iapId_ = 0;
    int gold_ = 0;
    int bonus_ = 0;
    int price_ = 0;
    int extreward_ = 0;
    std::string icon_;
};

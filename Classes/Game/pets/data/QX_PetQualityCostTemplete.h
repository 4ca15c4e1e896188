// One row of the rank-cost table (config/card_rank.xml): the coins of a star
// and quality, in file order in the pet manager.
#pragma once

#include "kite/base/Object.h"

class QX_PetQualityCostTemplete : public kite::Object {
public:
    virtual unsigned char getStar() const { return star_; }
    virtual void setStar(unsigned char v) { star_ = v; }
    virtual unsigned short getQuality() const { return quality_; }
    virtual void setQuality(unsigned short v) { quality_ = v; }
    virtual long long getCoin() const { return coin_; }
    virtual void setCoin(long long v) { coin_ = v; }

private:
    unsigned char star_ = 0;
    unsigned short quality_ = 0;
    long long coin_ = 0;
};

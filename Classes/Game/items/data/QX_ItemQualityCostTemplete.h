// One refine cost: a `rank` element of config/item/item_rank.xml with the
// attributes star, quality (the refine rank it applies to) and coin, read in
// that order (an attribute out of its place is not read).
#pragma once

#include "QX_ClientData.h"

class QX_ItemQualityCostTemplete : public QX_ClientData {
public:
    // False for an element without attributes.
    bool init(QX_XmlNode* node) override;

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

// Folder pets/data: one value range of a high guard attribute and the star
// (rank) a value inside it is shown with: the attributes `min`, `max` and
// `star` of a range element of config/partner.xml.
#pragma once

#include "QX_ClientData.h"

class QX_AttrRange : public QX_ClientData {
public:
    bool init(QX_XmlNode* node) override;
    virtual unsigned int getAttrMin() const { return min_; }
    virtual void setAttrMin(unsigned int v) { min_ = v; }
    virtual unsigned int getAttrMax() const { return max_; }
    virtual void setAttrMax(unsigned int v) { max_ = v; }
    virtual unsigned char getRank() const { return star_; }
    virtual void setRank(unsigned char v) { star_ = v; }

private:
    unsigned int min_ = 0;
    unsigned int max_ = 0;
    unsigned char star_ = 0;
};

// Folder pets/data: the gem price of a high-attribute re-roll with a number of
// locked attributes: the attributes `num` and `gold` of a lock element of
// config/partner.xml.
#pragma once

#include "QX_ClientData.h"

class QX_LockCost : public QX_ClientData {
public:
    bool init(QX_XmlNode* node) override;
    virtual unsigned int getCost() const { return gold_; }
    virtual void setCost(unsigned int v) { gold_ = v; }
    virtual unsigned int getNum() const { return num_; }
    virtual void setNum(unsigned int v) { num_ = v; }

private:
    unsigned int num_ = 0;
    unsigned int gold_ = 0;
};

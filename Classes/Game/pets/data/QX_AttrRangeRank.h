// Folder pets/data: the value ranges of one high guard attribute type, in file
// order (QX_AttrRange), read from the type's path under the `partner` node of
// config/partner.xml.
#pragma once

#include <vector>

#include "QX_AttrRange.h"
#include "QX_ClientData.h"

class QX_AttrRangeRank : public QX_ClientData {
public:
    // Nothing to read from one node: the ranges come through readData.
    bool init(QX_XmlNode*) override { return true; }
    virtual unsigned char getAttrType() const { return type_; }
    virtual void setAttrType(unsigned char v) { type_ = v; }

    // The type, and one range per node at `path` under `partner` (null path: none).
    void readData(QX_XmlNode* partner, const char* path, unsigned char type);
    // The star of the first range with min <= value <= max; 1 when none holds it.
    unsigned char getRankByVal(unsigned int value) const;
    const std::vector<kite::RefPtr<QX_AttrRange>>& ranges() const { return ranges_; }
    void addRange(QX_AttrRange* range) {
        if (range) ranges_.emplace_back(range);
    }

private:
    unsigned char type_ = 0;
    std::vector<kite::RefPtr<QX_AttrRange>> ranges_;
};

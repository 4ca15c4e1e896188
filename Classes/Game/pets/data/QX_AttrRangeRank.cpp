/*
 * Loads the ranges of one attribute type and finds the star of a value by scanning them in file
 * order.
 */
#include "QX_AttrRangeRank.h"

#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

void QX_AttrRangeRank::readData(QX_XmlNode* partner, const char* path, unsigned char type) {
    type_ = type;
    // Cleared before the early returns, so a failed read leaves no ranges and getRankByVal then
    // answers 1.
    ranges_.clear();
    if (partner == nullptr || path == nullptr) return;
    kite::ObjectArray* nodes = kite::ObjectArray::create();
    if (!partner->queryNodesByName(path, nodes)) return;
    for (kite::Object* o : nodes->items()) {
        QX_AttrRange* range = new QX_AttrRange();
        if (range->init(dynamic_cast<QX_XmlNode*>(o))) ranges_.emplace_back(range);
        range->release();
    }
}

unsigned char QX_AttrRangeRank::getRankByVal(unsigned int value) const {
    for (const kite::RefPtr<QX_AttrRange>& r : ranges_)
        if (r->getAttrMin() <= value && value <= r->getAttrMax()) return r->getRank();
    return 1;
}

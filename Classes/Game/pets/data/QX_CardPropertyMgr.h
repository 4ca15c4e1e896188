// The card property records by star. Only the lookup and the rank glow stand
// so far; the property table is not read yet (records are added to it).
#pragma once

#include <map>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_CardProperty;
namespace kite {
class Node;
}

class QX_CardPropertyMgr : public kite::Singleton<QX_CardPropertyMgr> {
public:
    // The record of the star, or null.
    QX_CardProperty* getCardPropertyByStar(unsigned char star) const;
    // The first record of a star stays.
    void addCardProperty(QX_CardProperty* property);

    // The rank glow (autoreleased, tagged with the rank): none under rank 10.
    static kite::Node* creatEffectByRank(int rank);

private:
    friend class kite::Singleton<QX_CardPropertyMgr>;
    // Out of line: the map holds handles of a type only declared here.
    QX_CardPropertyMgr();
    ~QX_CardPropertyMgr();
    std::map<unsigned char, kite::RefPtr<QX_CardProperty>> byStar_;
};

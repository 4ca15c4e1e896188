// The pet card view. Only its least form stands so far: a node that keeps the
// template id and the quality it shows.
#pragma once

#include "kite/scene/Node.h"

class QX_NodePetCard : public kite::Node {
public:
    KITE_CREATE(QX_NodePetCard)
    // Card of a template at a quality; null when there is no such template.
    static QX_NodePetCard* create(unsigned short typeId, unsigned short quality);
    // The same at quality 0.
    static QX_NodePetCard* createWithType(unsigned short typeId) { return create(typeId, 0); }

    unsigned short getTypeID() const { return typeId_; }
    unsigned short getQuality() const { return quality_; }

private:
    unsigned short typeId_ = 0;
    unsigned short quality_ = 0;
};

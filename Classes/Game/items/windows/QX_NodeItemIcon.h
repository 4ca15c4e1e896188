// The small item icon. Only its least form stands so far: a node that keeps
// the template id and the rank it shows.
#pragma once

#include "kite/scene/Node.h"

class QX_NodeItemIcon : public kite::Node {
public:
    KITE_CREATE(QX_NodeItemIcon)
    // Null when the item table has no such template.
    static QX_NodeItemIcon* create(unsigned short templateId, int rank);

    unsigned short getItemID() const { return templateId_; }
    int getRank() const { return rank_; }

private:
    unsigned short templateId_ = 0;
    int rank_ = 0;
};

// The large item card. Only its least form stands so far: a node that keeps
// the owned item's id or the template id it was given.
#pragma once

#include "kite/scene/Node.h"

class QX_ItemCard : public kite::Node {
public:
    KITE_CREATE(QX_ItemCard)
    static QX_ItemCard* create(unsigned long long itemUid, bool showDetail);

    // Shows that template (used on a card made with uid 0).
    void setItemID(unsigned short templateId) { templateId_ = templateId; }
    unsigned short getItemID() const { return templateId_; }
    unsigned long long getItemUID() const { return uid_; }

private:
    unsigned long long uid_ = 0;
    unsigned short templateId_ = 0;
};

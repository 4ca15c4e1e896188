// The item detail window. Only its least form stands so far: a window that
// keeps the template it shows; callers add it to the running scene at z 4.
#pragma once

#include "QX_ResWindow.h"

class QX_LayerItemDetail : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerItemDetail)
    // The detail of a template alone (no owned item), or null when the item
    // table has no such template.
    static QX_LayerItemDetail* createByType(unsigned short templateId);

    unsigned short getItemTemplateID() const { return templateId_; }

    static constexpr int kZ = 4;

private:
    unsigned short templateId_ = 0;
};

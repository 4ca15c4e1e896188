// A configuration-style record that can also write itself back into a local
// XML element (the chat cache and the mail records).
#pragma once

#include <libxml/tree.h>

#include "QX_ClientData.h"

class QX_SaveMsgData : public QX_ClientData {
public:
    QX_SaveMsgData() {}
    ~QX_SaveMsgData() override {}
    // Writes the record's attributes into the element; true on success.
    virtual bool saveEmail(xmlNode* node) = 0;
};

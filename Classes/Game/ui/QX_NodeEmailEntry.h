// The mail hover icon (type 105): any data source. Its badge shows the unread
// mails of tables 1 and 2; reply 11421 redraws it (later, at its next tick).
#pragma once

#include "QX_NodeHoverEntry.h"

class QX_NodeEmailEntry : public QX_NodeHoverEntry {
public:
    QX_NodeEmailEntry();
    ~QX_NodeEmailEntry() override;
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
};

// The hover icon of the daily sign-in (type 101), bound only to its
// interface. Its flags follow the item manager's daily list (redrawn on each
// sign-in reply 11006, which the manager reads first): an empty list hides
// the event mark; otherwise the first entry of type 2 decides: taken hides
// both flags; not taken hides the event marks and the badge and shows flag 1
// with "1". Without an entry of type 2 nothing changes.
#pragma once

#include "QX_NodeHoverEntry.h"
#include "QX_ReplyRegistration.h"

class QX_DailyEntry : public QX_NodeHoverEntry {
public:
    QX_DailyEntry();
    ~QX_DailyEntry() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

private:
    QX_ReplyRegistration replies_{this, &QX_DailyEntry::onMsgRecv, {11006}};
};

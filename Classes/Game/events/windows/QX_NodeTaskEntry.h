// The hover icon of function type 208. After the hover icon's redraw its
// badge shows the completed main and daily tasks of the task interface: a
// count other than 0 hides both event marks and the first flag and shows the
// count on the second flag; 0 hides both flags. It redraws on every 20104,
// 20106 and 20108 (the interface, built first, has read them already).
#pragma once

#include "QX_NodeHoverEntry.h"
#include "QX_ReplyRegistration.h"

class QX_NodeTaskEntry : public QX_NodeHoverEntry {
public:
    QX_NodeTaskEntry();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

private:
    QX_ReplyRegistration replies_{this, &QX_NodeTaskEntry::onMsgRecv, {20104, 20106, 20108}};
};

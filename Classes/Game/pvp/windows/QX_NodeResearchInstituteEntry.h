// The research institute's station banner (type 401): the world boss's entry
// on the big world. The level push (10107), the raid's opening time (12451)
// and the event switches (12501) redraw it; an enabled banner plays its
// activity mark while the server's second event switch (IsNanMOnLine) is on.
// Once a second it checks the day: when the raid's opening day (time ÷ 86400)
// is not the server's today, the check stops; the raid's stop push (12425)
// stops it as well.
#pragma once

#include "QX_EventMgr.h"
#include "QX_NodeBannerEntry.h"
#include "QX_ReplyRegistration.h"

class QX_NodeResearchInstituteEntry : public QX_NodeBannerEntry {
public:
    static constexpr int kFunctionType = 401;
    static constexpr float kCheckSeconds = 1.0f;

    // Null when the initialisation fails.
    static QX_NodeResearchInstituteEntry* create();
    QX_NodeResearchInstituteEntry();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    void UpDataState(float dt);
    bool isChecking() const;

private:
    void drawMark();

    QX_ReplyRegistration replies_{this,
                                  &QX_NodeResearchInstituteEntry::onMsgRecv,
                                  {10107, QX_EventMgr::kBossOpenTime.replyId, QX_EventMgr::kBossStop,
                                   QX_EventMgr::kEventSwitch}};
};

// The crystal-tower station banner (type 402): any data source. It shows its
// activities look while the tower is open with challenge times left; reply
// 11302 redraws it at once.
#pragma once

#include "QX_NodeBannerEntry.h"
#include "QX_ReplyRegistration.h"

class QX_NodeBudokanEntry : public QX_NodeBannerEntry {
public:
    static QX_NodeBudokanEntry* create();
    QX_NodeBudokanEntry();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    // The one-second state check: the same test; it stops once no times remain.
    void UpDataState(float dt);
    static constexpr int kFunctionType = 402;

private:
    bool activitiesOn() const;

    QX_ReplyRegistration replies_{this, &QX_NodeBudokanEntry::onMsgRecv, {11302}};
};

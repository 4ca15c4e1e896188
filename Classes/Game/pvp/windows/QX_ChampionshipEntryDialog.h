// The arena station banner (type 403; the big world and the PvP command list).
// It accepts any data source. The role pushes of the level (10107), the arena
// counts (10116) and the plunder counts (10117) redraw it: an enabled banner
// shows its activities look while the player has arena counts left, the plain
// look otherwise.
#pragma once

#include "QX_NodeBannerEntry.h"
#include "QX_ReplyRegistration.h"

class QX_ChampionshipEntryDialog : public QX_NodeBannerEntry {
public:
    // Null when the initialisation fails.
    static QX_ChampionshipEntryDialog* create();
    static constexpr int kFunctionType = 403;
    QX_ChampionshipEntryDialog();
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

private:
    QX_ReplyRegistration replies_{this, &QX_ChampionshipEntryDialog::onMsgRecv, {10107, 10116, 10117}};
};

// Reader rows of the PvE subsystem: the reward display that the replies of
// several ids carry (no id of its own), in a window (row 0 of the id) and with
// none (row 1: flags bits 4-7 = 1).
#include "QX_ResWindow.h"
#include "QX_RewardView.h"
#include "ReplyTable.h"
#include "RewardTables.h"
#include "kite/scene/Scene.h"

QX_REPLY_READER_FUZZ_ROW(0xFF02, "reward view in a window", [](replyfuzz::Context& c, QX_MsgBuffer* payload) {
    qxtest::RewardTables::standard();
    QX_ResWindow* window = QX_ResWindow::create();
    c.scene()->addChild(window);
    QX_RewardView::showRewardMoreWithSerbuffer(payload, window);
});

QX_REPLY_READER_FUZZ_ROW(0xFF02, "reward view without a window", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    qxtest::RewardTables::standard();
    QX_RewardView::showRewardMoreWithSerbuffer(payload, nullptr);
});

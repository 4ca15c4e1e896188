// Reader rows of the item subsystem: the common reward list that the replies of
// several ids carry (no id of its own), read as such a reply's handler does,
// after the request's waiting indicator went up.
#include "QX_Message.h"
#include "QX_ParsingReward.h"
#include "ReplyTable.h"
#include "RewardTables.h"

QX_REPLY_READER_FUZZ_ROW(0xFF01, "reward list", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    qxtest::RewardTables::standard();
    QX_Message::sharedQX_Message()->showMessage("", 3.0f);
    QX_ParsingReward::create(payload);
});

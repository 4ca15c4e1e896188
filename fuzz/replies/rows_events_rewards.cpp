// Reply rows of the daily gifts and the daily sign-in: the gifts interface
// (11008, 10107, after the player record as the game registers them), the
// gift window (11012, 11008, 10107), the sign-in window (11006, 10140), its
// calendar (11002, 11006) and the sign-in entry (11006), each over the item
// manager where it reads the manager's records, with gifts and days; and the
// gift kind record as a reader row.
#include "GiftReplies.h"
#include "QX_DailyInterface.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_FunctionMgr.h"
#include "QX_GiftsInterface.h"
#include "QX_ItemMgr.h"
#include "QX_LayerCalender.h"
#include "QX_LayerMainGift.h"
#include "QX_LayerRegistration.h"
#include "QX_RoleData.h"
#include "ReplyTable.h"
#include "RewardTables.h"
#include "kite/scene/Scene.h"

namespace {

// Both getInstance calls come before current(), because the interface is looked up, not created
// here, and the lookup can still give null. With withList set, the standard gifts are written into
// a message and passed to the interface's own list reader, so the starting list is built by
// parsing, as one from a reply would be. Callers that use the result must check it for null.
QX_GiftsInterface* gifts(bool withList) {
    QX_RoleData::getInstance();
    QX_FunctionMgr::getInstance();
    QX_GiftsInterface* interface = QX_GiftsInterface::current();
    if (interface != nullptr && withList) {
        QX_MsgBuffer list = qxtest::payload([](QX_MsgBuffer& b) { qxtest::writeGiftList(b, qxtest::standardGifts()); });
        interface->sc_daily_reward_list(&list);
    }
    return interface;
}

// The result is dropped on purpose: the row needs the interface to exist, not a pointer to it.
void giftsInterface(replyfuzz::Context&) { gifts(false); }
void giftsInterfaceFilled(replyfuzz::Context&) { gifts(true); }

// The reward tables and the gift list are in place before the dialog is built. If the interface or
// the dialog is null, the row goes on without a window.
void giftWindow(replyfuzz::Context& c) {
    qxtest::RewardTables::standard();
    QX_GiftsInterface* interface = gifts(true);
    if (interface == nullptr) return;
    if (QX_ResWindow* window = interface->createFunctionDialog()) c.scene()->addChild(c.hold(window));
}

void signInWindow(replyfuzz::Context& c) {
    qxtest::RewardTables::standard();
    qxtest::signInData(3, 0, {1, 2}, 7);
    if (QX_LayerRegistration* window = QX_LayerRegistration::create()) c.scene()->addChild(c.hold(window));
}

void calendar(replyfuzz::Context& c) {
    qxtest::signInData(3, 0, {1, 2}, 7);
    if (QX_LayerCalender* grid = QX_LayerCalender::create()) c.scene()->addChild(c.hold(grid));
}

// The feature manager is fetched before current(), as in gifts(), but neither the player record
// nor the reward tables are set up here.
void signInEntry(replyfuzz::Context& c) {
    qxtest::signInData(3, 0, {1, 2}, 7);
    QX_FunctionMgr::getInstance();
    QX_DailyInterface* interface = QX_DailyInterface::current();
    if (interface == nullptr) return;
    if (NSGameFunction::CCFunctionWnd* entry = interface->createEntryDialog()) c.scene()->addChild(c.hold(entry));
}

}  // namespace

QX_REPLY_FUZZ_ROW(11008, "gifts interface: list", giftsInterface);
// This list arrives on an interface that has already read one, so it covers replacing old entries,
// which the row above cannot reach.
QX_REPLY_FUZZ_ROW(11008, "gifts interface: list over a list", giftsInterfaceFilled);
QX_REPLY_FUZZ_ROW(10107, "gifts interface: level push", giftsInterfaceFilled);
QX_REPLY_FUZZ_ROW(11012, "gift window: claim", giftWindow);
QX_REPLY_FUZZ_ROW(11008, "gift window: list", giftWindow);
QX_REPLY_FUZZ_ROW(10107, "gift window: level push", giftWindow);
QX_REPLY_FUZZ_ROW(11006, "sign-in window: draw", signInWindow);
QX_REPLY_FUZZ_ROW(10140, "sign-in window: reward days", signInWindow);
QX_REPLY_FUZZ_ROW(11002, "sign-in calendar: list", calendar);
QX_REPLY_FUZZ_ROW(11006, "sign-in calendar: draw", calendar);
QX_REPLY_FUZZ_ROW(11006, "sign-in entry: draw", signInEntry);

// No interface or window is involved: the payload goes straight into a fresh record. The getters
// run afterwards, with their results ignored, so that the counts and the lookup by need value also
// work on whatever the payload left in the record. The RefPtr drops its reference when the row
// ends.
QX_REPLY_READER_FUZZ_ROW(0xFF0B, "gift kind", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    kite::RefPtr<QX_DailyRewrdInfo> kind(QX_DailyRewrdInfo::create());
    kind->read(payload);
    kind->getUnGetCount();
    kind->getEnableCount();
    kind->getRewardByNeedValue(300);
});

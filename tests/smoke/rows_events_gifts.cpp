// Smoke rows of the daily gifts and the daily sign-in: their windows, rows and cells, with gifts and days.
#include "GiftReplies.h"
#include "QX_DailyRewrd.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_FunctionMgr.h"
#include "QX_GiftsInterface.h"
#include "QX_LayerCalender.h"
#include "QX_LayerMainGift.h"
#include "QX_NodeCalenderUnit.h"
#include "QX_NodeGiftUnit.h"
#include "QX_NodeSignItemView.h"
#include "RewardTables.h"
#include "RewardTemplete.h"
#include "SmokeTable.h"

namespace {

// The registry's gifts interface with the standard gift list read.
QX_GiftsInterface* giftsWithList(smoke::Context& c) {
    // The function table is in place before the manager below may be made for the first time.
    c.useFixture("config/functions.xml");
    qxtest::RewardTables::standard();
    QX_GiftsInterface* gifts = QX_GiftsInterface::current();
    if (gifts == nullptr) {
        // Called for its effect alone: making the manager brings up the interfaces it registers,
        // so the lookup is tried again right after. If that fails too, the callers pass the null
        // on.
        QX_FunctionMgr::getInstance();
        gifts = QX_GiftsInterface::current();
    }
    if (gifts == nullptr) return nullptr;
    QX_MsgBuffer list = qxtest::payload([](QX_MsgBuffer& b) { qxtest::writeGiftList(b, qxtest::standardGifts()); });
    // The list goes in as an encoded message through the reply handler, so the rows see data that
    // has been parsed, not objects put in by hand.
    gifts->sc_daily_reward_list(&list);
    return gifts;
}

kite::Node* giftWindow(smoke::Context& c, int page) {
    QX_GiftsInterface* gifts = giftsWithList(c);
    if (gifts == nullptr) return nullptr;
    auto* window = dynamic_cast<QX_LayerMainGift*>(gifts->createFunctionDialog());
    if (window != nullptr) window->go2Page(page);
    return window;
}

// Builds the row from the first gift of the type. A missing interface, an unknown type or an empty
// list gives null.
kite::Node* giftRow(smoke::Context& c, EGiftType type) {
    QX_GiftsInterface* gifts = giftsWithList(c);
    QX_DailyRewrdInfo* kind = gifts != nullptr ? gifts->getInfoByType(type) : nullptr;
    if (kind == nullptr || kind->getInfo()->count() < 1) return nullptr;
    // The count check above makes index 0 valid. The cast is unchecked, so the list must hold
    // QX_DailyRewrd objects.
    return QX_NodeGiftUnit::create(static_cast<QX_DailyRewrd*>(kind->getInfo()->objectAtIndex(0)));
}

}  // namespace

// Each page's own tab is disabled; every press on a fresh window of the page (a tab press changes the page).
QX_SMOKE_WINDOW(QX_LayerMainGift, "online page", [](smoke::Context& c) { return giftWindow(c, 1); })
    .freshWindowPerHandler()
    .hidden({"onGiftClicked0"});
// The handler numbers do not follow the pages: page 1 hides 0, page 2 hides 2 and page 3 hides 1.
QX_SMOKE_WINDOW(QX_LayerMainGift, "level page", [](smoke::Context& c) { return giftWindow(c, 2); })
    .freshWindowPerHandler()
    .hidden({"onGiftClicked2"});
QX_SMOKE_WINDOW(QX_LayerMainGift, "login page", [](smoke::Context& c) { return giftWindow(c, 3); })
    .freshWindowPerHandler()
    .hidden({"onGiftClicked1"});
QX_SMOKE_WINDOW(QX_NodeGiftUnit, "online gift", [](smoke::Context& c) { return giftRow(c, kGiftTypeFirst); });
QX_SMOKE_WINDOW(QX_NodeGiftUnit, "level gift", [](smoke::Context& c) { return giftRow(c, kGiftTypeSecond); });
QX_SMOKE_WINDOW(QX_NodeGiftUnit, "login gift", [](smoke::Context& c) { return giftRow(c, kGiftTypeThird); });

QX_SMOKE_WINDOW(QX_LayerCalender, "", [](smoke::Context&) -> kite::Node* {
    // The sign-in data is set before the calendar is made; days 1 and 2 are in its list.
    qxtest::signInData(3, 0, {1, 2}, 7);
    return QX_LayerCalender::create();
});
QX_SMOKE_WINDOW(QX_NodeCalenderUnit, "plain", [](smoke::Context&) -> kite::Node* {
    return QX_NodeCalenderUnit::create(12, QX_NodeCalenderUnit::kPlain, true);
});
QX_SMOKE_WINDOW(QX_NodeCalenderUnit, "signed", [](smoke::Context&) -> kite::Node* {
    return QX_NodeCalenderUnit::create(3, QX_NodeCalenderUnit::kSigned, false);
});
QX_SMOKE_WINDOW(QX_NodeCalenderUnit, "missed", [](smoke::Context&) -> kite::Node* {
    return QX_NodeCalenderUnit::create(2, QX_NodeCalenderUnit::kMissed, false);
});
QX_SMOKE_WINDOW(QX_NodeSignItemView, "", [](smoke::Context&) -> kite::Node* {
    qxtest::RewardTables::standard();
    qxtest::signInData(3, 0, {1, 2}, 7);
    // Index 2 is the third day's entry, so the standard tables must be loaded first and hold at
    // least three. The same index goes to the cell as its second argument.
    auto* day = static_cast<RewardTemplete*>(QX_ItemMgr::getInstance()->getLoginRewardArray()->objectAtIndex(2));
    return QX_NodeSignItemView::create(day->getRewardArray(), 2);
});

// Reply rows of the item subsystem: the item manager's twenty replies, each on
// an empty manager and on a filled one (templates of every kind, worn and
// unworn items, two pets in the formation wearing some of them, a treasure
// eating that waits for its reply); and the reader rows of the blocks that the
// replies of several ids carry; the backpack window, the compose manager,
// the compose page and the compose interface: the common reward list, read after the
// request's waiting indicator went up, and the item-and-pet reward block.
#include "QX_ComposeInterface.h"
#include "QX_ComposeMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerBackpack.h"
#include "QX_LayerItemEnhance.h"
#include "QX_LayerItemUpdate.h"
#include "QX_LayerListEquipChange.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_MailReward.h"
#include "QX_Message.h"
#include "QX_NodeItemUnit.h"
#include "QX_ParsingReward.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_RandomComposePlatformEx.h"
#include "QX_TeamData.h"
#include "ReplyTable.h"
#include "RewardTables.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Scene.h"

namespace {

void manager(replyfuzz::Context&) { QX_ItemMgr::getInstance(); }  // registers its 20 ids

// Uids 1 to 8 of templates 1 to 8; pets 1 and 2 in formation slots 1 and 2
// wear items 1 (place 1) and 2 (place 4); items 3 and 8 wait as the materials
// of treasure 2.
void filledManager(replyfuzz::Context&) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    struct Kind {
        unsigned char type;
        unsigned short compose;
    } kinds[] = {{1, 0}, {33, 0}, {2, 0}, {20, 30}, {24, 0}, {39, 0}, {11, 10}, {21, 30}};
    for (unsigned short id = 1; id <= 8; ++id) {
        QX_ItemTemplate* t = new QX_ItemTemplate(id, kinds[id - 1].type, 1);
        t->setItemStar(static_cast<unsigned char>(id % 5 + 1));
        t->setComposeNum(kinds[id - 1].compose);
        t->setComposeItemID(1);
        items->addItemTemplate(t);
        t->release();
    }
    for (unsigned long long uid = 1; uid <= 2; ++uid) {
        QX_PetData* pet = new QX_PetData();
        pet->setPetID(uid);
        QX_PetMgr::getInstance()->addPetData(pet);
        pet->release();
    }
    for (unsigned long long uid = 1; uid <= 8; ++uid) {
        QX_ItemData* item = new QX_ItemData(uid, static_cast<unsigned short>(uid), 0);
        item->setItemNumber(static_cast<unsigned short>(uid * 7));
        if (uid <= 2) {
            item->setItemPetID(uid);
            item->setItemPos(uid == 1 ? 1 : 4);
        }
        items->addItemData(item, false);
        item->release();
    }
    items->sortQX_ItemDataArray();
    QX_TeamData* team = QX_TeamData::getInstance();
    team->petUpByPetID(1, 1);
    team->petUpByPetID(2, 2);
    team->equipUpByItemUID(0, 1);
    team->equipUpByItemUID(1, 2);
    items->setEatMaterials({3, 8});
}

// A window over the filled manager, added to the scene (it registers when built).
template <class W>
void windowOver(replyfuzz::Context& c, W* window) {
    if (window != nullptr) c.scene()->addChild(c.hold(window));
}

}  // namespace

// Each of the twenty ids twice: on an empty manager and on a filled one.
QX_REPLY_FUZZ_ROW(10602, "item manager: bag", manager);
QX_REPLY_FUZZ_ROW(10602, "item manager: bag, filled", filledManager);
QX_REPLY_FUZZ_ROW(10605, "item manager: worn equipment", manager);
QX_REPLY_FUZZ_ROW(10605, "item manager: worn equipment, filled", filledManager);
QX_REPLY_FUZZ_ROW(10613, "item manager: new items", manager);
QX_REPLY_FUZZ_ROW(10613, "item manager: new items, filled", filledManager);
QX_REPLY_FUZZ_ROW(10614, "item manager: number changes", manager);
QX_REPLY_FUZZ_ROW(10614, "item manager: number changes, filled", filledManager);
QX_REPLY_FUZZ_ROW(10612, "item manager: equip", manager);
QX_REPLY_FUZZ_ROW(10612, "item manager: equip, filled", filledManager);
QX_REPLY_FUZZ_ROW(10610, "item manager: unequip", manager);
QX_REPLY_FUZZ_ROW(10610, "item manager: unequip, filled", filledManager);
QX_REPLY_FUZZ_ROW(10608, "item manager: sale", manager);
QX_REPLY_FUZZ_ROW(10608, "item manager: sale, filled", filledManager);
QX_REPLY_FUZZ_ROW(10618, "item manager: use", manager);
QX_REPLY_FUZZ_ROW(10618, "item manager: use, filled", filledManager);
QX_REPLY_FUZZ_ROW(11002, "item manager: sign-in list", manager);
QX_REPLY_FUZZ_ROW(11002, "item manager: sign-in list, filled", filledManager);
QX_REPLY_FUZZ_ROW(11006, "item manager: sign-in draw", manager);
QX_REPLY_FUZZ_ROW(11006, "item manager: sign-in draw, filled", filledManager);
QX_REPLY_FUZZ_ROW(10619, "item manager: deletes", manager);
QX_REPLY_FUZZ_ROW(10619, "item manager: deletes, filled", filledManager);
QX_REPLY_FUZZ_ROW(10621, "item manager: enhance", manager);
QX_REPLY_FUZZ_ROW(10621, "item manager: enhance, filled", filledManager);
QX_REPLY_FUZZ_ROW(10623, "item manager: enhance to the top", manager);
QX_REPLY_FUZZ_ROW(10623, "item manager: enhance to the top, filled", filledManager);
QX_REPLY_FUZZ_ROW(10624, "item manager: rank change", manager);
QX_REPLY_FUZZ_ROW(10624, "item manager: rank change, filled", filledManager);
QX_REPLY_FUZZ_ROW(10626, "item manager: refine", manager);
QX_REPLY_FUZZ_ROW(10626, "item manager: refine, filled", filledManager);
QX_REPLY_FUZZ_ROW(10632, "item manager: compose", manager);
QX_REPLY_FUZZ_ROW(10632, "item manager: compose, filled", filledManager);
QX_REPLY_FUZZ_ROW(10634, "item manager: treasure eating", manager);
QX_REPLY_FUZZ_ROW(10634, "item manager: treasure eating, filled", filledManager);
QX_REPLY_FUZZ_ROW(10140, "item manager: login rewards", manager);
QX_REPLY_FUZZ_ROW(10140, "item manager: login rewards, filled", filledManager);
QX_REPLY_FUZZ_ROW(10638, "item manager: use information", manager);
QX_REPLY_FUZZ_ROW(10638, "item manager: use information, filled", filledManager);
QX_REPLY_FUZZ_ROW(10627, "item manager: more items", manager);
QX_REPLY_FUZZ_ROW(10627, "item manager: more items, filled", filledManager);

QX_REPLY_READER_FUZZ_ROW(0xFF01, "reward list", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    qxtest::RewardTables::standard();
    QX_Message::sharedQX_Message()->showMessage("", 3.0f);
    QX_ParsingReward::create(payload);
});

QX_REPLY_READER_FUZZ_ROW(0xFF03, "mail reward block", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    kite::RefPtr<QX_MailReward> block(QX_MailReward::create());
    block->read(payload);
    block->converIDNUM2RewardTempleteValue();
});

// The item windows' own readers of the shared replies, each over the filled
// manager (which reads the reply first).
QX_REPLY_FUZZ_ROW(10618, "item cell: use", [](replyfuzz::Context& c) {
    filledManager(c);
    windowOver(c, QX_NodeItemUnit::create(3, 5, false));
});
QX_REPLY_FUZZ_ROW(10618, "refill list: use", [](replyfuzz::Context& c) {
    filledManager(c);
    QX_LayerRechargeItemList* list = QX_LayerRechargeItemList::create();
    if (list != nullptr) list->setItems({5, 6, 99});
    windowOver(c, list);
});
QX_REPLY_FUZZ_ROW(10621, "level-up window: one step", [](replyfuzz::Context& c) {
    filledManager(c);
    windowOver(c, QX_LayerItemUpdate::create(1));
});
QX_REPLY_FUZZ_ROW(10623, "level-up window: to the top", [](replyfuzz::Context& c) {
    filledManager(c);
    windowOver(c, QX_LayerItemUpdate::create(1));
});
QX_REPLY_FUZZ_ROW(10626, "refine window", [](replyfuzz::Context& c) {
    filledManager(c);
    windowOver(c, QX_LayerItemEnhance::create(1));
});
QX_REPLY_FUZZ_ROW(10612, "equipment change list", [](replyfuzz::Context& c) {
    filledManager(c);
    windowOver(c, QX_LayerListEquipChange::create(5, 1, 1, 1));
});

// The backpack window over the filled manager (the manager reads first).
void backpackOver(replyfuzz::Context& c) {
    filledManager(c);
    qxtest::RewardTables::standard();
    windowOver(c, QX_LayerBackpack::create());
}
QX_REPLY_FUZZ_ROW(12002, "backpack: box opened", backpackOver);
QX_REPLY_FUZZ_ROW(10632, "backpack: pieces composed", backpackOver);
QX_REPLY_FUZZ_ROW(10613, "backpack: new items", backpackOver);
QX_REPLY_FUZZ_ROW(10614, "backpack: number changes", backpackOver);
QX_REPLY_FUZZ_ROW(10618, "backpack: use", backpackOver);
QX_REPLY_FUZZ_ROW(10619, "backpack: deletes", backpackOver);
QX_REPLY_FUZZ_ROW(13203, "backpack: pets composed", backpackOver);
QX_REPLY_FUZZ_ROW(13204, "backpack: equipment composed", backpackOver);

void composeManager(replyfuzz::Context&) { QX_ComposeMgr::getInstance(); }
QX_REPLY_FUZZ_ROW(13202, "compose manager: refused", composeManager);
QX_REPLY_FUZZ_ROW(13203, "compose manager: pets composed", composeManager);
QX_REPLY_FUZZ_ROW(13204, "compose manager: equipment composed", composeManager);

// A compose page of each kind over the filled manager, its slots filled where it can.
void composePage(replyfuzz::Context& c, int kind) {
    filledManager(c);
    QX_RandomComposePlatformEx* page = QX_RandomComposePlatformEx::create(kind);
    if (page == nullptr) return;
    page->onAutoInputClicked(nullptr, 0);
    windowOver(c, page);
}
QX_REPLY_FUZZ_ROW(13202, "compose page: refused", [](replyfuzz::Context& c) { composePage(c, 1); });
QX_REPLY_FUZZ_ROW(13203, "compose page: pets composed", [](replyfuzz::Context& c) { composePage(c, 1); });
QX_REPLY_FUZZ_ROW(13204, "compose page: equipment composed", [](replyfuzz::Context& c) { composePage(c, 2); });

QX_REPLY_FUZZ_ROW(13208, "compose interface: lucky compose", [](replyfuzz::Context& c) {
    QX_ComposeInterface* compose = new QX_ComposeInterface();  // registers when made
    c.hold(compose);
    compose->release();
});

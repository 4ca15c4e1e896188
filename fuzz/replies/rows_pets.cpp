// Reply fuzz rows of the pet manager: its ten ids, each twice, on a manager
// without pets and on one that holds pets 1 to 3 (two of the fixture templates
// and a type without one, pet 1 in the team), so that pushes naming those ids
// reach the records and the sort meets a missing template. Then the guard
// manager's three ids, on a manager without guards and on one with guards at
// positions 1 and 4 (the re-roll aimed at 4), and the guard window over the
// latter; then the readers of the detail and restore replies, which only the
// windows register. Last, the picture book's two ids, on an empty book and on
// one that holds configured and collected entries.
#include <array>

#include "QX_DataShowPic.h"
#include "QX_GuardInterface.h"
#include "QX_ItemData.h"
#include "QX_LayerGuard.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPetEnhance.h"
#include "QX_LayerPetEnhanceSpecial.h"
#include "QX_LayerPetEquipment.h"
#include "QX_LayerPetRestore.h"
#include "QX_LayerPetSell.h"
#include "QX_LayerPetTeam.h"
#include "QX_LayerPetUnion.h"
#include "QX_LayerPetUpdate.h"
#include "QX_NodePetAid.h"
#include "QX_NodePetAttibutes.h"
#include "QX_NodePetList.h"
#include "QX_PetData.h"
#include "QX_PetDetailReply.h"
#include "QX_PetMgr.h"
#include "QX_PetRestoreReply.h"
#include "QX_TeamData.h"
#include "ReplyTable.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Scene.h"

namespace {

void manager(replyfuzz::Context&) { QX_PetMgr::getInstance(); }  // reads its tables, registers its ten ids

void managerWithPets(replyfuzz::Context&) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    const unsigned short types[] = {1001, 1006, 4242};  // 4242 has no template
    for (unsigned long long uid = 1; uid <= 3; ++uid) {
        QX_PetData* pet = new QX_PetData();
        pet->setPetID(uid);
        pet->setPetTypeID(types[uid - 1]);
        pet->setPetLevel(static_cast<unsigned short>(uid * 10));
        mgr->addPetData(pet);
        pet->release();
    }
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = mgr->getPetDataByUID(1);
    mgr->sortPetDataArray();
}

// The pets held and a feeding in flight: an item with the id of pet 2, and pet 3 itself.
void managerFeeding(replyfuzz::Context& c) {
    managerWithPets(c);
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    kite::ObjectArray* materials = kite::ObjectArray::create();
    QX_ItemData* item = new QX_ItemData();
    item->setItemUID(2);
    materials->addObject(item);
    item->release();
    materials->addObject(mgr->getPetDataByUID(3));
    mgr->sendpet_eat(1, materials);
}

void guards(replyfuzz::Context&) { QX_GuardInterface::getInstance(); }

void guardsHeld(replyfuzz::Context& c) {
    managerWithPets(c);
    QX_GuardInterface::setGuardPet(2, true);  // position 1
    QX_GuardInterface::setGuardPet(9, true);  // position 2
    QX_GuardInterface::setGuardPet(3, true);  // position 3
    QX_GuardInterface::setGuardPet(4, true);  // position 4
    QX_GuardInterface::getInstance()->send_PetGuardRefresh(4, QX_GuardInterface::Locks{1, 0, 0, 1, 0, 0});
}

// A window over the pets held, added to the scene (it registers when built).
template <class W>
void windowOver(replyfuzz::Context& c, W* window) {
    if (window != nullptr) c.scene()->addChild(c.hold(window));
}

void guardWindow(replyfuzz::Context& c) {
    guardsHeld(c);
    windowOver(c, QX_LayerGuard::create(0));
}

// The level-up window of pet 2 with an item chosen and a feeding in flight.
void levelUpFeeding(replyfuzz::Context& c) {
    managerWithPets(c);
    QX_LayerPetUpdate* window = QX_LayerPetUpdate::create(2);
    if (window == nullptr) return;
    QX_ItemData* item = new QX_ItemData();
    item->setItemUID(77);
    window->addData(item);
    item->release();
    windowOver(c, window);
    window->sendpet_eat();
}

}  // namespace

QX_REPLY_FUZZ_ROW(10402, "pet list", manager);
QX_REPLY_FUZZ_ROW(10402, "pet list, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10415, "pet sale result", manager);
QX_REPLY_FUZZ_ROW(10415, "pet sale result, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10405, "pet update push", manager);
QX_REPLY_FUZZ_ROW(10405, "pet update push, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10421, "pet experience push", manager);
QX_REPLY_FUZZ_ROW(10421, "pet experience push, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10406, "new pet", manager);
QX_REPLY_FUZZ_ROW(10406, "new pet, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10423, "feeding result", manager);
QX_REPLY_FUZZ_ROW(10423, "feeding result, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10425, "rank-up result", manager);
QX_REPLY_FUZZ_ROW(10425, "rank-up result, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10430, "pets deleted", manager);
QX_REPLY_FUZZ_ROW(10430, "pets deleted, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10474, "new pets", manager);
QX_REPLY_FUZZ_ROW(10474, "new pets, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10429, "more pets", manager);
QX_REPLY_FUZZ_ROW(10429, "more pets, pets held", managerWithPets);
QX_REPLY_FUZZ_ROW(10423, "feeding result, feeding in flight", managerFeeding);
QX_REPLY_FUZZ_ROW(10425, "rank-up result, feeding in flight", managerFeeding);

QX_REPLY_FUZZ_ROW(10445, "guard list", guards);
QX_REPLY_FUZZ_ROW(10445, "guard list, guards held", guardsHeld);
QX_REPLY_FUZZ_ROW(10447, "guard placed", guards);
QX_REPLY_FUZZ_ROW(10447, "guard placed, guards held", guardsHeld);
QX_REPLY_FUZZ_ROW(10449, "guard re-roll", guards);
QX_REPLY_FUZZ_ROW(10449, "guard re-roll, guards held", guardsHeld);
// The guard window over the guards held (pet 1 in the first slot, guarded at
// position 1): it redraws after the manager applied each reply.
QX_REPLY_FUZZ_ROW(10445, "guard window: guard list", guardWindow);
QX_REPLY_FUZZ_ROW(10447, "guard window: guard placed", guardWindow);
QX_REPLY_FUZZ_ROW(10449, "guard window: re-roll", guardWindow);

QX_REPLY_READER_FUZZ_ROW(0xFF04, "pet detail attributes", [](replyfuzz::Context& c, QX_MsgBuffer* payload) {
    managerWithPets(c);
    QX_PetDetailReply::read(payload, 2);
});
// The slot node reads 10457 but never registers for it: a 10457 reaching the
// team page that holds an unlock slot finds no owner and changes nothing.
QX_REPLY_FUZZ_ROW(10457, "slot unlock result, not registered", [](replyfuzz::Context& c) {
    QX_LayerPetTeam* page = c.hold(QX_LayerPetTeam::create(1));
    if (page == nullptr) return;
    c.scene()->addChild(page);
    page->addChild(QX_NodePetAid::create(300, 10, false));
});
// The slot node's unlock result read directly.
QX_REPLY_READER_FUZZ_ROW(0xFF07, "slot unlock result", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    kite::RefPtr<QX_NodePetAid> node(QX_NodePetAid::create(300, 10, false));
    if (node) node->recvUnlock(payload);
});
QX_REPLY_READER_FUZZ_ROW(0xFF05, "pet restore cards", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    unsigned char code = 0;
    kite::RefPtr<kite::ObjectArray> cards = kite::ObjectArray::create();
    QX_PetRestoreReply::read(payload, &code, cards.get());
    QX_PetRestoreReply::failureText(code);
});

// The windows' own readers: the pet list's stand-up results, the rank-up
// window's result and the level-up window's feeding result (the window also
// holds the two pushes the manager reads).
QX_REPLY_FUZZ_ROW(10408, "pet list: stand-up result", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_NodePetList::create(1, 1, 0));
});
QX_REPLY_FUZZ_ROW(10453, "pet list: other change result", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_NodePetList::create(7, 0, 2));
});
QX_REPLY_FUZZ_ROW(10425, "rank-up window", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, 2));
});
QX_REPLY_FUZZ_ROW(10421, "level-up window: experience push", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_LayerPetUpdate::create(2));
});
QX_REPLY_FUZZ_ROW(10405, "level-up window: pet update push", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_LayerPetUpdate::create(2));
});
QX_REPLY_FUZZ_ROW(10423, "level-up window: feeding result", levelUpFeeding);

// The breakthrough, restore, sale and pieces windows' own readers.
QX_REPLY_FUZZ_ROW(10425, "breakthrough window", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_LayerPetEnhanceSpecial::create(2));
});
QX_REPLY_FUZZ_ROW(10476, "restore window", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_LayerPetRestore::create(2));
});
QX_REPLY_FUZZ_ROW(10415, "sale window", [](replyfuzz::Context& c) {
    managerWithPets(c);
    QX_LayerPetSell* window = QX_LayerPetSell::create();
    if (window != nullptr) window->addToSell(2);
    windowOver(c, window);
});
QX_REPLY_FUZZ_ROW(10632, "pieces tab", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_LayerPetUnion::create());
});

// The detail card waiting for pet 1's detail (a team pet), and the section.
QX_REPLY_FUZZ_ROW(10417, "detail card", [](replyfuzz::Context& c) {
    managerWithPets(c);
    QX_LayerPetDetail* card = QX_LayerPetDetail::create(QX_PetMgr::getInstance()->getPetDataByUID(1), 2);
    windowOver(c, card);
    if (card != nullptr) card->onAttributeClicked(nullptr, 0);
});
QX_REPLY_FUZZ_ROW(10417, "detail section", [](replyfuzz::Context& c) {
    managerWithPets(c);
    QX_NodePetAttibutes* section = QX_NodePetAttibutes::create();
    if (section != nullptr) section->setQX_PetData(QX_PetMgr::getInstance()->getPetDataByUID(1));
    windowOver(c, section);
});

// The team page's own readers: the swap result with a drag in flight (pet 1
// from position 1 onto position 3), and the two fight-power refreshes.
QX_REPLY_FUZZ_ROW(10410, "team page: swap result", [](replyfuzz::Context& c) {
    managerWithPets(c);
    QX_LayerPetTeam* page = QX_LayerPetTeam::create(1);
    windowOver(c, page);
    if (page != nullptr) page->sendpet_move_pos(1, 3);
});
QX_REPLY_FUZZ_ROW(10440, "team page: fight powers", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_LayerPetTeam::create(1));
});
QX_REPLY_FUZZ_ROW(10405, "team page: pet update push", [](replyfuzz::Context& c) {
    managerWithPets(c);
    windowOver(c, QX_LayerPetTeam::create(1));
});

// The equipment page's equip-all result, with pet 1 shown (an item on it) and
// the request sent.
QX_REPLY_FUZZ_ROW(10641, "equipment page: equip-all result", [](replyfuzz::Context& c) {
    managerWithPets(c);
    QX_ItemData* sword = new QX_ItemData(40, 10001, 1);
    QX_TeamData::getInstance()->getTeamSlot(0)->items[1] = sword;
    sword->release();
    QX_LayerPetEquipment* page = QX_LayerPetEquipment::create(1);
    windowOver(c, page);
    QX_TeamData::senditem_up_all_equip(1);
});

// ---- The picture book
namespace {

void book(replyfuzz::Context&) { QX_DataShowPic::getInstance(); }  // registers 11602 and 11603

void bookHeld(replyfuzz::Context&) {
    QX_DataShowPic* b = QX_DataShowPic::getInstance();
    b->getConfigPets()->addObject(QX_PicShow::create(1001, 2));
    b->getConfigEquipments()->addObject(QX_PicShow::create(10001, 1));
    b->getConfigTreasures()->addObject(QX_PicShow::create(10101, 1));
    b->getCollectedPets()->addObject(QX_PicShow::create(1001, 1));
    b->getCollectedTreasures()->addObject(QX_PicShow::create(10101, 1));
    b->getCollectedEquipments()->addObject(QX_PicShow::create(10001, 1));
}

}  // namespace

QX_REPLY_FUZZ_ROW(11602, "picture book list", book);
QX_REPLY_FUZZ_ROW(11602, "picture book list, entries held", bookHeld);
QX_REPLY_FUZZ_ROW(11603, "picture book push", book);
QX_REPLY_FUZZ_ROW(11603, "picture book push, entries held", bookHeld);

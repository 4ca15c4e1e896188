/*
 * Keeps the player's formation in slots_ and changes it when server replies arrive. The static
 * senders only write a request; no slot changes until onMsgRecv reads the reply id and hands the
 * buffer to the matching recv method. Two countings meet here: placing and swapping pets take wire
 * slots 1..6, while the item methods and the queries take indexes 0..5, so the recv methods
 * subtract 1 where they cross over. The queries answer from the same slots about membership, fight
 * power, destinies and suits. The bonus rows are a separate table, loaded once by the constructor.
 */
#include "QX_TeamData.h"

#include <cstdlib>
#include <string>

#include "QX_DataTeamCompare.h"
#include "QX_DestinyData.h"
#include "QX_FightDataCover.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_Request.h"
#include "QX_RoleData.h"
#include "QX_RoleXml.h"
#include "QX_SuitEquipmentMgr.h"
#include "QX_SuitTemplate.h"
#include "QX_XmlReader.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Director.h"

using namespace QX_RoleXml;

namespace {

QX_Message* msg() { return QX_Message::sharedQX_Message(); }

// Sends one request; the formation exists first, so its handler is registered
// before the reply can arrive.
bool sendTeamRequest(const QX_RequestIds& ids, const QX_Request::Fields& fields = nullptr) {
    QX_TeamData::getInstance();
    return QX_Request::send(ids, fields);
}

}  // namespace

QX_Hook<kite::Scene*(QX_DataTeamCompare*)> QX_TeamData::comparisonScene{"QX_TeamData::comparisonScene"};
QX_Hook<kite::Scene*(QX_DataTeamCompare*, int)> QX_TeamData::oldComparisonScene{"QX_TeamData::oldComparisonScene"};

// bonusRows_ must exist before readCardBuff appends to it. The index starts at -1, which
// getSelectPetID takes as "nothing chosen yet".
QX_TeamData::QX_TeamData()
    : curIndex_(-1), nowPet_(0), freeTimes_(0), lastServerId_(0), bonusRows_(kite::ObjectArray::create()) {
    readCardBuff();
    replies_.start();
}

QX_TeamData::~QX_TeamData() {
    for (TeamDataStruct& slot : slots_) slot.clear();
}

// Appends one row to bonusRows_ for each battle element, in file order. That order matters,
// because getFightPowerToAddByFightPower stops at the first row above the given power. When the
// file cannot be read the table stays empty and each bonus is 0.
void QX_TeamData::readCardBuff() {
    Doc doc(QX_XmlReader::readXml("config/card_buff.xml"));
    xmlNode* root = doc.root();
    if (root == nullptr) {
        QX_LOG("QX_TeamData: config/card_buff.xml cannot be read");
        return;
    }
    for (xmlNode* n = firstElement(root->children); n; n = nextElement(n)) {
        if (!named(n, "battle")) continue;
        if (n->properties == nullptr) {
            QX_LOG("Error:empty libox in templete.");
            continue;
        }
        QX_FightDataCover* row = new QX_FightDataCover();
        for (xmlAttr* a = n->properties; a; a = a->next) {
            if (named(a, "fightpower")) row->setFightPower(static_cast<int>(toInt(a)));
            else if (named(a, "toadd")) row->setAddPower(static_cast<int>(toInt(a)));
        }
        bonusRows_->addObject(row);
        // Gives up the reference that came with new; the array keeps the row alive from here on.
        row->release();
    }
}

// ---- Senders

bool QX_TeamData::sendpet_pos_list() {
    return sendTeamRequest(kPosList);
}

bool QX_TeamData::sendpet_standup(unsigned char slot, unsigned long long petUid) {
    return sendTeamRequest(kStandUp, [&](QX_MsgBuffer& b) {
        b.writeU8(slot);
        b.WriteUINT64(petUid);
    });
}

bool QX_TeamData::sendpet_move_pos(unsigned char slotA, unsigned char slotB) {
    return sendTeamRequest(kMovePos, [&](QX_MsgBuffer& b) {
        b.writeU8(slotA);
        b.writeU8(slotB);
    });
}

bool QX_TeamData::senditem_up_all_equip(unsigned long long petUid) {
    return sendTeamRequest(kUpAllEquip, [&](QX_MsgBuffer& b) { b.WriteUINT64(petUid); });
}

bool QX_TeamData::sendpet_view_other(unsigned int roleId, unsigned short serverId) {
    // The server id is remembered when the request is made, not when the reply comes, so it is
    // kept even if the send fails.
    getInstance()->setLastServerID(serverId);
    // The message shown here is taken down by recvpet_view_other when the reply arrives.
    msg()->showMessage("", 10.0f);
    return sendTeamRequest(kViewOther, [&](QX_MsgBuffer& b) {
        b.writeU32(roleId);
        b.writeU16(serverId);
    });
}

bool QX_TeamData::sendpet_view_other_dtl(unsigned int roleId, unsigned short serverId) {
    msg()->showMessage("", 30.0f);
    return sendTeamRequest(kViewOtherDetail, [&](QX_MsgBuffer& b) {
        b.writeU32(roleId);
        b.writeU16(serverId);
    });
}

// ---- Queries

TeamDataStruct* QX_TeamData::getTeamSlot(int index) { return indexValid(index) ? &slots_[index] : nullptr; }

TeamDataStruct* QX_TeamData::getTeamMemberByUID(unsigned long long petUid) {
    for (TeamDataStruct& slot : slots_)
        if (slot.pet && slot.pet->getPetID() == petUid) return &slot;
    return nullptr;
}

int QX_TeamData::getPetPosByPetID(unsigned long long petUid) const {
    for (int i = 0; i < kSlots; ++i)
        if (slots_[i].pet && slots_[i].pet->getPetID() == petUid) return i;
    return kSlots;
}

bool QX_TeamData::checkInTeam(QX_PetData* pet) const {
    return pet != nullptr && getPetPosByPetID(pet->getPetID()) != kSlots;
}

// Adds up the value stored in each placed pet. recvpet_fight_power refreshes those values from the
// server; nothing is calculated from attack or items here.
unsigned long long QX_TeamData::getFightPower() const {
    unsigned long long sum = 0;
    for (const TeamDataStruct& slot : slots_)
        if (slot.pet) sum += slot.pet->getPetFightPower();
    return sum;
}

// Number of pets the formation may hold at a level. Each bound belongs to the next step: level 9
// gives 3, level 10 gives 4, level 24 gives 5 and level 25 gives 6.
int QX_TeamData::getLimitPetByLevel(int level) {
    if (level < 10) return 3;
    if (level < 20) return 4;
    if (level < 25) return 5;
    return 6;
}

int QX_TeamData::getLimitPet() const { return getLimitPetByLevel(QX_RoleData::getInstance()->getLevel()); }

// Counts against the level's limit, not against the six slots: at level 12 with three pets placed
// the answer is 4 - 3 = 1.
int QX_TeamData::getEmptyCount() const {
    int held = 0;
    for (const TeamDataStruct& slot : slots_)
        if (slot.pet) ++held;
    return getLimitPet() - held;
}

// Index 3 gives level 10; an index outside 0..5 gives 99.
int QX_TeamData::getLimitLevelByIndex(int index) {
    static const int kLevels[] = {1, 2, 5, 10, 20, 30};
    return indexValid(index) ? kLevels[index] : 99;
}

// Returns the chosen pet's id and may set curIndex_ on the way, which is why it is not const. With
// pets at indexes 2 and 4 and curIndex_ at -1, first becomes 2, curIndex_ becomes 2 and the pet at
// 2 is returned. If that slot is emptied later, the first placed pet is returned after a log line,
// but curIndex_ stays 2. With no pet at all the result is ~0ULL, so callers must not take it for a
// real id.
unsigned long long QX_TeamData::getSelectPetID() {
    int first = -1;
    for (int i = 0; i < kSlots && first < 0; ++i)
        if (slots_[i].pet) first = i;
    if (curIndex_ == -1) curIndex_ = first;
    if (indexValid(curIndex_) && slots_[curIndex_].pet) return slots_[curIndex_].pet->getPetID();
    QX_LOG("choose no exist pet index:%d", curIndex_);
    return first >= 0 ? slots_[first].pet->getPetID() : ~0ULL;
}

// Not a silent query: an empty formation also puts a message on the screen, so call it only where
// the player should see that.
bool QX_TeamData::isTeamNone() const {
    for (const TeamDataStruct& slot : slots_)
        if (slot.pet) return false;
    msg()->showMessage("不能战斗", "没有安排队伍", "确定");
    return true;
}

// A type without a pet template counts as found. IsUnLockDestiny relies on this: a need that names
// no known pet does not block the destiny.
bool QX_TeamData::IsFindInTeam(unsigned short typeId) const {
    if (!QX_PetMgr::getInstance()->hasPetTemplate(typeId)) return true;
    for (const TeamDataStruct& slot : slots_)
        if (slot.pet && slot.pet->getPetTypeID() == typeId) return true;
    return false;
}

bool QX_TeamData::IsFindInLiTeam(unsigned short typeId, bool) const {
    return !QX_PetMgr::getInstance()->hasPetTemplate(typeId);
}

// As in IsFindInTeam, an id without a template counts as found, and this test comes before the
// slot check, so it holds for an invalid slot too.
bool QX_TeamData::IsFindInItem(unsigned short itemId, int slot) const {
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(itemId) == nullptr) return true;
    if (!indexValid(slot)) return false;
    for (int pos = 1; pos <= 6; ++pos) {
        const QX_ItemData* item = slots_[slot].items[pos].get();
        if (item && item->getItemID() == itemId) return true;
    }
    return false;
}

// All four needs must be met. Destiny type 1 reads them as pet types and searches the whole
// formation; any other type reads them as item ids and searches only the given slot. Needs are cut
// to 16 bits to match the id type of both searches.
int QX_TeamData::IsUnLockDestiny(QX_DestinyData* destiny, int slot) const {
    if (destiny == nullptr || !indexValid(slot)) return 0;
    const int needs[] = {destiny->getDestinyNeed1(), destiny->getDestinyNeed2(), destiny->getDestinyNeed3(),
                         destiny->getDestinyNeed4()};
    for (int need : needs) {
        unsigned short id = static_cast<unsigned short>(need);
        bool met = destiny->getDestinyType() == 1 ? IsFindInTeam(id) : IsFindInItem(id, slot);
        if (!met) return 0;
    }
    return 1;
}

bool QX_TeamData::checkSuitActivate(QX_ItemData* item, int slot) const {
    if (item == nullptr || !indexValid(slot)) return false;
    return checkSuitActivate(item, slots_[slot]);
}

// Tells whether the parts of the item's suit worn in this slot are enough to activate an option.
// The item only names the suit: it adds to the count only if it is itself worn here. An item
// without a template, with suit id 0 or with an unknown suit gives false.
bool QX_TeamData::checkSuitActivate(QX_ItemData* item, const TeamDataStruct& slot) {
    if (item == nullptr) return false;
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(item->getItemID());
    if (tmpl == nullptr || tmpl->getSuitID() == 0) return false;
    QX_SuitTemplate* suit = QX_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(tmpl->getSuitID());
    if (suit == nullptr) return false;
    int parts = 0;
    for (int pos = 1; pos <= TeamDataStruct::kPositions; ++pos) {
        const QX_ItemData* worn = slot.items[pos].get();
        if (worn && worn->isSuitPart(tmpl->getSuitID())) ++parts;
    }
    // The suit template fills a list of options, but only its yes or no is needed, so the list is
    // dropped on return.
    kite::RefPtr<kite::ObjectArray> options = kite::ObjectArray::create();
    return suit->getActivateOptionsByPartCount(options.get(), parts);
}

// Returns the bonus of the last row whose power is not above the given one, so rows must stand in
// ascending order of power. With rows 100 -> 5 and 200 -> 8, a power of 150 takes 5 from the first
// row and stops at the second; 200 gives 8, and 99 gives 0.
int QX_TeamData::getFightPowerToAddByFightPower(int power) const {
    int add = 0;
    for (kite::Object* o : bonusRows_->items()) {
        QX_FightDataCover* row = static_cast<QX_FightDataCover*>(o);
        if (row->getFightPower() > power) break;
        add = row->getAddPower();
    }
    return add;
}

// ---- Changes

bool QX_TeamData::canEquipTreasure(int, int, unsigned long long itemUid) const {
    if (QX_ItemMgr::getInstance()->getEquipByUID(itemUid)) return true;
    QX_LOG("no exist treasure. itemUID:%llu", itemUid);
    return false;
}

// Takes a slot index 0..5, unlike petUpByPetID. The position comes from the item itself, so an
// item replaces whatever was worn at that position.
bool QX_TeamData::equipUpByItemUID(int slot, unsigned long long itemUid) {
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(itemUid);
    if (item == nullptr || !indexValid(slot)) {
        QX_LOG("equipUpByItemUID failed. petPos:%d itemUID:%llu", slot, itemUid);
        return false;
    }
    int pos = item->getItemPos();
    // Positions 1..3 are stored directly; from 4 on canEquipTreasure must agree first.
    if (pos >= 1 && pos <= 3) {
        slots_[slot].items[pos] = item;
        return true;
    }
    if (pos >= 4 && pos <= TeamDataStruct::kPositions) {
        if (!canEquipTreasure(slot, pos, itemUid)) return false;
        if (pos <= 6) slots_[slot].items[pos] = item;
        return true;
    }
    QX_LOG("item equip position unkown, itemPos:%d petPos:%d", pos, slot);
    return false;
}

// The item manager must still know the item when this is called, because the position to empty is
// read from it.
bool QX_TeamData::equipDownByItemUID(int slot, unsigned long long itemUid) {
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(itemUid);
    if (item == nullptr || !indexValid(slot)) {
        QX_LOG("equipUpByItemUID failed. petPos:%d itemUID:%llu", slot, itemUid);
        return false;
    }
    int pos = item->getItemPos();
    if (pos >= 1 && pos <= 6) {
        slots_[slot].items[pos] = nullptr;
        return true;
    }
    QX_LOG("item equip position unkown, itemPos:%d petPos:%d", pos, slot);
    return false;
}

// Puts a pet into wire slot 1..6, replacing the one there. The slot's items stay where they are
// and pass to the new pet.
bool QX_TeamData::petUpByPetID(int slot, unsigned long long petUid) {
    if (!wireSlotValid(slot)) {
        QX_LOG("petUpByPetID: no slot %d", slot);
        return false;
    }
    TeamDataStruct& s = slots_[slot - 1];
    // The pet that leaves gets its attack and maximum HP recalculated from template, level and
    // quality alone. This must happen before s.pet is overwritten, while the old pet is still at
    // hand.
    if (QX_PetData* old = s.pet.get()) {
        QX_PetMgr* mgr = QX_PetMgr::getInstance();
        if (mgr->hasPetTemplate(old->getPetTypeID())) {
            QX_PetTemplate* tmpl = mgr->getPetTemplateByID(old->getPetTypeID());
            old->setPetAttack(QX_PetMgr::calPetAttack(tmpl->getPetAttack(), old->getPetLevel(), old->getPetQuallity()));
            old->setPetHpMax(QX_PetMgr::calPetHP(tmpl->getPetHpMax(), old->getPetLevel(), old->getPetQuallity()));
        }
    }
    s.pet = QX_PetMgr::getInstance()->getPetDataByUID(petUid);
    // The items carry their wearer's id too, so it has to follow the change of pet.
    for (int pos = 1; pos <= 6; ++pos)
        if (s.items[pos]) s.items[pos]->setItemPetID(petUid);
    return true;
}

// Swaps whole slots, so each pet keeps its items and no wearer id needs changing. An empty slot
// may take part, which simply moves the pet.
bool QX_TeamData::exchangePetPos(int slotA, int slotB) {
    if (!wireSlotValid(slotA) || !wireSlotValid(slotB)) {
        QX_LOG("exchangePetPos: no slots %d and %d", slotA, slotB);
        return false;
    }
    std::swap(slots_[slotA - 1], slots_[slotB - 1]);
    return true;
}

// ---- Replies

void QX_TeamData::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id moves the buffer on to the first field of the reply, where the recv methods
    // start.
    if (!b->readReplyId(id)) return;
    // The ids here and the list given to replies_ in the header belong together: a new reply needs
    // an entry in both.
    switch (id) {
        case 10412: recvpet_pos_list(b); break;
        case 10408: recvpet_standup(b); break;
        case 10410: recvpet_move_pos(b); break;
        case 10420: recvpet_view_other(b); break;
        case 10440: recvpet_fight_power(b); break;
        case 10443: recvpet_view_other_dtl(b); break;
        default: break;
    }
}

void QX_TeamData::recvpet_pos_list(QX_MsgBuffer* b) {
    // The list replaces the whole formation, so slots it does not mention end up empty.
    for (TeamDataStruct& slot : slots_) slot.clear();
    unsigned short n = 0;
    if (!b->readU16(&n)) QX_LOG("recvpet_pos_list: no count");
    for (unsigned int i = 0; i < n; ++i) {
        unsigned long long petUid = 0;
        unsigned char slot = 0;
        unsigned short m = 0;
        if (!b->readU64(&petUid) || !b->readU8(&slot)) {
            QX_LOG("recvpet_pos_list: entry %u is cut", i);
            return;
        }
        bool valid = wireSlotValid(slot);
        if (valid)
            slots_[slot - 1].pet = QX_PetMgr::getInstance()->getPetDataByUID(petUid);
        else
            QX_LOG("recvpet_pos_list: slot %d of pet %llu is skipped", slot, petUid);
        // The items of a skipped slot are still read below, to keep the next entry aligned.
        if (!b->readU16(&m)) {
            QX_LOG("recvpet_pos_list: the item count of entry %u is cut", i);
            return;
        }
        for (unsigned int k = 0; k < m; ++k) {
            unsigned long long itemUid = 0;
            if (!b->readU64(&itemUid)) break;
            // equipUpByItemUID takes an index, hence the minus 1; an item the item manager does
            // not know is logged and left out.
            if (valid) equipUpByItemUID(slot - 1, itemUid);
        }
    }
    QX_PetMgr::getInstance()->sortPetDataArray();
}

void QX_TeamData::recvpet_standup(QX_MsgBuffer* b) {
    msg()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    if (result == 1) {
        unsigned char slot = 0;
        unsigned long long petUid = 0;
        if (!b->readU8(&slot) || !b->readU64(&petUid)) return;
        if (!wireSlotValid(slot)) {
            QX_LOG("recvpet_standup: slot %d is skipped", slot);
            return;
        }
        petUpByPetID(slot, petUid);
        QX_PetMgr::getInstance()->sortPetDataArray();
        return;
    }
    QX_LOG("SC_GER_STANDUP errorcode:%d", result);
    static const char* const kToasts[] = {"请求数据错误", "该精灵不存在", "不能上阵相同精灵", "经验卡牌不能上阵",
                                          "守护精灵中已有相同精灵"};
    // Results 2..6 have a text, so result 4 shows kToasts[2]. Other failures are only logged.
    if (result >= 2 && result <= 6) msg()->showMessage(kToasts[result - 2]);
}

void QX_TeamData::recvpet_move_pos(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result)) return;
    if (result != 1) {
        QX_LOG("SC_GER_MOVE_POS errorcode:%d", result);
        return;
    }
    unsigned char a = 0, c = 0;
    if (!b->readU8(&a) || !b->readU8(&c)) return;
    // The slots come from the reply, not from the request that was sent, so the formation follows
    // what the server confirms.
    if (!exchangePetPos(a, c)) return;
    QX_PetMgr::getInstance()->sortPetDataArray();
}

// Stores the pushed fight power in the pets themselves, where getFightPower adds it up. A value
// for an empty slot is dropped.
void QX_TeamData::recvpet_fight_power(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) return;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned char slot = 0;
        unsigned long long power = 0;
        if (!b->readU8(&slot) || !b->readU64(&power)) return;
        if (!wireSlotValid(slot)) {
            QX_LOG("recvpet_fight_power: slot %d is skipped", slot);
            // Both fields of the entry are already read, so the loop can go on with the next one.
            continue;
        }
        if (QX_PetData* pet = slots_[slot - 1].pet.get()) pet->setPetFightPower(power);
    }
}

// The caller owns the returned record and must release it once the scene has been asked for.
QX_DataTeamCompare* QX_TeamData::readTeamCompare(QX_MsgBuffer* b) {
    QX_DataTeamCompare* record = new QX_DataTeamCompare();
    record->read(b);
    return record;
}

void QX_TeamData::recvpet_view_other(QX_MsgBuffer* b) {
    msg()->removeALLMessage();
    QX_DataTeamCompare* record = readTeamCompare(b);
    kite::Director* director = kite::Director::getInstance();
    kite::Scene* scene = comparisonScene(record);
    // A scene is pushed only on top of a running one.
    if (director->runningScene() && scene) director->pushScene(scene);
    else QX_LOG("recvpet_view_other: no scene to show the team on");
    // Drops this method's own reference, so a scene that goes on using the record must hold a
    // reference of its own.
    record->release();
}

void QX_TeamData::recvpet_view_other_dtl(QX_MsgBuffer*) { msg()->removeALLMessage(); }

void QX_TeamData::recvteam_view_other(QX_MsgBuffer* b) {
    msg()->removeALLMessage();
    QX_DataTeamCompare* record = readTeamCompare(b);
    kite::Director* director = kite::Director::getInstance();
    // Unlike recvpet_view_other, this path uses the older hook with kind 1 and logs nothing when
    // no scene can be shown.
    kite::Scene* scene = oldComparisonScene(record, 1);
    if (director->runningScene() && scene) director->pushScene(scene);
    record->release();
}

void QX_TeamData::recvteam_view_other_dtl(QX_MsgBuffer*) { msg()->removeALLMessage(); }

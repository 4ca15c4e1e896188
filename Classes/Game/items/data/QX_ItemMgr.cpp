/*
 * Owns the player's items and the static item tables. The all-items list is the source: replies
 * are sent by id to a handler, which finds records by uid and changes them, then usually calls
 * sortQX_ItemDataArray(), which puts the list in order and has updateSubArray() file the same
 * records into the group lists. Stamps made of revisions tell whether the order, the groups and
 * the uid index still stand, so unneeded work is left out. The senders only write requests; owned
 * records change when the replies arrive.
 */
#include "QX_ItemMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "DailyRewardValue.h"
#include "DescriptionCommonUnit.h"
#include "QX_DEHelpers.h"
#include "QX_DescriptionCommonTable.h"
#include "QX_ExpCardData.h"
#include "QX_GameInfo.h"
#include "QX_ItemData.h"
#include "QX_ItemQualityCostTemplete.h"
#include "QX_ItemTemplate.h"
#include "QX_Log.h"
#include "QX_MailReward.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_SortArray.h"
#include "QX_TeamData.h"
#include "QX_UseItemRule.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "RewardTemplete.h"
#include "SocketResponse.h"
#include "kite/base/Utf8.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"

namespace {

QX_Message* messages() { return QX_Message::sharedQX_Message(); }

// The cast is unchecked, so this may only be used on lists that hold QX_ItemData records.
QX_ItemData* itemAt(kite::ObjectArray* list, unsigned int i) { return static_cast<QX_ItemData*>(list->objectAtIndex(i)); }

kite::RefPtr<kite::ObjectArray> newList() { return kite::RefPtr<kite::ObjectArray>(kite::ObjectArray::create()); }

// The elements named `name` under the table's root element, in order.
kite::RefPtr<kite::ObjectArray> rootChildren(QX_XmlFile* file, const char* name) {
    kite::RefPtr<kite::ObjectArray> out = newList();
    kite::ObjectArray* top = file ? file->getChilden() : nullptr;
    for (unsigned int i = 0; top && i < top->count(); ++i) {
        auto* root = dynamic_cast<QX_XmlNode*>(top->objectAtIndex(i));
        // Top-level nodes that are not elements are passed over, so the root is found even when
        // something stands before it.
        if (root == nullptr || !root->isElement()) continue;
        kite::ObjectArray* children = root->getChilden();
        for (unsigned int j = 0; children && j < children->count(); ++j) {
            auto* child = dynamic_cast<QX_XmlNode*>(children->objectAtIndex(j));
            if (child && child->isElement() && std::strcmp(child->getName()->cString(), name) == 0)
                out->addObject(child);
        }
        break;  // the root element only
    }
    return out;
}

// The first top-level element named `name`, or null.
QX_XmlNode* firstElement(QX_XmlFile* file, const char* name) {
    kite::ObjectArray* top = file ? file->getChilden() : nullptr;
    for (unsigned int i = 0; top && i < top->count(); ++i) {
        auto* node = dynamic_cast<QX_XmlNode*>(top->objectAtIndex(i));
        if (node && node->isElement() && std::strcmp(node->getName()->cString(), name) == 0) return node;
    }
    return nullptr;
}

long long numberOf(QX_XmlNode* node, const char* name) {
    // An attribute text without a leading number reads as 0, so callers that must tell "absent"
    // from 0 check the text first, as readUseRules() does for the id.
    return std::strtoll(node->queryAttributeByName(name)->cString(), nullptr, 10);
}

// The level an enhance step gained: never a wrap below the level before.
unsigned short gained(unsigned short level, unsigned short before) {
    // From level 5 to 8 gives 3. From 5 to 4 gives 0, where the bare 16-bit difference would be
    // 65535.
    return level > before ? static_cast<unsigned short>(level - before) : 0;
}

bool isTreasureType(unsigned char type) { return type >= 33 && type <= 36; }

// The index of a type among the equipment types 1, 2, 3, 33, 34, 35, 36; -1 for another.
int equipTypeIndex(unsigned char type) {
    if (type >= 1 && type <= 3) return type - 1;
    // Type 33 gives 3 and type 36 gives 6, following the places 0 to 2 of types 1 to 3.
    if (isTreasureType(type)) return type - 33 + 3;
    return -1;
}

// Where the regrouping files a record: the lists it joins (by their index in
// QX_ItemMgr::groups(): 0 equipment, 1 other items, 2 equipment pieces, 3 pet
// pieces, 4 formulas, 5 type 18, 6 debris, 7 exp cards, 8 to 14 the equipment
// types), the other items at the front for boxes and potions (24, 38).
struct Place {
    int first = -1, second = -1;
    bool front = false;
    bool known = true;
};

// Both updateSubArray(), which fills the groups, and takeOutOfGroups(), which removes from them,
// ask this function. They must agree: a rule placed in only one of them would make the removal
// look for records in groups that do not hold them.
Place placeOf(unsigned char type, unsigned short id) {
    Place p;
    const int equipIndex = equipTypeIndex(type);
    if (equipIndex >= 0) {
        p.first = 0;
        // Eight lists stand ahead of the equipment types in groups(); a list added among them
        // moves this offset.
        p.second = 8 + equipIndex;
    } else if (type >= 11 && type <= 16) {
        p.first = 6;
    } else if (type == 18) {
        p.first = 5;
    } else if (type == 19) {
        // Ids from the first universal pet piece to the third universal equipment piece are of a
        // known type but join no group. They are counted straight from the all-items list by
        // getUniversalPieceCount().
        if (id < QX_ItemMgr::kFirstUniversalPetPiece || id > QX_ItemMgr::kFirstUniversalEquipPiece + 2) p.first = 1;
    } else if (type == 20) {
        p.first = 3;
    } else if (type >= 21 && type <= 23) {
        p.first = 2;
    } else if (type == 24 || type == 38) {
        p.first = 1;
        p.front = true;
    } else if (type == 37) {
        p.first = 4;
    } else if (type == 39) {
        p.first = 7;
        // An experience card is filed twice: in its own list and among the other items.
        p.second = 1;
    } else {
        p.known = false;
    }
    return p;
}

// The uids a delete list names, each with how often: open addressing over a
// table twice the list's size, no allocation per uid.
class NamedUids {
public:
    explicit NamedUids(size_t names) {
        // The capacity is a power of two, so the mask can stand in for a division, and at least
        // twice the names, so a free slot is always left and probing ends. For 20 names it grows
        // 16, 32, 64.
        size_t capacity = 16;
        while (capacity < 2 * names) capacity <<= 1;
        slots_.resize(capacity);
        mask_ = capacity - 1;
    }
    void name(unsigned long long uid) {
        Slot& s = slotOf(uid);
        if (!s.used) {
            s.used = true;
            s.uid = uid;
            // A uid named again only raises its count, so the order lists each uid once.
            order_.push_back(uid);
        }
        ++s.left;
    }
    // One naming of the uid taken; false when none is left.
    bool take(unsigned long long uid) {
        Slot& s = slotOf(uid);
        // A free slot means the uid was not named at all. A used slot with nothing left means all
        // its namings are spent, so further records with that uid stay in the list.
        if (!s.used || s.left == 0) return false;
        --s.left;
        return true;
    }
    bool empty() const { return order_.empty(); }
    // The uids in the order first named.
    const std::vector<unsigned long long>& order() const { return order_; }
    unsigned int left(unsigned long long uid) { return slotOf(uid).left; }

private:
    struct Slot {
        unsigned long long uid = 0;
        unsigned int left = 0;
        bool used = false;
    };
    Slot& slotOf(unsigned long long uid) {
        // Probing goes slot by slot, wrapping at the mask, and ends at the uid's own slot or at
        // the first free one, which name() then claims.
        size_t i = static_cast<size_t>((uid * 0x9E3779B97F4A7C15ULL) >> 20) & mask_;
        while (slots_[i].used && slots_[i].uid != uid) i = (i + 1) & mask_;
        return slots_[i];
    }
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    std::vector<unsigned long long> order_;
};

float ratioOf(const char* table, unsigned short key) {
    DescriptionCommonUnit* row = QX_DescriptionCommonTable::getInstance()->getDesCommon(table, key);
    // The table holds percent: 150 gives 1.5. A missing row gives 0, which makes the whole enhance
    // price 0.
    return row ? static_cast<float>(DescriptionCommonUnit::parseInt(row->valueOf("EnhanceCostRatio"))) / 100.0f : 0.0f;
}

}  // namespace

// ---- Construction

QX_ItemMgr::QX_ItemMgr()
    : items_(newList()),
      equipment_(newList()),
      others_(newList()),
      equipPieces_(newList()),
      petPieces_(newList()),
      formulas_(newList()),
      type18_(newList()),
      debris_(newList()),
      expCards_(newList()),
      qualityCosts_(newList()),
      useRules_(newList()),
      expCardTable_(newList()),
      dailyRewards_(newList()),
      loginRewards_(newList()),
      titleRewards_(newList()) {
    // The lists must exist before the tables are read, since the readers below append to them or
    // clear them.
    for (auto& list : equipByType_) list = newList();
    if (!initItemTemplete()) QX_LOG("init QX_ItemTemplate failed.");
    if (!initQualityCost()) QX_LOG("init item qualityCost failed.");
    // This reader and the next report no failure: without a usable table the rule and card lists
    // simply stay empty.
    readUseRules();
    initExpCard();
    if (!initTitleRewardTemplete()) QX_LOG("initTitleRewardTemplete failed.");
    // Started last, so that the lists and templates are in place before a reply is handled.
    replies_.start();
}

// Records can outlive the manager. The new generation makes their next getTemplate() look again
// instead of answering from the template they cached.
QX_ItemMgr::~QX_ItemMgr() { ++templateGeneration_; }

bool QX_ItemMgr::initItemTemplete() {
    QX_XmlFile* file = QX_XmlFile::create(kItemFile);
    if (file == nullptr) return false;
    kite::RefPtr<kite::ObjectArray> nodes = rootChildren(file, "Item");
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        auto tmpl = kite::RefPtr<QX_ItemTemplate>::adopt(new QX_ItemTemplate());
        // An element that cannot be read is skipped and the rest still load; the result is false
        // only when the file cannot be opened.
        if (!tmpl->init(static_cast<QX_XmlNode*>(nodes->objectAtIndex(i)))) {
            QX_LOG("Error:empty item in templete.");
            continue;
        }
        if (!templates_.emplace(tmpl->getItemID(), tmpl).second)
            QX_LOG("QX_ItemMgr: item %u is listed again; the first stays", static_cast<unsigned int>(tmpl->getItemID()));
    }
    // Records that cached a template, or the lack of one, under the old generation look it up
    // again.
    ++templateGeneration_;
    return true;
}

bool QX_ItemMgr::initQualityCost() {
    QX_XmlFile* file = QX_XmlFile::create(kItemRankFile);
    if (file == nullptr) return false;
    kite::RefPtr<kite::ObjectArray> nodes = rootChildren(file, "rank");
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        auto row = kite::RefPtr<QX_ItemQualityCostTemplete>::adopt(new QX_ItemQualityCostTemplete());
        if (row->init(static_cast<QX_XmlNode*>(nodes->objectAtIndex(i))))
            qualityCosts_->addObject(row.get());
        else
            QX_LOG("QX_ItemMgr: a refine cost without attributes is skipped");
    }
    return true;
}

// Runs at construction and again at each reset. Rules go through setUseItemLastTimes(), so a rule
// already held gets the table's count back instead of being listed twice, and a held rule that the
// table does not name keeps its count.
void QX_ItemMgr::readUseRules() {
    QX_XmlNode* data = firstElement(QX_XmlFile::create(kItemPointFile), "data");
    kite::RefPtr<kite::ObjectArray> nodes = newList();
    if (data == nullptr || !data->queryNodesByName("time|times", nodes.get())) return;
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        auto* node = static_cast<QX_XmlNode*>(nodes->objectAtIndex(i));
        // Without this check the missing id would read as 0 and make a rule for item 0.
        if (node->queryAttributeByName("id")->length() == 0) {
            QX_LOG("QX_ItemMgr: a daily use rule without an id is skipped");
            continue;
        }
        const unsigned short tid = static_cast<unsigned short>(numberOf(node, "id"));
        long long times = numberOf(node, "times");
        // A table value of 300 becomes 255 and -1 becomes 0, the range that the one-byte count of
        // the use information reply can also carry.
        if (times < 0 || times > 255) {
            QX_LOG("QX_ItemMgr: the daily uses %lld of item %u are held to 0..255", times, static_cast<unsigned int>(tid));
            times = times < 0 ? 0 : 255;
        }
        auto rule = kite::RefPtr<QX_UseItemRule>::adopt(
            new QX_UseItemRule(tid, static_cast<unsigned char>(numberOf(node, "type")), static_cast<int>(times)));
        setUseItemLastTimes(rule.get());
    }
}

void QX_ItemMgr::initExpCard() {
    // Emptied first, so a second call replaces the table instead of listing each card twice.
    expCardTable_->removeAllObjects();
    QX_XmlNode* data = firstElement(QX_XmlFile::create(kItemPointFile), "data");
    kite::RefPtr<kite::ObjectArray> nodes = newList();
    if (data == nullptr || !data->queryNodesByName("exps|exp", nodes.get())) return;
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        auto card = kite::RefPtr<QX_ExpCardData>::adopt(new QX_ExpCardData());
        if (card->init(static_cast<QX_XmlNode*>(nodes->objectAtIndex(i)))) expCardTable_->addObject(card.get());
    }
}

// A reward element that cannot be read is logged and left out. Only a file that cannot be opened
// makes the answer false.
bool QX_ItemMgr::initTitleRewardTemplete() {
    QX_XmlFile* file = QX_XmlFile::create(kTitleRewardFile);
    if (file == nullptr) return false;
    kite::RefPtr<kite::ObjectArray> nodes = rootChildren(file, "reward");
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        auto reward = kite::RefPtr<RewardTemplete>::adopt(new RewardTemplete());
        if (reward->init(static_cast<QX_XmlNode*>(nodes->objectAtIndex(i))))
            titleRewards_->addObject(reward.get());
        else
            QX_LOG("Error:empty reward in title templete.");
    }
    return true;
}

// ---- Senders

bool QX_ItemMgr::send_role_login_reward() {
    // Called for its effect: the constructor registers the replies, so the manager has to exist
    // before the answer comes. The other senders do the same.
    getInstance();
    return QX_Request::send(kLoginReward);
}

bool QX_ItemMgr::senditem_bag() {
    getInstance();
    return QX_Request::send(kItemBag);
}

bool QX_ItemMgr::senditem_equip() {
    getInstance();
    return QX_Request::send(kItemEquip);
}

bool QX_ItemMgr::senditem_sell() {
    kite::ObjectArray* items = getInstance()->items_.get();
    std::vector<unsigned long long> marked;
    for (unsigned int i = 0; i < items->count(); ++i)
        if (itemAt(items, i)->getReadyForSell()) marked.push_back(itemAt(items, i)->getItemUID());
    // With nothing marked no request is sent; the player is told that no item was chosen, and the
    // caller gets false.
    if (marked.empty()) {
        messages()->removeALLMessage();
        messages()->showMessage("未选择出售道具.");
        return false;
    }
    if (marked.size() > 0xFFFF) marked.resize(0xFFFF);  // the count is 16 bits (and no frame holds more)
    return QX_Request::send(kItemSell, [&](QX_MsgBuffer& b) {
        b.writeU16(static_cast<unsigned short>(marked.size()));
        for (unsigned long long uid : marked) b.WriteUINT64(uid);
    });
}

bool QX_ItemMgr::senditem_down_equip(unsigned long long petUid, unsigned char position) {
    getInstance();
    return QX_Request::send(kDownEquip, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(petUid);
        b.writeU8(position);
    });
}

bool QX_ItemMgr::senditem_up_equip(unsigned long long petUid, unsigned char position, unsigned long long itemUid,
                                   unsigned long long itemWearer) {
    getInstance();
    const bool sent = QX_Request::send(kUpEquip, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(petUid);
        b.writeU8(position);
        b.WriteUINT64(itemUid);
        b.WriteUINT64(itemWearer);
    });
    // recvitem_up_equip() begins with removeALLMessage(), which ends this message when the reply
    // arrives.
    messages()->showMessage("", 15.0f);
    return sent;
}

bool QX_ItemMgr::senditem_use(unsigned long long uid, unsigned char count) {
    getInstance();
    return QX_Request::send(kItemUse, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(uid);
        b.writeU8(count);
    });
}

bool QX_ItemMgr::senditem_reinforce(unsigned long long itemUid, unsigned long long wearer) {
    getInstance();
    return QX_Request::send(kReinforce, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(itemUid);
        b.WriteUINT64(wearer);
    });
}

bool QX_ItemMgr::senditem_max_reinforce(unsigned long long itemUid, unsigned long long wearer) {
    getInstance();
    return QX_Request::send(kMaxReinforce, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(itemUid);
        b.WriteUINT64(wearer);
    });
}

bool QX_ItemMgr::senditem_up_rank(unsigned long long main, unsigned long long material, unsigned long long mainWearer,
                                  unsigned long long materialWearer) {
    getInstance();
    return QX_Request::send(kUpRank, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(main);
        b.WriteUINT64(material);
        b.WriteUINT64(mainWearer);
        b.WriteUINT64(materialWearer);
    });
}

bool QX_ItemMgr::senditem_compound(unsigned short pieceItemId) {
    getInstance();
    return QX_Request::send(kCompound, [&](QX_MsgBuffer& b) { b.writeU16(pieceItemId); });
}

bool QX_ItemMgr::senditem_eat_treasure(unsigned long long treasureUid,
                                       const std::vector<unsigned long long>& materials) {
    QX_ItemMgr* self = getInstance();
    QX_ItemData* treasure = nullptr;
    // Searches the equipment group, not all items, and checks the type as well: a uid that is not
    // an owned treasure sends nothing and leaves the remembered materials as they were.
    for (unsigned int i = 0; i < self->equipment_->count() && treasure == nullptr; ++i) {
        QX_ItemData* item = itemAt(self->equipment_.get(), i);
        if (item->getItemUID() == treasureUid && isTreasureType(item->getItemType())) treasure = item;
    }
    if (treasure == nullptr) {
        QX_LOG("QX_ItemMgr: no treasure %llu to refine", treasureUid);
        return false;
    }
    // The 16-bit count limits the list. The same n cuts the remembered uids and the sent ones, so
    // the reply later spends just what was asked for.
    const size_t n = materials.size() > 0xFFFF ? 0xFFFF : materials.size();
    // Remembered because the reply names only the treasure; recvitem_eat_treasure() takes these
    // uids to know which records were used up. One set is held at a time, that of the latest
    // request.
    self->eatMaterials_.assign(materials.begin(), materials.begin() + static_cast<long>(n));
    const unsigned long long wearer = treasure->getItemPetID();
    return QX_Request::send(kEatTreasure, [&](QX_MsgBuffer& b) {
        b.WriteUINT64(treasureUid);
        b.WriteUINT64(wearer);
        b.writeU16(static_cast<unsigned short>(n));
        for (size_t i = 0; i < n; ++i) b.WriteUINT64(materials[i]);
    });
}

bool QX_ItemMgr::senditem_use_info() {
    getInstance();
    return QX_Request::send(kItemUseInfo);
}

bool QX_ItemMgr::senddaily_get_list() {
    getInstance();
    return QX_Request::send(kDailyList);
}

bool QX_ItemMgr::senddaily_draw(unsigned char kind) {
    getInstance();
    return QX_Request::send(kDailyDraw, [&](QX_MsgBuffer& b) { b.writeU8(kind); });
}

// ---- Replies

void QX_ItemMgr::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // The id is read off first, so each handler starts at the reply's own first field.
    if (!b->readReplyId(id)) {
        QX_LOG("QX_ItemMgr::onMsgRecv: a reply without a message id");
        return;
    }
    switch (id) {
        case 10602: recvitem_bag(b); break;
        case 10605: recvitem_equip(b); break;
        case 10613: recvitem_new(b); break;
        case 10614: recvitem_update_num(b); break;
        case 10612: recvitem_up_equip(b); break;
        case 10610: recvitem_down_equip(b); break;
        case 10608: recvitem_sell(b); break;
        case 10618: recvitem_use(b); break;
        case 11002: recvdaily_get_list(b); break;
        case 11006: recvdaily_draw(b); break;
        case 10619: recvitem_delete(b); break;
        case 10621: recvitem_reinforce(b); break;
        case 10623: recvitem_max_reinforce(b); break;
        case 10624: recvitem_update_rank(b); break;
        case 10626: recvitem_up_rank(b); break;
        case 10632: recvitem_compound(b); break;
        case 10634: recvitem_eat_treasure(b); break;
        case 10140: recvrole_login_reward(b); break;
        case 10638: recvitem_use_info(b); break;
        case 10627: recvitem_more(b); break;
        default: QX_LOG("QX_ItemMgr::onMsgRecv: %u is not an item reply", static_cast<unsigned int>(id)); break;
    }
}

void QX_ItemMgr::addBagRecord(QX_ItemData* record, std::unordered_set<unsigned long long>& held) {
    // `held` starts with the uids of the list and grows with each new record, so a uid repeated
    // inside one reply is caught as well. For a repeated uid only the number counts; the
    // newcomer's level, rank and other values are dropped.
    if (held.insert(record->getItemUID()).second) {
        items_->addObject(record);
        return;
    }
    QX_ItemData* stack = findItem(record->getItemUID());
    QX_LOG("QX_ItemMgr: uid %llu is held already; its number grows by %u", record->getItemUID(),
           static_cast<unsigned int>(record->getItemNumber()));
    // Added in 32 bits and held at the limit: 60000 + 10000 gives 65535, where the 16-bit number
    // would wrap to 4464.
    const unsigned int sum = static_cast<unsigned int>(stack->getItemNumber()) + record->getItemNumber();
    stack->setItemNumber(static_cast<unsigned short>(sum > 0xFFFF ? 0xFFFF : sum));
}

unsigned int QX_ItemMgr::readBagRecords(QX_MsgBuffer* b, const char* what) {
    unsigned short n = 0;
    if (!b->readU16(&n)) return 0;  // no count: no records
    // Gathered once per reply. Each added record changes the stamp findItem() relies on, so asking
    // it for every record would mean a linear search each time.
    std::unordered_set<unsigned long long> held;
    held.reserve(items_->count() + n);
    for (unsigned int i = 0; i < items_->count(); ++i) held.insert(itemAt(items_.get(), i)->getItemUID());
    for (unsigned int i = 0; i < n; ++i) {
        auto record = kite::RefPtr<QX_ItemData>::adopt(new QX_ItemData());
        // A record cut short ends the reading; the whole records before it have been added and
        // stay.
        if (!record->read(b)) {
            QX_LOG("QX_ItemMgr: %s ends after %u of %u records", what, i, static_cast<unsigned int>(n));
            break;
        }
        addBagRecord(record.get(), held);
    }
    // This is the count the reply announced, not how many records were read; recvitem_more()
    // compares it with 0.
    return n;
}

void QX_ItemMgr::recvitem_bag(QX_MsgBuffer* b) {
    // Everything goes, the records that came with the equipment reply included, so the equipment
    // has to be received after the bag.
    items_->removeAllObjects();
    readBagRecords(b, "the bag (10602)");
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_new(QX_MsgBuffer* b) {
    readBagRecords(b, "the new items (10613)");
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_more(QX_MsgBuffer* b) {
    // Replies with records only append them, which leaves those records out of the groups for the
    // time being. The reply with count 0, or without a count, closes the run and sorts and
    // regroups once for all of them.
    if (readBagRecords(b, "more items (10627)") == 0) sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_equip(QX_MsgBuffer* b) {
    unsigned short n = 0;
    b->readU16(&n);
    for (unsigned int i = 0; i < n; ++i) {
        auto record = kite::RefPtr<QX_ItemData>::adopt(new QX_ItemData());
        if (!record->readEquip(b)) {
            QX_LOG("QX_ItemMgr: the equipment (10605) ends after %u of %u records", i, static_cast<unsigned int>(n));
            break;
        }
        // A held record is updated in place, so pointers to it stay good. Its item number is left
        // alone, since the equipment record carries none.
        QX_ItemData* held = findItem(record->getItemUID());
        if (held == nullptr) {
            items_->addObject(record.get());
            continue;
        }
        QX_LOG("QX_ItemMgr: uid %llu is held already; the equipment record updates it", record->getItemUID());
        held->setItemID(record->getItemID());
        held->setItemLevel(record->getItemLevel());
        held->setItemRank(record->getItemRank());
        held->setItemPetID(record->getItemPetID());
        held->setItemPos(record->getItemPos());
        held->setItemRankOverTim(record->getItemRankOverTim());
        held->setExp(record->getExp());
    }
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_update_num(QX_MsgBuffer* b) {
    unsigned short n = 0;
    b->readU16(&n);
    for (unsigned int i = 0; i < n; ++i) {
        unsigned long long uid = 0;
        unsigned short number = 0;
        // One change is 8 + 2 bytes. Checking both together keeps a cut entry from setting a
        // number that was not read.
        if (b->remaining() < 10) {
            QX_LOG("QX_ItemMgr: the number changes (10614) end after %u of %u", i, static_cast<unsigned int>(n));
            break;
        }
        b->readU64(&uid);
        b->readU16(&number);
        // Unknown uids are passed over. A number of 0 is stored like any other: the record stays
        // in the list, as this handler removes nothing.
        if (QX_ItemData* item = findItem(uid)) item->setItemNumber(number);
    }
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_delete(QX_MsgBuffer* b) {
    unsigned short n = 0;
    b->readU16(&n);
    // How often each uid is named; a cut list ends where it is cut.
    NamedUids named(std::min<size_t>(n, b->remaining() / 8));
    for (unsigned int i = 0; i < n; ++i) {
        unsigned long long uid = 0;
        if (!b->readU64(&uid)) {
            QX_LOG("QX_ItemMgr: the deletes (10619) end after %u of %u", i, static_cast<unsigned int>(n));
            break;
        }
        named.name(uid);
    }
    // One sweep: each naming takes the next record of its uid in list order, as
    // one removal of the first record per naming would; the rest keep their order.
    const bool inOrder = ordered(), inGroups = grouped();
    // Holds references, so the records taken from the all-items list are still alive while their
    // types are read and the groups are swept.
    std::vector<kite::RefPtr<kite::Object>> gone;
    if (!named.empty()) {
        gone.reserve(named.order().size());
        items_->removeObjectsIf(
            [&named](kite::Object* object) { return named.take(static_cast<QX_ItemData*>(object)->uid_); },
            &gone);
    }
    // A uid named three times but held once loses its one record here, and the two namings left
    // over are logged.
    for (unsigned long long uid : named.order()) {
        const unsigned int left = named.left(uid);
        if (left > 0)
            QX_LOG("QX_ItemMgr: the deletes (10619) name uid %llu %u time(s) more than it is held; nothing more "
                   "removed",
                   uid, left);
    }
    // The short path, which avoids a full regrouping. Its two conditions were taken before the
    // sweep, because removing records changes the list's revision and both answers would be false
    // by now.
    if (!gone.empty() && inOrder) {
        // What is left of a list in order is in order: the sort makes no exchange.
        orderedAt_ = listNow();
        // And the regrouping of it is each group less the records gone, in its order.
        if (inGroups && takeOutOfGroups(gone)) {
            logListCounts();
            return;
        }
    }
    sortQX_ItemDataArray();
}

// Removes the records from each group in one walk instead of filing everything again. It needs
// groups that stood as the regrouping left them and `gone` in list order. Both ways out answer
// true, because a mismatch is settled here by regrouping whole.
bool QX_ItemMgr::takeOutOfGroups(const std::vector<kite::RefPtr<kite::Object>>& gone) {
    // Each group holds its records in the all-items order (the other items' front
    // in the reverse order), and so do the records gone of it: one walk each.
    const std::vector<kite::ObjectArray*> lists = groups();
    std::vector<std::vector<kite::Object*>> out(lists.size());
    std::vector<kite::Object*> othersFront;
    for (const kite::RefPtr<kite::Object>& object : gone) {
        auto* item = static_cast<QX_ItemData*>(object.get());
        const unsigned char type = item->getItemType();
        // The regrouping passed over such a record, so no group holds it.
        if (type == 0 && item->getTemplate() == nullptr) continue;
        const Place place = placeOf(type, item->getItemID());
        if (place.front) {
            othersFront.push_back(item);
            continue;
        }
        if (place.first >= 0) out[place.first].push_back(item);
        if (place.second >= 0) out[place.second].push_back(item);
    }
    // Records A and B of type 24 or 38, in this list order, stand in the other items as B, A ahead
    // of the rest. The expected sequence has to be turned round in the same way, or the walk below
    // would miss one of them.
    out[1].insert(out[1].begin(), othersFront.rbegin(), othersFront.rend());
    for (size_t g = 0; g < lists.size(); ++g) {
        const std::vector<kite::Object*>& mine = out[g];
        if (mine.empty()) continue;
        size_t k = 0;
        lists[g]->removeObjectsIf(
            [&](kite::Object* object) {
                // mine[k] is the next record to be met. Only a match moves k on, so k reaches the
                // end just when each expected record was found in the expected order.
                if (k >= mine.size() || object != mine[k]) return false;
                ++k;
                return true;
            },
            nullptr, false);
        if (k != mine.size()) {
            QX_LOG("QX_ItemMgr: a group did not hold what the regrouping gave it; regrouped whole");
            updateSubArray();
            return true;
        }
    }
    // The sweep changed the groups' revisions; noting the new ones lets the next delete take the
    // short path too.
    markGrouped();
    return true;
}

void QX_ItemMgr::recvitem_update_rank(QX_MsgBuffer* b) {
    // 8 + 1 + 4 bytes: uid, rank and end time are taken together or not at all.
    if (b->remaining() >= 13) {
        unsigned long long uid = 0;
        unsigned char rank = 0;
        unsigned int decay = 0;
        b->readU64(&uid);
        b->readU8(&rank);
        b->readU32(&decay);
        if (QX_ItemData* item = findItem(uid)) {
            item->setItemRank(rank);
            item->setItemRankOverTim(decay);
        }
    } else {
        QX_LOG("QX_ItemMgr: the rank change (10624) is cut short; nothing changes");
    }
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_sell(QX_MsgBuffer* b) {
    messages()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("QX_ItemMgr: the sale reply (10608) has no result");
        return;
    }
    // On success this handler takes no record out of the list; it only brings the order and the
    // groups up to date.
    if (result == 1) {
        sortQX_ItemDataArray();
        return;
    }
    // A refused sale drops all the marks, so the next choice starts from nothing.
    clearItemForSell();
    QX_GameInfo::ShowWndTip("item_sell_result.xml", result, "关闭");
}

// Finds the team slot through the wearer stored in the record, so it must run before that wearer
// is cleared or changed. It does nothing for an item that is not worn or whose wearer has no slot
// in the team.
void QX_ItemMgr::takeOffFormation(QX_ItemData* item) {
    const unsigned long long wearer = item->getItemPetID();
    if (wearer == 0) return;
    QX_TeamData* team = QX_TeamData::getInstance();
    const int slot = team->getPetPosByPetID(wearer);
    if (slot >= 0 && slot < QX_TeamData::kSlots) team->equipDownByItemUID(slot, item->getItemUID());
}

void QX_ItemMgr::recvitem_up_equip(QX_MsgBuffer* b) {
    messages()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("recvitem_up_equip: no result");
    } else if (result != 1) {
        QX_LOG("recvitem_up_equip failed. errcode:%d", static_cast<int>(result));
    } else if (b->remaining() < 17) {
        QX_LOG("recvitem_up_equip: the reply is cut short; nothing changes");
    } else {
        unsigned long long pet = 0, itemUid = 0;
        unsigned char pos = 0;
        b->readU64(&pet);
        b->readU8(&pos);
        b->readU64(&itemUid);
        bool offDone = false;
        QX_ItemData* equipped = nullptr;
        // One walk does both halves of the exchange, putting the new item on and taking the old
        // one off, and ends early once both are done.
        for (unsigned int i = 0; i < items_->count() && !(offDone && equipped); ++i) {
            QX_ItemData* item = itemAt(items_.get(), i);
            if (item->getItemUID() == itemUid && equipped == nullptr) {
                // An item coming from another pet has to leave that pet's team slot first, while
                // the record still names the old wearer.
                if (item->getItemPetID() != 0 && item->getItemPetID() != pet) takeOffFormation(item);
                item->setItemPetID(pet);
                item->setItemPos(pos);
                equipped = item;
            } else if (!offDone && item->getItemPetID() == pet && item->getItemPos() == pos) {
                // This is the item that was worn at the place until now. The new item cannot be
                // mistaken for it: its record took the branch above, and each record is visited
                // once.
                item->setItemPetID(0);
                item->setItemPos(0);
                offDone = true;
            }
        }
        if (offDone && equipped) QX_LOG("换装成功");
        QX_TeamData* team = QX_TeamData::getInstance();
        const int slot = team->getPetPosByPetID(pet);
        // A pet outside the team has no slot in range; its records change and the formation does
        // not.
        if (equipped && slot >= 0 && slot < QX_TeamData::kSlots) team->equipUpByItemUID(slot, itemUid);
    }
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_down_equip(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("recvitem_down_equip: no result");
    } else if (result == 1) {
        if (b->remaining() >= 9) {
            unsigned long long pet = 0;
            unsigned char pos = 0;
            b->readU64(&pet);
            b->readU8(&pos);
            for (unsigned int i = 0; i < items_->count(); ++i) {
                QX_ItemData* item = itemAt(items_.get(), i);
                if (item->getItemPetID() != pet || item->getItemPos() != pos) continue;
                // Has to come before the two setters, since the slot is found through the wearer
                // they clear.
                takeOffFormation(item);
                item->setItemPetID(0);
                item->setItemPos(0);
                break;
            }
        } else {
            QX_LOG("recvitem_down_equip: the reply is cut short; nothing changes");
        }
    } else if (result == 2) {
        QX_LOG("卸载装备不存在");
    } else {
        QX_LOG("卸载装备未知错误");
    }
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_use(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("recvitem_use: no result");
    } else if (result == 1) {
        messages()->showMessage("使用成功");
        unsigned long long uid = 0;
        unsigned char count = 0;
        // The uid serves the analytics report only. The stack's number is not lowered here; number
        // changes arrive in the 10614 reply.
        if (b->remaining() >= 9) {
            b->readU64(&uid);
            b->readU8(&count);
            if (QX_ItemData* item = findItem(uid)) vqConsumeItem(1, item->getItemID(), 1, "使用");
        }
    } else if (result == 2) {
        messages()->showMessage("使用失败-数量不足");
    } else if (result == 3) {
        messages()->showMessage("使用失败-原因未知");
    } else if (result == 4) {
        messages()->showMessage("今日使用次数已达上限, 请明日再使用");
    } else if (result == 5) {
        messages()->showMessage("精力值已满, 使用失败");
    } else {
        QX_GameInfo::ShowWndTip("useitem_message.xml", result, "关闭");
    }
    sortQX_ItemDataArray();
}

// Shared by the single enhance, which carries one level, and the maximum enhance, which carries a
// counted list of levels. The gains are left in enhanceLevels_, one for each level read.
void QX_ItemMgr::recvEnhance(QX_MsgBuffer* b, bool steps) {
    // Emptied before anything can fail, so a refused or cut reply does not leave the gains of an
    // earlier one behind.
    enhanceLevels_.clear();
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("QX_ItemMgr: an enhance reply without a result");
        return;
    }
    if (result != 1) {
        static const char* const kTexts[] = {"金币不足", "装备等级大于等于训练师等级", "该装备不存在", "未知错误",
                                             "该装备不能强化"};
        // Codes 2 to 6 pick texts 0 to 4; any other failure code shows nothing.
        if (result >= 2 && result <= 6) messages()->showMessage("强化失败", kTexts[result - 2], "确定");
        return;
    }
    unsigned long long uid = 0;
    if (!b->readU64(&uid)) {
        QX_LOG("QX_ItemMgr: an enhance reply without its item");
        return;
    }
    QX_ItemData* item = findItem(uid);
    // For an item that is not held the level before counts as 0, so the first gain is the whole
    // new level.
    unsigned short before = item ? item->getItemLevel() : 0;
    if (!steps) {
        unsigned short level = 0;
        if (b->readU16(&level)) {
            enhanceLevels_.push_back(gained(level, before));
            if (item) item->setItemLevel(static_cast<unsigned char>(level));
        }
    } else {
        unsigned short n = 0;
        b->readU16(&n);
        for (unsigned int i = 0; i < n; ++i) {
            unsigned short level = 0;
            if (!b->readU16(&level)) {
                QX_LOG("QX_ItemMgr: the enhance steps end after %u of %u", i, static_cast<unsigned int>(n));
                break;
            }
            // Each gain is measured from the step before it, not from the start: level 5 with the
            // steps 6, 8 and 11 gives 1, 2 and 3.
            enhanceLevels_.push_back(gained(level, before));
            before = level;
            if (item) item->setItemLevel(static_cast<unsigned char>(level));
        }
    }
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_reinforce(QX_MsgBuffer* b) { recvEnhance(b, false); }

void QX_ItemMgr::recvitem_max_reinforce(QX_MsgBuffer* b) { recvEnhance(b, true); }

void QX_ItemMgr::spend(QX_ItemData* item, const char* reason) {
    // Keeps the record alive to the end of this function, even when the list held the last
    // reference to it.
    kite::RefPtr<QX_ItemData> hold(item);
    // The formation and the report both read the record, so they come before its removal. A null
    // reason skips the report, as the treasure refining does. The groups still hold the record
    // until the caller sorts.
    takeOffFormation(item);
    if (reason) vqConsumeItem(1, item->getItemID(), 1, reason);
    items_->removeObject(item);
}

void QX_ItemMgr::recvitem_up_rank(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("recvitem_up_rank: no result");
        return;
    }
    if (result != 1) {
        QX_LOG("recvitem_up_rank errcode:%d", static_cast<int>(result));
        static const char* const kTexts[] = {"升品失败,装备已达到最高品阶.", "升品失败,主道具不存在.",
                                             "升品失败,材料道具不存在.",     "升品失败,不同道具不能吞噬.",
                                             "升品失败,金币不足.",           "升品失败,非装备不能升品."};
        // Codes 2 to 7 pick texts 0 to 5; 0 and codes above 7 get the general text.
        const char* text = result >= 2 && result <= 7 ? kTexts[result - 2] : "升品失败,未知错误.";
        messages()->showMessage("", text, "确定");
        return;
    }
    QX_LOG("道具升品成功");
    if (b->remaining() < 16) {
        QX_LOG("recvitem_up_rank: the reply is cut short; nothing changes");
    } else {
        unsigned long long mainUid = 0, materialUid = 0;
        unsigned char level = 0, rank = 0;
        b->readU64(&mainUid);
        b->readU64(&materialUid);
        // Level and rank are an optional tail. When the reply ends after the two uids, or one byte
        // later, the main item stays as it was while the material is still spent.
        const bool levelRank = b->remaining() >= 2 && b->readU8(&level) && b->readU8(&rank);
        QX_ItemData* mainItem = findItem(mainUid);
        if (mainItem && levelRank) {
            mainItem->setItemLevel(level);
            mainItem->setItemRank(rank);
        }
        if (QX_ItemData* material = findItem(materialUid)) spend(material, "装备精炼消耗");
    }
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_compound(QX_MsgBuffer* b) {
    messages()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("recvitem_compound: no result");
        return;
    }
    if (result != 1) {
        messages()->showMessage("材料不足");
        return;
    }
    unsigned short pieceId = 0;
    if (!b->readU16(&pieceId)) return;
    // Only the analytics are told, with the number of pieces one composition takes and the item it
    // makes. No owned record changes here, which is why this handler does not sort.
    if (QX_ItemTemplate* piece = getItemTemplateByID(pieceId)) {
        vqConsumeItem(1, pieceId, piece->getComposeNum(), "碎片合成消耗");
        vqGetItem(1, piece->getComposeItemID(), 1, "碎片合成");
    }
}

void QX_ItemMgr::recvitem_eat_treasure(QX_MsgBuffer* b) {
    messages()->removeALLMessage();
    std::vector<unsigned long long> materials;
    // Taken out at once, whatever the result: after a refusal the uids are forgotten, and no later
    // reply can spend them.
    materials.swap(eatMaterials_);
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("recvitem_eat_treasure: no result");
        return;
    }
    if (result != 1) {
        const char* text = result == 4 ? "该宝物已满阶" : result == 5 ? "数据不存在" : "被精炼宝物中有已装备宝物";
        messages()->showMessage("精炼失败", text, "确定");
        return;
    }
    // 8 + 1 + 2 bytes for uid, rank and experience. They are checked together, so the treasure
    // does not get half an update.
    if (b->remaining() >= 11) {
        unsigned long long uid = 0;
        unsigned char rank = 0;
        unsigned short exp = 0;
        b->readU64(&uid);
        b->readU8(&rank);
        b->readU16(&exp);
        for (unsigned int i = 0; i < equipment_->count(); ++i) {
            QX_ItemData* item = itemAt(equipment_.get(), i);
            if (item->getItemUID() != uid || !isTreasureType(item->getItemType())) continue;
            item->setItemRank(rank);
            item->setExp(exp);
            break;
        }
    } else {
        QX_LOG("recvitem_eat_treasure: the reply is cut short; the treasure stays as it was");
    }
    // Result 1 alone decides this, so the materials go even when the treasure's new values were
    // cut off. Uids that are no longer held are passed over.
    for (unsigned long long uid : materials)
        if (QX_ItemData* material = findItem(uid)) spend(material, nullptr);
    sortQX_ItemDataArray();
}

void QX_ItemMgr::recvitem_use_info(QX_MsgBuffer* b) {
    unsigned short n = 0;
    b->readU16(&n);
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short tid = 0;
        unsigned char left = 0;
        if (b->remaining() < 3) {
            QX_LOG("QX_ItemMgr: the use information (10638) ends after %u of %u", i, static_cast<unsigned int>(n));
            break;
        }
        b->readU16(&tid);
        b->readU8(&left);
        // Type 0 stands for "not told": a rule already held keeps the type it got from the table
        // and takes only the new count.
        auto rule = kite::RefPtr<QX_UseItemRule>::adopt(new QX_UseItemRule(tid, 0, left));
        setUseItemLastTimes(rule.get());
    }
}

void QX_ItemMgr::recvrole_login_reward(QX_MsgBuffer* b) {
    unsigned short n = 0;
    // Read before the list is emptied, so a reply without a count leaves the earlier rewards
    // standing.
    if (!b->readU16(&n)) {
        QX_LOG("QX_ItemMgr: the login rewards (10140) have no count; the list stays");
        return;
    }
    loginRewards_->removeAllObjects();
    for (unsigned int i = 0; i < n; ++i) {
        kite::RefPtr<QX_MailReward> block(QX_MailReward::create());
        if (!block->read(b)) {
            QX_LOG("QX_ItemMgr: the login rewards (10140) end after %u of %u days", i, static_cast<unsigned int>(n));
            break;
        }
        auto day = kite::RefPtr<RewardTemplete>::adopt(new RewardTemplete());
        // The reply carries no day number. The position gives it, counting from 1, so the first
        // block is day 1.
        day->setID(static_cast<unsigned char>(i + 1));
        kite::ObjectArray* values = block->converIDNUM2RewardTempleteValue();
        for (unsigned int j = 0; j < values->count(); ++j) day->getRewardArray()->addObject(values->objectAtIndex(j));
        loginRewards_->addObject(day.get());
    }
}

// Reads the tail shared by the sign-in list and the draw reply, so the buffer has to stand right
// behind their own fields. A missing count keeps the old records, while a list cut short keeps
// what was read of the new one.
void QX_ItemMgr::readLoginRecords(QX_MsgBuffer* b) {
    unsigned short m = 0;
    if (!b->readU16(&m)) {
        QX_LOG("QX_ItemMgr: no login records in the reply; the held ones stay");
        return;
    }
    loginRecords_.clear();
    for (unsigned int i = 0; i < m; ++i) {
        unsigned char record = 0;
        if (!b->readU8(&record)) {
            QX_LOG("QX_ItemMgr: the login records end after %u of %u", i, static_cast<unsigned int>(m));
            break;
        }
        loginRecords_.push_back(record);
    }
}

void QX_ItemMgr::recvdaily_get_list(QX_MsgBuffer* b) {
    // Emptied before the count is read: unlike the login rewards, a reply without a count leaves
    // this list empty.
    dailyRewards_->removeAllObjects();
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("parse recvdaily_get_list failed.");
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        if (b->remaining() < 3) {
            QX_LOG("QX_ItemMgr: the sign-in list (11002) ends after %u of %u", i, static_cast<unsigned int>(n));
            break;
        }
        unsigned char type = 0, value = 0, taken = 0;
        b->readU8(&type);
        b->readU8(&value);
        b->readU8(&taken);
        DailyRewardValue* reward = DailyRewardValue::create();
        reward->setType(type);
        reward->setValue(value);
        reward->setIsGet(taken);
        dailyRewards_->addObject(reward);
    }
    readLoginRecords(b);
}

void QX_ItemMgr::recvdaily_draw(QX_MsgBuffer* b) {
    unsigned char result = 0;
    const bool read = b->readU8(&result);
    // A refused draw leaves here, so neither the rewards nor the login records change.
    if (read && result != 1) {
        QX_LOG("Daily reward failed. errcode:%d", static_cast<int>(result));
        return;
    }
    if (read && b->remaining() >= 3) {
        unsigned char type = 0, value = 0, taken = 0;
        b->readU8(&type);
        b->readU8(&value);
        b->readU8(&taken);
        // The held reward of the same type is removed and the new state is added at the end, so a
        // drawn reward changes its place in the list. Readers should look for the type, not the
        // position.
        for (unsigned int i = 0; i < dailyRewards_->count(); ++i) {
            auto* held = static_cast<DailyRewardValue*>(dailyRewards_->objectAtIndex(i));
            if (held->getType() != type) continue;
            dailyRewards_->removeObjectAtIndex(i);
            break;
        }
        DailyRewardValue* reward = DailyRewardValue::create();
        reward->setType(type);
        reward->setValue(value);
        reward->setIsGet(taken);
        dailyRewards_->addObject(reward);
    } else if (read) {
        QX_LOG("QX_ItemMgr: the sign-in draw (11006) is cut short; the list stays");
    }
    readLoginRecords(b);
}

// ---- Templates and owned items

QX_ItemTemplate* QX_ItemMgr::getItemTemplateByID(unsigned short id) const {
    auto it = templates_.find(id);
    return it == templates_.end() ? nullptr : it->second.get();
}

// A lookup in two stages. The first call after a change searches the list and only notes the
// stamp; a second call under the same stamp builds the hash index, and later ones use it. Changes
// that alternate with lookups therefore do not pay for an index used once.
QX_ItemData* QX_ItemMgr::findItem(unsigned long long uid) const {
    const unsigned int n = items_->count();
    // The stamp covers the list's membership and the uids of the records the index has held.
    // Either change makes the index unusable.
    const IndexStamp now{items_->revision(), n, QX_ItemData::uidRevision()};
    if (!(now == indexStamp_)) {
        // Changed since the last lookup: search, and build the index if the next lookup finds nothing changed.
        indexStamp_ = now;
        if (indexed_) index_.clear();
        indexed_ = false;
        for (unsigned int i = 0; i < n; ++i)
            if (itemAt(items_.get(), i)->getItemUID() == uid) return itemAt(items_.get(), i);
        return nullptr;
    }
    if (!indexed_) {
        // The pointers are records the list holds; any removal changes its revision, so none dangles.
        index_.reserve(n);
        for (unsigned int i = 0; i < n; ++i) {
            QX_ItemData* item = itemAt(items_.get(), i);
            // From here on a change of this record's uid moves uidRevision(), which ends this
            // index.
            item->indexed_ = true;
            index_.emplace(item->getItemUID(), item);  // the first of a uid stays
        }
        indexed_ = true;
    }
    auto it = index_.find(uid);
    return it == index_.end() ? nullptr : it->second;
}

// The same lookup as findItem() with a log line for a miss; handlers that expect unknown uids use
// findItem() directly.
QX_ItemData* QX_ItemMgr::getItemDataByUID(unsigned long long uid) const {
    QX_ItemData* item = findItem(uid);
    if (item == nullptr) QX_LOG("UID:%llu item instance not exist.", uid);
    return item;
}

QX_ItemData* QX_ItemMgr::getEquipByUID(unsigned long long uid) const {
    // Only the equipment group is searched, so an owned item of another kind also gives null, as
    // does equipment added since the last regrouping.
    for (unsigned int i = 0; i < equipment_->count(); ++i)
        if (itemAt(equipment_.get(), i)->getItemUID() == uid) return itemAt(equipment_.get(), i);
    QX_LOG("UID:%llu equip instance not exist.", uid);
    return nullptr;
}

// Adds up the stack numbers over all records of the id. A record with number 0, as the equipment
// reply makes it, adds nothing; getItemNumForExchangeByType() counts such a record as one.
unsigned int QX_ItemMgr::getItemEntityCount(unsigned short itemId) const {
    unsigned int count = 0;
    for (unsigned int i = 0; i < items_->count(); ++i)
        if (itemAt(items_.get(), i)->getItemID() == itemId) count += itemAt(items_.get(), i)->getItemNumber();
    return count;
}

int QX_ItemMgr::getRenameCardCount() const {
    // A negative override means that none is set; 0 is a real answer and hides the owned cards.
    if (renameCardOverride_ >= 0) return renameCardOverride_;
    for (unsigned int i = 0; i < items_->count(); ++i)
        if (itemAt(items_.get(), i)->getItemID() == kRenameCardId) return itemAt(items_.get(), i)->getItemNumber();
    return 0;
}

// Hands out the live group, not a copy: the next regrouping empties and refills it, so a caller
// should not change it or rely on its contents across a reply. Types that are not equipment give
// null.
kite::ObjectArray* QX_ItemMgr::getEquipArrayByType(unsigned char type) const {
    const int index = equipTypeIndex(type);
    return index < 0 ? nullptr : equipByType_[index].get();
}

// ---- Orders and regrouping

QX_ItemMgr::SortKey QX_ItemMgr::SortKey::of(QX_ItemData* item) {
    // Packs the sort order into one number: worn at bit 40, star and rank from bit 24, level from
    // bit 16, item id in the low 16 bits. The id is inverted, so it orders the opposite way to the
    // other fields.
    const unsigned long long worn = item->getItemPetID() != 0 ? 1 : 0;
    // Star 5 with rank 3 gives 503, so the star outweighs ranks up to 99. The largest value, 255 +
    // 100 * 255 = 25755, fits in 16 bits and cannot reach the worn bit.
    const unsigned long long key = item->getItemRank() + 100ULL * item->getTemplateStar();
    return SortKey{worn << 40 | key << 24 | static_cast<unsigned long long>(item->getItemLevel()) << 16 |
                   (0xFFFFu - item->getItemID())};
}

QX_ItemMgr::ListStamp QX_ItemMgr::listNow() const {
    // The order and the groups depend on which records are in the list, on their keys, and on the
    // templates that give star and type. A change of any of the three makes the stamp differ.
    return ListStamp{items_->revision(), QX_ItemData::keyRevision(), templateGeneration_};
}

std::vector<kite::ObjectArray*> QX_ItemMgr::groups() const {
    // The position of a list here is the number placeOf() uses for it, so the two have to be
    // changed together. The equipment types follow in the order of equipTypeIndex().
    std::vector<kite::ObjectArray*> out = {equipment_.get(), others_.get(),  equipPieces_.get(), petPieces_.get(),
                                           formulas_.get(),  type18_.get(),  debris_.get(),      expCards_.get()};
    for (const auto& list : equipByType_) out.push_back(list.get());
    return out;
}

bool QX_ItemMgr::grouped() const {
    if (!grouped_ || !(groupedAt_ == listNow())) return false;
    // The all-items stamp is not enough: getExpCardArray() and the other group sorts reorder a
    // group by itself, after which the walk of takeOutOfGroups() would no longer meet its records
    // in order.
    const std::vector<kite::ObjectArray*> lists = groups();
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i]->revision() != groupedRevisions_[i]) return false;
    return true;
}

void QX_ItemMgr::markGrouped() {
    groupedRevisions_.clear();
    for (kite::ObjectArray* list : groups()) groupedRevisions_.push_back(list->revision());
    groupedAt_ = listNow();
    grouped_ = true;
}

void QX_ItemMgr::sortQX_ItemDataArray() {
    // The order is one key compared as a number: a list in which no record must come
    // before the one ahead of it makes no exchange at all, and is left as it is.
    bool inOrder = ordered();
    const unsigned int n = items_->count();
    if (!inOrder) {
        inOrder = true;
        // Each key is worked out once and carried along as `ahead`, so the check is a single walk
        // that stops at the first pair out of order.
        unsigned long long ahead = n > 0 ? SortKey::of(itemAt(items_.get(), 0)).value : 0;
        for (unsigned int i = 1; i < n && inOrder; ++i) {
            const SortKey key = SortKey::of(itemAt(items_.get(), i));
            inOrder = !SortKey::mustComeBefore(key, SortKey{ahead});
            ahead = key.value;
        }
    }
    if (!inOrder) {
        sortArrayByKey<QX_ItemData, SortKey>(items_.get(), &SortKey::of, [](const SortKey& a, const SortKey& b) {
            return SortKey::mustComeBefore(b, a);
        });
    }
    // Runs even when the order stood, because new records still have to be filed and a group may
    // have been sorted its own way since.
    updateSubArray();
    ordered_ = true;
    // Stamped after the regrouping, which caches item types and so may move keyRevision(). A stamp
    // taken earlier could be out of date at once.
    orderedAt_ = listNow();
}

void QX_ItemMgr::updateSubArray() {
    const std::vector<kite::ObjectArray*> lists = groups();
    for (kite::ObjectArray* list : lists) list->removeAllObjects();
    // Types 24 and 38 go to the front of the other-items list, each new one
    // first, types 19 and 39 after them in list order: both are gathered (the
    // all-items list holds them) and the list is made once the walk is done.
    std::vector<QX_ItemData*> front, rest;
    for (unsigned int i = 0; i < items_->count(); ++i) {
        QX_ItemData* item = itemAt(items_.get(), i);
        const unsigned char type = item->getItemType();
        // A record without a template cannot be filed. A type of 0 that comes from a real template
        // goes on and is logged as unknown instead.
        if (type == 0 && item->getTemplate() == nullptr) {
            logMissingTemplate(item->getItemID());
            continue;
        }
        // Caches the type in the record, so later getItemType() calls need no template. This can
        // move keyRevision(), which is why the groups are marked only after the walk.
        item->setItemType(type);
        const Place place = placeOf(type, item->getItemID());
        if (!place.known) {
            QX_LOG("error:unkown item type id:%d", static_cast<int>(type));
            continue;
        }
        // A place of -1 means that there is no such list. List 1, the other items, is held back
        // because its front part must be written before the rest.
        for (int g : {place.first, place.second}) {
            if (g < 0) continue;
            if (g == 1)
                (place.front ? front : rest).push_back(item);
            else
                lists[g]->addObject(item);
        }
    }
    others_->reserve(static_cast<unsigned int>(front.size() + rest.size()));
    // Walked backwards: boxes or potions A, B, C in list order end up as C, B, A.
    for (auto it = front.rbegin(); it != front.rend(); ++it) others_->addObject(*it);
    for (QX_ItemData* item : rest) others_->addObject(item);
    markGrouped();
    logListCounts();
}

void QX_ItemMgr::logMissingTemplate(unsigned short itemId) {
    // insert() answers true only for an id not seen before, so the message comes once per item id
    // although regrouping happens again and again.
    if (missingTemplates_.insert(itemId).second)
        QX_LOG("QX_ItemMgr: item %u has no template; its records stay in the all-items list only",
               static_cast<unsigned int>(itemId));
}

void QX_ItemMgr::logListCounts() const {
    QX_LOG("QX_ItemMgr: %u items: %u equipment, %u other, %u equipment pieces, %u pet pieces, %u formulas, "
           "%u debris, %u exp cards",
           items_->count(), equipment_->count(), others_->count(), equipPieces_->count(), petPieces_->count(),
           formulas_->count(), debris_->count(), expCards_->count());
}

namespace {
// 24, 38, 19, 39: an exp card always goes behind the other kinds.
int otherTypeOrder(unsigned char type) {
    switch (type) {
        case 24: return 0;
        case 38: return 1;
        case 19: return 2;
        case 39: return 3;
        default: return 4;
    }
}
}  // namespace

void QX_ItemMgr::sortOtherArray() {
    // The comparison answers whether b has to come before a. The kind decides first, then the
    // higher star, then the higher item id.
    sortArray<QX_ItemData>(others_.get(), [](QX_ItemData* a, QX_ItemData* b) {
        const int aOrder = otherTypeOrder(a->getItemType()), bOrder = otherTypeOrder(b->getItemType());
        if (aOrder != bOrder) return bOrder < aOrder;
        if (a->getTemplateStar() != b->getTemplateStar()) return b->getTemplateStar() > a->getTemplateStar();
        return b->getItemID() > a->getItemID();
    });
}

kite::ObjectArray* QX_ItemMgr::getExpCardArray() {
    // Sorts the group itself at each call, higher star first and then the lower item id, and
    // returns that live list. When the sort moves records, the next delete has to regroup whole,
    // because grouped() compares this list's revision.
    sortArray<QX_ItemData>(expCards_.get(), [](QX_ItemData* a, QX_ItemData* b) {
        if (a->getTemplateStar() != b->getTemplateStar()) return b->getTemplateStar() > a->getTemplateStar();
        return b->getItemID() < a->getItemID();
    });
    return expCards_.get();
}

void QX_ItemMgr::sortDebrisArray() {
    auto complete = [](QX_ItemData* item) {
        QX_ItemTemplate* tmpl = item->getTemplate();
        // Without a template the need is 0, so such a stack counts as complete.
        return item->getItemNumber() >= (tmpl ? tmpl->getComposeNum() : 0);
    };
    sortArray<QX_ItemData>(debris_.get(), [&complete](QX_ItemData* a, QX_ItemData* b) {
        const bool aDone = complete(a), bDone = complete(b);
        // Stacks that can be composed come first. Within each half the higher star leads, then the
        // larger number, then the lower item id.
        if (aDone != bDone) return bDone;
        if (a->getTemplateStar() != b->getTemplateStar()) return b->getTemplateStar() > a->getTemplateStar();
        if (a->getItemNumber() != b->getItemNumber()) return b->getItemNumber() > a->getItemNumber();
        return b->getItemID() < a->getItemID();
    });
}

void QX_ItemMgr::clearItemForSell() {
    for (unsigned int i = 0; i < items_->count(); ++i) itemAt(items_.get(), i)->setReadyForSell(false);
}

bool QX_ItemMgr::removeItemByUID(unsigned long long uid) {
    QX_ItemData* item = findItem(uid);
    if (item == nullptr) return false;
    // Takes one record off the all-items list. The rest keep their order, so the groups are filed
    // again without a sort; the team formation is not told.
    items_->removeObject(item);
    updateSubArray();
    return true;
}

// ---- Names, prices and attributes

std::string QX_ItemMgr::getItemNameByTid(unsigned short id) const {
    // An unknown id gives an empty name, so callers can put the result into a text without a
    // check.
    QX_ItemTemplate* tmpl = getItemTemplateByID(id);
    return tmpl ? tmpl->getItemName() : "";
}

void QX_ItemMgr::copyCut(char* buffer, size_t size, const std::string& text) {
    if (buffer == nullptr || size == 0) return;
    size_t used = 0;
    // Copies whole UTF-8 characters only. With a buffer of 8 and three characters of 3 bytes, 7
    // bytes are usable: two characters are copied and the end mark goes to index 6. A sequence
    // length of 0 also ends the copy.
    while (used < text.size()) {
        const size_t length = kite::Utf8::sequenceLength(text.data() + used, text.size() - used);
        if (length == 0 || used + length > size - 1) break;
        used += length;
    }
    std::memcpy(buffer, text.data(), used);
    buffer[used] = '\0';
}

char* QX_ItemMgr::realNameByTypeID(char* buffer, size_t size, unsigned short id) const {
    copyCut(buffer, size, getItemNameByTid(id));
    return buffer;
}

std::string QX_ItemMgr::realName(unsigned long long uid) const {
    QX_ItemData* item = findItem(uid);
    QX_ItemTemplate* tmpl = item ? item->getTemplate() : nullptr;
    if (tmpl == nullptr) return "";
    const unsigned char rank = item->getItemRank();
    // Rank 0 shows the bare name, rank 3 adds " +3" behind it, and rank 10 puts the mark for
    // perfect in front instead of a number.
    if (rank == 0) return tmpl->getItemName();
    char text[32];
    if (rank == 10) return std::string("[完美]") + tmpl->getItemName();
    std::snprintf(text, sizeof text, " +%d", static_cast<int>(rank));
    return std::string(tmpl->getItemName()) + text;
}

char* QX_ItemMgr::realName(char* buffer, size_t size, unsigned long long uid) const {
    copyCut(buffer, size, realName(uid));
    return buffer;
}

unsigned int QX_ItemMgr::getItemCostByUID(unsigned long long uid) const {
    QX_ItemData* item = findItem(uid);
    QX_ItemTemplate* tmpl = item ? item->getTemplate() : nullptr;
    if (tmpl == nullptr) return 0;
    // Each level and each rank adds a tenth, and the two factors multiply: cost 100 at level 5 and
    // rank 2 gives 100 * 1.5 * 1.2 = 180. The fraction is cut off, not rounded.
    const float price = static_cast<float>(tmpl->getItemCost()) * (item->getItemLevel() * 0.1f + 1.0f) *
                        (item->getItemRank() * 0.1f + 1.0f);
    return static_cast<unsigned int>(price);
}

unsigned int QX_ItemMgr::getEnhanceItemCostByUID(unsigned long long uid) const {
    QX_ItemData* item = findItem(uid);
    QX_ItemTemplate* tmpl = item ? item->getTemplate() : nullptr;
    if (tmpl == nullptr) return 0;
    DescriptionCommonUnit* cost =
        QX_DescriptionCommonTable::getInstance()->getDesCommon("strengthen_cost.xml", item->getItemLevel());
    // The base price belongs to the item's present level. A level without a row gives 0, so the
    // price reads as 0 there.
    const float base = cost ? static_cast<float>(DescriptionCommonUnit::parseInt(cost->valueOf("exp"))) : 0.0f;
    const float typeRatio = ratioOf("itemtype.xml", tmpl->getItemType());
    const float starRatio = ratioOf("item_strengthen_rate.xml", tmpl->getItemStar());
    // With a base of 200, a type ratio of 150 and a star ratio of 120 this is 1.2 * 200 * 1.5 =
    // 360.
    return static_cast<unsigned int>((starRatio * base) * typeRatio);
}

unsigned char QX_ItemMgr::getItemQualityByUid(unsigned long long uid) const {
    QX_ItemData* item = findItem(uid);
    if (item == nullptr) return 0;
    QX_ItemTemplate* tmpl = item->getTemplate();
    // Without a template the rank stands in: rank 10 gives 1, lower ranks give 0.
    return tmpl ? tmpl->getItemStar() : static_cast<unsigned char>(item->getItemRank() / 10);
}

DescriptionCommonUnit* QX_ItemMgr::getItemAttributeCommon(unsigned short type) const {
    return QX_DescriptionCommonTable::getInstance()->getDesCommon("item_property.xml", type);
}

DescriptionCommonUnit* QX_ItemMgr::getItemTypeCommon(unsigned short type) const {
    return QX_DescriptionCommonTable::getInstance()->getDesCommon("itemtype.xml", type);
}

std::string QX_ItemMgr::attrConvertToDesValue(int type, float value) const {
    const bool decimal = isAttrValueDecimal(type);
    // The sign is taken off here and written by the format below, so it appears once. Percent
    // attributes are kept a hundred times larger: 1200 shows as " 12%", while -30 of a plain
    // attribute shows as "-30 ".
    const int number = QX_ItemTemplate::attributeAsInt(std::fabs(value) / (decimal ? 100.0f : 1.0f));
    char text[48];
    std::snprintf(text, sizeof text, "%s%d%s", value >= 0 ? " " : "-", number, decimal ? "%" : " ");
    return text;
}

std::string QX_ItemMgr::attrConvertToDes(int type, float value) const {
    DescriptionCommonUnit* row = getItemAttributeCommon(static_cast<unsigned short>(type));
    // An attribute without a row still gives a readable line, with "error" in place of its name.
    const std::string name = row ? row->valueOf("Name") : std::string("error");
    return name + "：" + attrConvertToDesValue(type, value);
}

// ---- Pieces and exchanges

unsigned int QX_ItemMgr::getUniversalPieceCount(unsigned char star, bool forPets) const {
    // Universal pieces cover stars 3 to 5 with three ids in a row: star 3 is the first id and star
    // 5 the first plus 2. Other stars would reach ids that mean something else, so they give 0.
    if (star < 3 || star > 5) return 0;
    const unsigned short first = forPets ? kFirstUniversalPetPiece : kFirstUniversalEquipPiece;
    return getItemEntityCount(static_cast<unsigned short>(first + star - 3));
}

namespace {
// How many targets one stack composes, the universal pieces of the target's star topping up the rest.
template <class StarOf>
unsigned int composable(QX_ItemData* piece, StarOf starOf, const QX_ItemMgr* mgr, bool forPets) {
    QX_ItemTemplate* tmpl = piece ? piece->getTemplate() : nullptr;
    if (tmpl == nullptr || tmpl->getComposeNum() == 0) return 0;  // nothing to divide by
    const int need = tmpl->getComposeNum();
    const int allowance = tmpl->getComposeCommonMaxNum();
    const unsigned short full = static_cast<unsigned short>(piece->getItemNumber() / need);
    const unsigned short rest = static_cast<unsigned short>(piece->getItemNumber() % need);
    // Universal pieces may replace at most `allowance` pieces of one target. With a need of 30, an
    // allowance of 10 and a stack of 55, one target is full and 25 are left; 25 reaches the 20
    // required, so five universal pieces raise the answer to 2.
    if (rest < need - allowance) return full;
    const unsigned int universal = mgr->getUniversalPieceCount(starOf(tmpl->getComposeItemID()), forPets);
    return rest + universal >= static_cast<unsigned int>(need) ? full + 1u : full;
}
}  // namespace

// The piece's target is an item here, so the star comes from the item templates. An unknown target
// gets star 0, for which there are no universal pieces, and only full stacks count.
unsigned int QX_ItemMgr::getCanComposItemNumByType(QX_ItemData* piece) const {
    return composable(
        piece,
        [this](unsigned short target) {
            QX_ItemTemplate* t = getItemTemplateByID(target);
            return t ? t->getItemStar() : static_cast<unsigned char>(0);
        },
        this, false);
}

// The same count for pet pieces: the target id is looked up among the pet templates, and the
// universal pet pieces are used.
unsigned int QX_ItemMgr::getCanComposPetNumByType(QX_ItemData* piece) const {
    return composable(
        piece,
        [](unsigned short target) {
            QX_PetTemplate* t = QX_PetMgr::getInstance()->getPetTemplateByID(target);
            return t ? t->getPetStar() : static_cast<unsigned char>(0);
        },
        this, true);
}

unsigned int QX_ItemMgr::getCanComposItemNum() const {
    unsigned int sum = 0;
    // Each stack is judged alone against the whole stock of universal pieces; nothing is set aside
    // from one stack to the next.
    for (unsigned int i = 0; i < equipPieces_->count(); ++i) sum += getCanComposItemNumByType(itemAt(equipPieces_.get(), i));
    return sum;
}

unsigned int QX_ItemMgr::getCanComposPetNum() const {
    unsigned int sum = 0;
    for (unsigned int i = 0; i < petPieces_->count(); ++i) sum += getCanComposPetNumByType(itemAt(petPieces_.get(), i));
    return sum;
}

unsigned int QX_ItemMgr::getItemNumForExchangeByType(unsigned short itemId) const {
    unsigned int count = 0;
    for (unsigned int i = 0; i < items_->count(); ++i) {
        QX_ItemData* item = itemAt(items_.get(), i);
        // Only items in a plain state can be exchanged: level 9 or below, no rank, not worn.
        if (item->getItemID() != itemId || item->getItemLevel() > 9 || item->getItemRank() != 0 ||
            item->getItemPetID() != 0)
            continue;
        // Equipment records carry a number of 0 but each is one item, so 0 counts as one.
        count += item->getItemNumber() > 0 ? item->getItemNumber() : 1u;
    }
    return count;
}

// ---- Daily use rules and experience cards

namespace {
QX_UseItemRule* ruleOf(kite::ObjectArray* rules, unsigned short itemId) {
    for (unsigned int i = 0; i < rules->count(); ++i) {
        auto* rule = static_cast<QX_UseItemRule*>(rules->objectAtIndex(i));
        // The first rule of an item wins. setUseItemLastTimes() keeps a single rule per item, so
        // the order matters only for rules added directly.
        if (rule->getItemTID() == itemId) return rule;
    }
    return nullptr;
}
}  // namespace

unsigned int QX_ItemMgr::getUseItemLastTimesByTID(unsigned short itemId) const {
    QX_UseItemRule* rule = ruleOf(useRules_.get(), itemId);
    // The largest value means that no rule limits the item, while 0 means that no use is left
    // today. The signed getUseItemLastTimes() answers -1 for the same case.
    return rule ? rule->getLastTime() : 0xFFFFFFFFu;
}

unsigned char QX_ItemMgr::getUseItemType(unsigned short itemId) const {
    QX_UseItemRule* rule = ruleOf(useRules_.get(), itemId);
    // A type of 0 means either no rule or a rule whose type was not given, as the use information
    // reply makes it.
    return rule ? rule->getType() : 0;
}

void QX_ItemMgr::getUseItemTidByType(int useType, std::vector<unsigned short>& out) const {
    for (unsigned int i = 0; i < useRules_->count(); ++i) {
        auto* rule = static_cast<QX_UseItemRule*>(useRules_->objectAtIndex(i));
        // Appends without emptying `out`, so a caller that wants only this type has to pass an
        // empty list.
        if (rule->getType() == useType) out.push_back(rule->getItemTID());
    }
}

void QX_ItemMgr::setUseItemLastTimes(QX_UseItemRule* rule) {
    if (rule == nullptr) return;
    // For an item already ruled, the values are copied into the held rule and the passed one is
    // not kept. Otherwise the list takes the passed object itself, so later changes to it would
    // show here.
    QX_UseItemRule* held = ruleOf(useRules_.get(), rule->getItemTID());
    if (held == nullptr) {
        useRules_->addObject(rule);
        return;
    }
    held->setLastTime(rule->getLastTime());
    // A type of 0 does not overwrite, so a reply that carries only a count keeps the type from the
    // table.
    if (rule->getType() != 0) held->setType(rule->getType());
}

void QX_ItemMgr::initUseItemLastTimes() {
    ++useResets_;
    // Puts the table's full counts over what was used or received since; rules that the table does
    // not name are left as they are.
    readUseRules();
}

int QX_ItemMgr::getUseItemLastTimes(unsigned short itemId) const {
    QX_UseItemRule* rule = ruleOf(useRules_.get(), itemId);
    return rule ? rule->getLastTime() : -1;
}

void QX_ItemMgr::setUseItemLastTimes(unsigned short itemId, int times) {
    // Type 0 leaves the held type alone, so only the count changes.
    auto rule = kite::RefPtr<QX_UseItemRule>::adopt(new QX_UseItemRule(itemId, 0, times));
    setUseItemLastTimes(rule.get());
}

unsigned int QX_ItemMgr::getExpByTid(unsigned short itemId) const {
    for (unsigned int i = 0; i < expCardTable_->count(); ++i) {
        auto* card = static_cast<QX_ExpCardData*>(expCardTable_->objectAtIndex(i));
        if (card->getTid() == itemId) return card->getExp();
    }
    // An item that is not an experience card gives 0.
    return 0;
}

void QX_ItemMgr::setSpriteFrame(kite::Sprite* sprite, const char* frameName) {
    if (sprite == nullptr || frameName == nullptr || frameName[0] == '\0') return;
    kite::SpriteFrameCache* cache = kite::SpriteFrameCache::getInstance();
    // The shared sheet is loaded only when the frame is not in the cache. If the name is still
    // unknown after that, the sprite keeps the frame it shows.
    if (!cache->hasFrame(frameName)) cache->addSpriteFramesWithFile("global.plist");
    if (kite::SpriteFrame* frame = cache->spriteFrameByName(frameName)) sprite->setDisplayFrame(frame);
}

// ---- Test seams

void QX_ItemMgr::addItemTemplate(QX_ItemTemplate* tmpl) {
    if (tmpl == nullptr) return;
    // Does not replace: a template already held under this id stays, as it does when the table is
    // read.
    templates_.emplace(tmpl->getItemID(), tmpl);
    ++templateGeneration_;
}

void QX_ItemMgr::addItemData(QX_ItemData* item, bool equipment) {
    if (item == nullptr) return;
    items_->addObject(item);
    // Files the record by the caller's word, not by its type. The next regrouping empties the
    // groups and files it again through placeOf(), so a record without a fitting template then
    // leaves this list.
    if (equipment) equipment_->addObject(item);
}

void QX_ItemMgr::addOtherItem(QX_ItemData* item) {
    if (item == nullptr) return;
    // Both lists take the record so that lookups by uid and the group agree. Its place among the
    // other items lasts until the next regrouping.
    items_->addObject(item);
    others_->addObject(item);
}

void QX_ItemMgr::addPieceData(QX_ItemData* piece) {
    // Only the pet piece group takes it: findItem() does not see it, and the next regrouping,
    // which starts from the all-items list, drops it.
    if (piece) petPieces_->addObject(piece);
}

void QX_ItemMgr::addUseItemRule(QX_UseItemRule* rule) {
    // Added as it is, without the merge of setUseItemLastTimes(). If the item has a rule already,
    // the lookups keep answering from the earlier one.
    if (rule) useRules_->addObject(rule);
}

// Folder pets/data: the pets' data, templates and managers.
//
// The pet manager: the pet tables and the player's pets.
//
// Tables (read when the manager is built, in this order, each failure logged
// without stopping): the templates of config/card.xml, the rank-cost rows of
// config/card_rank.xml, the 241 experience totals of config/card_exp.xml and
// the breakthrough recipes of config/card_breakthrough.xml.
//
// Pets: the list arrives whole while the loading scene runs (10401 -> 10402)
// and the server keeps it current with pushes: new pets (10406, 10474, 10429),
// changed pets (10405), experience (10421) and deletions (10430). The list is
// sorted into display order (sortPetDataArray) after each reply that adds
// records or changes one whole. A changed pet in a list that is still in the
// order the last sort left (nothing else moved, no other key, id, template or
// team member changed since) is moved to the place the sort would give it,
// without sorting the rest. A deletion removes every id it names in one pass
// over the list: each naming takes the next record of its id, and a naming
// with no record left logs.
//
// Rules kept here:
//  - A pet record is read whole (38 bytes) or not at all; a cut record ends
//    its reply, and whatever was appended before it is still sorted.
//  - Hit points of 0 on the wire mean "derive": attack and hit points follow
//    the formula from the template's base values, whatever attack was sent.
//  - No list is sized by a count from the wire; loops end at the first failed read.
//  - Lookups by pet id answer as a search of the list in order would (the
//    first record of an id). An index keyed by id answers while neither the
//    list (its revision and count) nor any record's id changed since it was
//    built. The first lookup after a change searches the list; a second one
//    with nothing changed in between builds the index, so a change followed
//    by one lookup costs no more than the search.
//  - Growth and sale (sendpet_sell, sendpet_eat, sendpet_up_rank and their
//    replies 10415, 10423, 10425): the manager shows the failure texts, removes
//    sold and spent pets and reports what a rank-up or breakthrough consumed to
//    analytics. A request with more ids than one frame carries is not sent.
//    The feeding materials are kept from the request to its reply; success
//    removes only materials that are themselves records of the pet list (the
//    same object, never an equal id).
//  - The detail (10416) and restore (10475) requests are sent for the windows,
//    which read the replies themselves (QX_PetDetailReply, QX_PetRestoreReply).
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MsgBuffer;
class QX_PetData;
class QX_PetTemplate;
class QX_TeamData;
class SocketResponse;
namespace kite {
class ObjectArray;
}

class QX_PetMgr : public kite::Object, public kite::Singleton<QX_PetMgr> {
public:
    static constexpr int kMaxLevel = 240;
    static constexpr unsigned int kRecordSize = 38;

    // The pet list (10401 with no fields; reply 10402). Makes the manager first.
    static bool sendpet_info();
    static constexpr QX_RequestIds kPetInfo{10401, 10402};

    // ---- Growth and sale requests (true once handed to the socket client)
    // The pets marked ready for sale (at most kMaxSellIds; more: not sent, false).
    bool sendpet_sell();
    static bool sendpet_sell(const std::vector<unsigned long long>& uids);
    // Feeds `petUid` with the materials (QX_ItemData, or QX_PetData), each sent
    // as its 64-bit id; the list replaces the materials held until the reply.
    // False, and nothing changes, for more than kMaxEatIds materials or an
    // element of another class.
    bool sendpet_eat(unsigned long long petUid, kite::ObjectArray* materials);
    // Rank-up with a material pet, or the breakthrough with items (material 0).
    static bool sendpet_up_rank(unsigned long long mainUid, unsigned long long materialUid);
    // A pet's detailed attributes (reply 10417, read by QX_PetDetailReply).
    static bool sendpet_detail(unsigned long long petUid);
    // Ranks a pet down (reply 10476, read by QX_PetRestoreReply).
    static bool sendpet_restore(unsigned long long petUid);

    static constexpr QX_RequestIds kPetSell{10414, 10415};
    static constexpr QX_RequestIds kPetEat{10422, 10423};
    static constexpr QX_RequestIds kPetUpRank{10424, 10425};
    static constexpr QX_RequestIds kPetDetail{10416, 10417};
    static constexpr QX_RequestIds kPetRestore{10475, 10476};
    // The most ids one frame of 65 535 bytes carries after the header and the fields before the list.
    static constexpr unsigned int kMaxSellIds = 8191;
    static constexpr unsigned int kMaxEatIds = 8190;
    // The breakthrough recipe reports at most this many of its items.
    static constexpr unsigned int kRecipeItemsReported = 4;

    // The feeding materials held until the feeding reply (null before any).
    kite::ObjectArray* getEatMaterials() const { return eatMaterials_.get(); }

    // ---- Tables
    // Each reads its table; false, after a log line, when it cannot be opened.
    bool initTemplete(const char* path = "config/card.xml");
    bool initQualityCost();
    bool initExp();
    bool initGodCost();

    // The template, or null after a log line.
    QX_PetTemplate* getPetTemplateByID(unsigned short typeId) const;
    // Whether a template has this type id (no log line).
    bool hasPetTemplate(unsigned short typeId) const { return templates_.count(typeId) != 0; }
    const std::map<unsigned short, kite::RefPtr<QX_PetTemplate>>& getPetTemplateMap() const { return templates_; }
    // The experience total at which level `level` ends (0 to 240); 0 outside, logged.
    unsigned long long getExpByLevel(int level) const;
    // The level an experience total reaches: the first L of 1 to 240 with
    // total < getExpByLevel(L); 240, logged, when none is larger.
    int calLevelByExp(unsigned long long total) const;
    // The rank-cost rows (QX_PetQualityCostTemplete) and the breakthrough
    // recipes (QX_PetQualityCostSpecialTemplete), in file order.
    kite::ObjectArray* qualityCosts() const { return qualityCosts_.get(); }
    kite::ObjectArray* godCosts() const { return godCosts_.get(); }

    // The first template of a type id stays.
    void addPetTemplate(QX_PetTemplate* tmpl);

    // ---- Pets
    // The pet list (QX_PetData), in display order.
    kite::ObjectArray* getPetDataArray() const { return pets_.get(); }
    void addPetData(QX_PetData* pet);
    // The record, or null after a log line.
    QX_PetData* getPetDataByUID(unsigned long long uid) const;
    // The first record of the id, or null (no log line).
    QX_PetData* find(unsigned long long uid) const;
    // The record's template (may be null), or null after the same log line.
    QX_PetTemplate* getPetTemplateByUID(unsigned long long uid) const;
    bool isPetExist(unsigned long long uid) const;
    // Whether any pet has this type id.
    bool getPetInPackage(unsigned short typeId) const;
    // The pets of this type id that are not in the team, at level 9 or below and quality 0.
    int getPetNumByType(unsigned short typeId) const;
    // The record's template star, 0 without a record.
    unsigned char getPetTemplateStarByUID(unsigned long long uid) const;
    bool checkPetInHomeLand(unsigned long long uid) const;
    void setPetInHomeLand(unsigned long long uid, bool flag);
    // Removes the first record of the id (true), or logs (false).
    bool removePetByUID(unsigned long long uid);
    void clearPetForSell();
    // Removes every record marked ready for sale.
    void removePetAfterSell();
    bool checkInSell(unsigned long long) const { return true; }
    unsigned long long calEatExpByUID(unsigned long long) const { return 0; }
    // A new list (autoreleased) of one reward: a pet (kind 2) of the type id, one of it.
    kite::ObjectArray* getPetRestoreMaterial(unsigned char, unsigned short typeId, unsigned char) const;

    // ---- Derived values
    // base x ((level - 1) x 0.1 + 1) x 2^(quality x 0.1), each step in single
    // precision, truncated; 0 to 4294967295 (NaN: 0).
    static unsigned int calPetAttack(unsigned int base, unsigned short level, unsigned short quality);
    static unsigned int calPetHP(unsigned int base, unsigned short level, unsigned short quality);
    // A new autoreleased record for showing a pet that is not owned: pet id 0,
    // the template's type id, the quality and level given, attack and hit
    // points by the formula, fight power equal to that attack, experience 0,
    // the template linked. Null for a null template.
    static QX_PetData* createInstance(QX_PetTemplate* tmpl, unsigned short quality, unsigned short level);

    // ---- Display names: the form's name (form by quality), and " +N" (N =
    // quality mod 10, when not 0); " " without a record or template.
    std::string getPetRealName(unsigned long long uid) const;
    // The same with "+N" and no blank.
    std::string getPetRealNameNoSpace(unsigned long long uid) const;
    std::string getPetRealName(unsigned short typeId, unsigned short quality) const;
    // The form-1 name, or the name of a form; " " without a template (or for form 0).
    std::string getPetRealNameWithType(unsigned short typeId) const;
    std::string getPetRealNameWithType(unsigned short typeId, int form) const;

    // ---- Order: team members first, then other cards before experience
    // cards, then higher star, quality and level, then lower type id.
    void sortPetDataArray();

    // ---- Replies
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvpet_info(QX_MsgBuffer* b);
    void recvpet_new(QX_MsgBuffer* b);
    void recvpet_new_list(QX_MsgBuffer* b);
    void recvpet_ger_more(QX_MsgBuffer* b);
    void recvpet_update(QX_MsgBuffer* b);
    void recvpet_update_exp(QX_MsgBuffer* b);
    void recvpet_del(QX_MsgBuffer* b);
    void recvpet_sell(QX_MsgBuffer* b);
    void recvpet_eat(QX_MsgBuffer* b);
    void recvpet_up_rank(QX_MsgBuffer* b);
    // The breakthrough's analytics: the first items of the recipe the main pet's quality names.
    void reportBreakthrough(const QX_PetData* main);

private:
    friend class kite::Singleton<QX_PetMgr>;
    QX_PetMgr();
    ~QX_PetMgr() override;

    // Reads `n` records onto the end of the list; the number appended.
    unsigned int appendRecords(QX_MsgBuffer* b, unsigned int n);
    // Reads one record (one reference for the caller), or null when it is cut (logged).
    QX_PetData* readRecord(QX_MsgBuffer* b) const;
    // Attack and hit points from the template when the hit points are 0.
    static void derive(QX_PetData* pet, const QX_PetTemplate* tmpl);
    // The record's template: the linked one while it is of the record's type id, else the one of its
    // type id in the map (no log line).
    QX_PetTemplate* templateOf(const QX_PetData* pet) const;
    // The display name of a record, with the blank before "+N" or without; " " without a template.
    std::string realName(const QX_PetData* pet, bool blank) const;

    kite::RefPtr<kite::ObjectArray> pets_;
    std::map<unsigned short, kite::RefPtr<QX_PetTemplate>> templates_;
    unsigned long long levels_[kMaxLevel + 1] = {};
    kite::RefPtr<kite::ObjectArray> qualityCosts_;
    kite::RefPtr<kite::ObjectArray> godCosts_;
    kite::RefPtr<kite::ObjectArray> eatMaterials_;

    // The index by id: the first record of each id, built (when `indexed_`)
    // while the list had this revision and count and the ids this revision;
    // `indexDuplicates_` when some id has more than one record.
    mutable std::unordered_map<unsigned long long, QX_PetData*> index_;
    mutable unsigned long indexedList_ = 0;
    mutable unsigned int indexedCount_ = 0;
    mutable unsigned long indexedIds_ = 0;
    mutable bool indexed_ = false;
    mutable bool indexDuplicates_ = false;

    // What the display order depends on besides the list: the records' keys
    // and ids, the templates and the team's members (by pet id; kNoPet for none).
    static constexpr int kTeamSlots = 6;
    static constexpr unsigned long long kNoPet = ~0ULL;
    struct OrderStamp {
        unsigned long list = 0, keys = 0, ids = 0, templates = 0;
        unsigned long long team[kTeamSlots] = {};
        bool operator==(const OrderStamp& o) const;
    };
    OrderStamp orderNow() const;
    // Whether the list stands as the last sort (or a placed change since) left it: every
    // record's sortKey_ is its key and the keys ascend.
    bool inDisplayOrder() const { return ordered_ && order_ == orderNow(); }
    void markDisplayOrder() {
        order_ = orderNow();
        ordered_ = true;
    }
    // The record's place in the display order, lower first (`hasTemplate` false: it has none, and no place).
    unsigned long long keyOf(QX_PetData* pet, QX_TeamData* team, bool* hasTemplate) const;
    // Moves a changed record of a list in display order to the place the sort gives it; false
    // (nothing moved) when it has no place or is not where its key says.
    bool placeChanged(QX_PetData* pet);
    OrderStamp order_;
    bool ordered_ = false;
    unsigned long templatesRevision_ = 0;

    // The list, the pushes and the growth and sale replies; registered once the tables are read.
    QX_ReplyRegistration replies_{this,
                                  &QX_PetMgr::onMsgRecv,
                                  {10402, 10415, 10405, 10421, 10406, 10423, 10425, 10430, 10474, 10429}};
};

// Folder items/data: items, equipment and compose data and managers, and the reward reader.
//
// The item manager: the item templates and the small item tables, every item
// the player owns grouped into lists by kind, the daily use limits, the
// sign-in and login reward records, and the item messages (1060x to 1063x,
// 10139/10140, 11001 to 11006). Windows never change item records: they send
// through the manager, which registers its replies when it is made (before any
// window, so its handler runs first on a shared id) and regroups its lists.
//
// Rules kept here:
//  - One record per uid. A bag record (10602, 10613, 10627) whose uid is held
//    raises the held stack's number (capped at 65535) and adds no second
//    record; an equipment record (10605) whose uid is held updates that record
//    and keeps its number.
//  - Counts are the server's: every loop over records ends at the first one
//    not read whole (with a log line), and no value that was not read is used.
//  - A record whose template is missing keeps type and star 0 and stays in
//    the all-items list only (logged once per template id).
//  - The four orders are the exchange sort of QX_SortArray.h (not stable); a
//    bag already in order makes no exchange, and is not walked pairwise.
//  - A delete list (10619) takes, for each naming of a uid, the next record
//    of it in list order (as one removal of the first record per naming
//    would), all in one sweep of the bag; a uid named more often than it is
//    held is logged once with the count. A bag whose order and groups stand
//    as the last sort and regrouping left them stays in order and loses the
//    records from each group in one walk; otherwise it is sorted and regrouped.
//  - Texts copied into callers' buffers are cut at a UTF-8 boundary to fit.
//  - Lookups by uid answer as a search of the all-items list in order would
//    (the first record of a uid). An index keyed by uid answers while the list
//    (its revision and count) and the uid of every record it holds are as
//    they were when it was built. The first lookup after any change searches
//    the list; a second one with nothing changed in between builds the index,
//    so a change followed by one lookup costs no more than the search.
//
// Test seams (the add... operations and setRenameCardCount) fill the lists
// directly; the next regrouping rebuilds every list but the all-items list.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "QX_DataMgr.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singleton.h"

class DescriptionCommonUnit;
class QX_ItemData;
class QX_ItemTemplate;
class QX_MsgBuffer;
class QX_UseItemRule;
class SocketResponse;
namespace kite {
class Sprite;
}

class QX_ItemMgr : public QX_DataMgr, public kite::Singleton<QX_ItemMgr> {
public:
    // ---- The requests and the replies they wait for
    static constexpr QX_RequestIds kLoginReward{10139, 10140};
    static constexpr QX_RequestIds kItemBag{10601, 10602};
    static constexpr QX_RequestIds kItemEquip{10604, 10605};
    static constexpr QX_RequestIds kItemSell{10607, 10608};
    static constexpr QX_RequestIds kDownEquip{10609, 10610};
    static constexpr QX_RequestIds kUpEquip{10611, 10612};
    static constexpr QX_RequestIds kItemUse{10617, 10618};
    static constexpr QX_RequestIds kReinforce{10620, 10621};
    static constexpr QX_RequestIds kMaxReinforce{10622, 10623};
    static constexpr QX_RequestIds kUpRank{10625, 10626};
    static constexpr QX_RequestIds kCompound{10631, 10632};
    static constexpr QX_RequestIds kEatTreasure{10633, 10634};
    static constexpr QX_RequestIds kItemUseInfo{10637, 10638};
    static constexpr QX_RequestIds kDailyList{11001, 11002};
    static constexpr QX_RequestIds kDailyDraw{11005, 11006};
    // Pushes: new items, number changes, deletes, a rank change, more items.
    static constexpr unsigned short kNewItemsId = 10613;
    static constexpr unsigned short kNumberChangesId = 10614;
    static constexpr unsigned short kDeletesId = 10619;
    static constexpr unsigned short kRankChangeId = 10624;
    static constexpr unsigned short kMoreItemsId = 10627;

    static constexpr const char* kItemFile = "config/item/item.xml";
    static constexpr const char* kItemRankFile = "config/item/item_rank.xml";
    static constexpr const char* kItemPointFile = "config/item/item_point.xml";
    static constexpr const char* kTitleRewardFile = "config/item/arena_level_reward.xml";

    static constexpr unsigned short kRenameCardId = 50017;
    static constexpr unsigned short kCoinId = 30007;
    static constexpr unsigned short kGoldId = 30008;
    static constexpr unsigned short kReputationId = 30006;
    static constexpr unsigned short kRoleExpId = 30005;
    static constexpr unsigned short kPetExpId = 21104;
    // Universal pieces for star 3, 4 and 5: pets from 21141, equipment from 21144.
    static constexpr unsigned short kFirstUniversalPetPiece = 21141;
    static constexpr unsigned short kFirstUniversalEquipPiece = 21144;

    // Changes whenever the template map of any manager changes (records keep
    // the template they found until then).
    static unsigned long templateGeneration() { return templateGeneration_; }

    // ---- Senders: each makes the manager first (so its replies are
    // registered); false when the request cannot be queued.
    static bool send_role_login_reward();
    static bool senditem_bag();
    static bool senditem_equip();
    // Every item marked for sale, in all-items order; with none marked nothing
    // goes out: the boxes go and the toast "未选择出售道具." shows.
    static bool senditem_sell();
    static bool senditem_down_equip(unsigned long long petUid, unsigned char position);
    // Shows the waiting indicator ("", 15 s) after sending. A refused change
    // (10612 result other than 1) is only logged here; the change list shows
    // kEquipFailedText.
    static constexpr const char* kEquipFailedText = "换装失败";
    static bool senditem_up_equip(unsigned long long petUid, unsigned char position, unsigned long long itemUid,
                                  unsigned long long itemWearer);
    static bool senditem_use(unsigned long long uid, unsigned char count);
    static bool senditem_reinforce(unsigned long long itemUid, unsigned long long wearer);
    static bool senditem_max_reinforce(unsigned long long itemUid, unsigned long long wearer);
    static bool senditem_up_rank(unsigned long long main, unsigned long long material, unsigned long long mainWearer,
                                 unsigned long long materialWearer);
    static bool senditem_compound(unsigned short pieceItemId);
    // A treasure (types 33 to 36 of the equipment list) eats the materials:
    // 10633 {u64 treasure, u64 its wearer, u16 n, n x u64}; the materials are
    // remembered for the reply. False (nothing sent) when the treasure is not held.
    static bool senditem_eat_treasure(unsigned long long treasureUid, const std::vector<unsigned long long>& materials);
    static bool senditem_use_info();
    static bool senddaily_get_list();
    static bool senddaily_draw(unsigned char kind);

    // ---- Replies
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    const QX_ReplyRegistration& replies() const { return replies_; }

    // ---- Templates and owned items
    // The template, or null.
    QX_ItemTemplate* getItemTemplateByID(unsigned short id) const;
    // The first record with that uid, or null (logged).
    QX_ItemData* getItemDataByUID(unsigned long long uid) const;
    // The first record with that uid in the equipment list, or null (logged).
    QX_ItemData* getEquipByUID(unsigned long long uid) const;
    // The sum of the numbers of every record of that template.
    unsigned int getItemEntityCount(unsigned short itemId) const;
    // The number of the first rename card (50017), else 0.
    int getRenameCardCount() const;
    static bool CheckIsDebris(unsigned short type) { return type >= 11 && type <= 16; }
    // Attribute types 13 and 14 are shown divided by 100 with a percent sign.
    static bool isAttrValueDecimal(int type) { return type == 13 || type == 14; }

    // ---- The lists, each an array of QX_ItemData in the manager's order
    kite::ObjectArray* getItemArray() const { return items_.get(); }
    kite::ObjectArray* getEquipArray() const { return equipment_.get(); }
    // The equipment of one type (1, 2, 3, 33 to 36); null for another type.
    kite::ObjectArray* getEquipArrayByType(unsigned char type) const;
    // Types 24 and 38 in front, then 19 (without the universal pieces) and 39.
    kite::ObjectArray* getOtherItemArray() const { return others_.get(); }
    kite::ObjectArray* getEquipPieceArray() const { return equipPieces_.get(); }
    // The pet pieces (type 20), in stored order; numbers of 0 may be present.
    kite::ObjectArray* getPieceArray() const { return petPieces_.get(); }
    kite::ObjectArray* getFormulaArray() const { return formulas_.get(); }
    kite::ObjectArray* getType18Array() const { return type18_.get(); }
    kite::ObjectArray* getDebrisArray() const { return debris_.get(); }
    // The experience cards, sorted first (star high first, then item id low first).
    kite::ObjectArray* getExpCardArray();

    // ---- The small tables and the reward records
    kite::ObjectArray* getQualityCostArray() const { return qualityCosts_.get(); }
    kite::ObjectArray* getUseItemRuleArray() const { return useRules_.get(); }
    kite::ObjectArray* getExpCardTable() const { return expCardTable_.get(); }
    kite::ObjectArray* getDailyRewardArray() const { return dailyRewards_.get(); }
    kite::ObjectArray* getLoginRewardArray() const { return loginRewards_.get(); }
    kite::ObjectArray* getTitleRewardArray() const { return titleRewards_.get(); }
    const std::vector<int>& getLoginRecordList() const { return loginRecords_; }
    const std::vector<unsigned short>& getEnhanceLevelList() const { return enhanceLevels_; }
    // The level-up window empties it once it has played every step.
    void clearEnhanceLevelList() { enhanceLevels_.clear(); }
    // The materials of the treasure eating that waits for its reply.
    const std::vector<unsigned long long>& getEatMaterials() const { return eatMaterials_; }

    // ---- Orders and regrouping
    // What the all-items order compares of a record, packed so that the record
    // that comes first has the greater value: worn (bit 40), then rank + 100 x
    // template star (bits 24 to 39, at most 25 755), then level (bits 16 to
    // 23), then the item id reversed (bits 0 to 15: the lower id first).
    struct SortKey {
        unsigned long long value;
        static SortKey of(QX_ItemData* item);
        static bool mustComeBefore(const SortKey& first, const SortKey& second) { return first.value > second.value; }
    };
    // The all-items order: true when `first` must come before `second`.
    static bool mustComeBefore(QX_ItemData* first, QX_ItemData* second) {
        return SortKey::mustComeBefore(SortKey::of(first), SortKey::of(second));
    }
    // Sorts the all-items list, then regroups.
    void sortQX_ItemDataArray();
    // Rebuilds every list from the all-items list.
    void updateSubArray();
    void sortOtherArray();
    void sortDebrisArray();
    void clearItemForSell();
    // Removes the first record with that uid and regroups; false when none.
    bool removeItemByUID(unsigned long long uid);

    // ---- Names, prices and attributes
    std::string getItemNameByTid(unsigned short id) const;
    // The template's name into the buffer (empty when unknown), cut to fit.
    char* realNameByTypeID(char* buffer, size_t size, unsigned short id) const;
    // The display name of an owned item into the buffer: the name, "[完美]%s"
    // at rank 10, "%s +%d" at another rank but 0; empty when unknown; cut to fit.
    char* realName(char* buffer, size_t size, unsigned long long uid) const;
    std::string realName(unsigned long long uid) const;
    // Cost x (level x 0.1 + 1) x (rank x 0.1 + 1), in floats, truncated; 0 when unknown.
    unsigned int getItemCostByUID(unsigned long long uid) const;
    // The coin cost of the next enhance step; 0 when unknown.
    unsigned int getEnhanceItemCostByUID(unsigned long long uid) const;
    // The template's star; rank / 10 for a record without template; 0 when unknown.
    unsigned char getItemQualityByUid(unsigned long long uid) const;
    // The rows of item_property.xml (by attribute type) and itemtype.xml (by item type).
    DescriptionCommonUnit* getItemAttributeCommon(unsigned short type) const;
    DescriptionCommonUnit* getItemTypeCommon(unsigned short type) const;
    // "%s：%s%d%s": the attribute's name, the sign, the number and the suffix.
    std::string attrConvertToDes(int type, float value) const;
    // "%s%d%s": the sign, the number and the suffix.
    std::string attrConvertToDesValue(int type, float value) const;

    // ---- Pieces and exchanges
    unsigned int getCanComposItemNumByType(QX_ItemData* piece) const;
    unsigned int getCanComposPetNumByType(QX_ItemData* piece) const;
    unsigned int getCanComposItemNum() const;
    unsigned int getCanComposPetNum() const;
    // The plain copies (level up to 9, rank 0, not worn) of a template, at least 1 per record.
    unsigned int getItemNumForExchangeByType(unsigned short itemId) const;
    // The universal pieces held for a star (3 to 5), pets or equipment.
    unsigned int getUniversalPieceCount(unsigned char star, bool forPets) const;

    // ---- Daily use rules and experience cards
    // Uses left today; 0xFFFFFFFF when the item has no rule.
    unsigned int getUseItemLastTimesByTID(unsigned short itemId) const;
    // The rule's use type, 0 without a rule.
    unsigned char getUseItemType(unsigned short itemId) const;
    // Appends the item id of every rule of that use type, in rule order.
    void getUseItemTidByType(int useType, std::vector<unsigned short>& out) const;
    // Merges a rule: a held rule of the item takes its uses left (and its use
    // type when that is not 0); otherwise the rule is appended.
    void setUseItemLastTimes(QX_UseItemRule* rule);
    // Re-reads the use rules of config/item/item_point.xml and merges each, so
    // every configured item has its configured uses again (the exp cards stay).
    void initUseItemLastTimes();
    unsigned int getExpByTid(unsigned short itemId) const;
    // Gives the sprite the named frame of "global.plist" (loaded first);
    // nothing for a null sprite, an empty name or an unknown frame.
    static void setSpriteFrame(kite::Sprite* sprite, const char* frameName);

    // ---- Earlier forms kept for their callers
    // Uses left today, -1 when the item has no rule.
    int getUseItemLastTimes(unsigned short itemId) const;
    void setUseItemLastTimes(unsigned short itemId, int times);
    // How often initUseItemLastTimes ran since the manager was made (its own first read not counted).
    int useItemResetCount() const { return useResets_; }

    // ---- Test seams
    void addItemTemplate(QX_ItemTemplate* tmpl);  // the first template of an id stays
    void addItemData(QX_ItemData* item, bool equipment);
    void addOtherItem(QX_ItemData* item);
    void addPieceData(QX_ItemData* piece);
    void addUseItemRule(QX_UseItemRule* rule);
    void setRenameCardCount(int count) { renameCardOverride_ = count; }
    void setEatMaterials(const std::vector<unsigned long long>& uids) { eatMaterials_ = uids; }

    // ---- Readers of the replies
    void recvitem_bag(QX_MsgBuffer* b);
    void recvitem_equip(QX_MsgBuffer* b);
    void recvitem_new(QX_MsgBuffer* b);
    void recvitem_more(QX_MsgBuffer* b);
    void recvitem_update_num(QX_MsgBuffer* b);
    void recvitem_delete(QX_MsgBuffer* b);
    void recvitem_update_rank(QX_MsgBuffer* b);
    void recvitem_sell(QX_MsgBuffer* b);
    void recvitem_up_equip(QX_MsgBuffer* b);
    void recvitem_down_equip(QX_MsgBuffer* b);
    void recvitem_use(QX_MsgBuffer* b);
    void recvitem_reinforce(QX_MsgBuffer* b);
    void recvitem_max_reinforce(QX_MsgBuffer* b);
    void recvitem_up_rank(QX_MsgBuffer* b);
    void recvitem_compound(QX_MsgBuffer* b);
    void recvitem_eat_treasure(QX_MsgBuffer* b);
    void recvitem_use_info(QX_MsgBuffer* b);
    void recvrole_login_reward(QX_MsgBuffer* b);
    void recvdaily_get_list(QX_MsgBuffer* b);
    void recvdaily_draw(QX_MsgBuffer* b);

private:
    friend class kite::Singleton<QX_ItemMgr>;
    QX_ItemMgr();
    ~QX_ItemMgr() override;

    bool initItemTemplete();
    bool initQualityCost();
    void readUseRules();
    void initExpCard();
    bool initTitleRewardTemplete();

    // Reads the count and that many bag records, adding each (one record per
    // uid); answers the count (0 when it cannot be read).
    unsigned int readBagRecords(QX_MsgBuffer* b, const char* what);
    // Appends a record whose uid is not among `held` (and adds it there), else
    // raises the held stack's number.
    void addBagRecord(QX_ItemData* record, std::unordered_set<unsigned long long>& held);
    // The record with that uid in the all-items list, or null (no log).
    QX_ItemData* findItem(unsigned long long uid) const;
    // What the index by uid depends on: the all-items list and the records' uids.
    struct IndexStamp {
        unsigned long list = 0;
        unsigned int count = 0;
        unsigned long uids = 0;
        bool operator==(const IndexStamp& o) const { return list == o.list && count == o.count && uids == o.uids; }
    };
    // Takes a worn record off its wearer's formation slot (when the wearer stands in one).
    static void takeOffFormation(QX_ItemData* item);
    // Removes a record that is spent (off its formation slot first).
    void spend(QX_ItemData* item, const char* reason);
    // Appends the level gained by each step of an enhance reply.
    void recvEnhance(QX_MsgBuffer* b, bool steps);
    void readLoginRecords(QX_MsgBuffer* b);
    void logMissingTemplate(unsigned short itemId);
    void logListCounts() const;
    static void copyCut(char* buffer, size_t size, const std::string& text);

    static inline unsigned long templateGeneration_ = 1;

    std::map<unsigned short, kite::RefPtr<QX_ItemTemplate>> templates_;
    kite::RefPtr<kite::ObjectArray> items_;
    kite::RefPtr<kite::ObjectArray> equipment_;
    kite::RefPtr<kite::ObjectArray> equipByType_[7];  // types 1, 2, 3, 33, 34, 35, 36
    kite::RefPtr<kite::ObjectArray> others_;
    kite::RefPtr<kite::ObjectArray> equipPieces_;
    kite::RefPtr<kite::ObjectArray> petPieces_;
    kite::RefPtr<kite::ObjectArray> formulas_;
    kite::RefPtr<kite::ObjectArray> type18_;
    kite::RefPtr<kite::ObjectArray> debris_;
    kite::RefPtr<kite::ObjectArray> expCards_;
    kite::RefPtr<kite::ObjectArray> qualityCosts_;
    kite::RefPtr<kite::ObjectArray> useRules_;
    kite::RefPtr<kite::ObjectArray> expCardTable_;
    kite::RefPtr<kite::ObjectArray> dailyRewards_;
    kite::RefPtr<kite::ObjectArray> loginRewards_;
    kite::RefPtr<kite::ObjectArray> titleRewards_;
    std::vector<int> loginRecords_;
    std::vector<unsigned short> enhanceLevels_;
    std::vector<unsigned long long> eatMaterials_;
    std::set<unsigned short> missingTemplates_;  // logged once each
    int useResets_ = 0;
    int renameCardOverride_ = -1;
    // The first record of each uid in the all-items list, built at `indexStamp_` when `indexed_`.
    mutable std::unordered_map<unsigned long long, QX_ItemData*> index_;
    mutable IndexStamp indexStamp_;
    mutable bool indexed_ = false;

    // What the all-items order and the groups depend on: the list, the records'
    // wearers, ranks, levels, ids and types, and the templates.
    struct ListStamp {
        unsigned long list = 0, keys = 0, templates = 0;
        bool operator==(const ListStamp& o) const { return list == o.list && keys == o.keys && templates == o.templates; }
    };
    ListStamp listNow() const;
    // Every list the regrouping fills.
    std::vector<kite::ObjectArray*> groups() const;
    // The list stands in the order the last sort left (`orderedAt_`), and the
    // groups (each at its revision in `groupedRevisions_`) are the last
    // regrouping's of it (`groupedAt_`).
    bool ordered() const { return ordered_ && orderedAt_ == listNow(); }
    bool grouped() const;
    void markGrouped();
    // Takes the records gone from the all-items list out of the groups of the
    // last regrouping, which then is the regrouping of what is left.
    bool takeOutOfGroups(const std::vector<kite::RefPtr<kite::Object>>& gone);
    bool ordered_ = false;
    ListStamp orderedAt_;
    bool grouped_ = false;
    ListStamp groupedAt_;
    std::vector<unsigned long> groupedRevisions_;

    // The replies, registered in this order when the manager is made.
    QX_ReplyRegistration replies_{this,
                                  &QX_ItemMgr::onMsgRecv,
                                  {10602, 10605, 10613, 10614, 10612, 10610, 10608, 10618, 11002, 11006, 10619,
                                   10621, 10623, 10624, 10626, 10632, 10634, 10140, 10638, 10627}};
};

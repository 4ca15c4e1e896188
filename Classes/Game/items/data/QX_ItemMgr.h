// Folder items/data: items, equipment and compose data and managers, and the reward reader.
//
// The item manager. Only what the analytics bridge, the formation and the
// shared helpers use stands so far: the template lookup, the owned items (the
// bag), the equipment list, the list of other items and the daily use rules.
// The item table and the bag replies are not read yet: templates and items
// are added to it.
#pragma once

#include <map>
#include <vector>

#include "QX_DataMgr.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ItemData;
class QX_ItemTemplate;
class QX_UseItemRule;

class QX_ItemMgr : public QX_DataMgr, public kite::Singleton<QX_ItemMgr> {
public:
    // getInstance() makes the manager empty on first use; destroyInstance()
    // deletes it, and the next getInstance() builds a fresh, empty one.

    // The loading scene's requests; each makes the manager first. False when
    // the request cannot be queued.
    static bool send_role_login_reward();
    static bool senditem_bag();
    static bool senditem_equip();
    static bool senddaily_get_list();
    static bool senditem_use_info();
    static constexpr QX_RequestIds kLoginReward{10139, 10140};
    static constexpr QX_RequestIds kItemBag{10601, 10602};
    static constexpr QX_RequestIds kItemEquip{10604, 10605};
    static constexpr QX_RequestIds kDailyList{11001, 11002};
    static constexpr QX_RequestIds kItemUseInfo{10637, 10638};

    // The item template with that id, or null when the item table has none.
    QX_ItemTemplate* getItemTemplateByID(unsigned short id) const;
    // The owned item with that id, or null.
    QX_ItemData* getItemDataByUID(unsigned long long uid) const;
    // The item with that id in the equipment list, or null after a log line.
    QX_ItemData* getEquipByUID(unsigned long long uid) const;

    // The first template of an id stays.
    void addItemTemplate(QX_ItemTemplate* tmpl);
    // Into the bag, and into the equipment list when `equipment`.
    void addItemData(QX_ItemData* item, bool equipment);
    // Into the bag and the list of other items.
    void addOtherItem(QX_ItemData* item);
    void addUseItemRule(QX_UseItemRule* rule);

    // The lists in the manager's order.
    const std::vector<kite::RefPtr<QX_ItemData>>& getItemArray() const { return bag_; }
    const std::vector<kite::RefPtr<QX_ItemData>>& getEquipArray() const { return equipment_; }
    const std::vector<kite::RefPtr<QX_ItemData>>& getOtherItemArray() const { return others_; }
    const std::vector<kite::RefPtr<QX_UseItemRule>>& getUseItemRuleArray() const { return useRules_; }

    // The rename cards owned. The bag's item kinds are not read yet: 0 unless set.
    int getRenameCardCount() const { return renameCards_; }
    void setRenameCardCount(int count) { renameCards_ = count; }

    // ---- Bag counts and pet pieces (the backpack entrance reads them)
    // The held pet pieces in stored order (entries with a count of 0 may be present).
    const std::vector<kite::RefPtr<QX_ItemData>>& getPieceArray() const { return pieces_; }
    void addPieceData(QX_ItemData* piece);

    // ---- Daily use limits
    // Re-reads config/item/item_point.xml (data > time|times with id, times,
    // type) into the uses-left table, so every limited item has its full daily
    // allowance again. A file that cannot be read leaves the table empty (logged).
    void initUseItemLastTimes();
    // Uses left today of an item template; -1 when the item has no limit.
    int getUseItemLastTimes(unsigned short itemId) const;
    void setUseItemLastTimes(unsigned short itemId, int times);
    // How often the table was read (a read-back for the midnight reset).
    int useItemResetCount() const { return useResets_; }

    static constexpr const char* kItemPointFile = "config/item/item_point.xml";

private:
    friend class kite::Singleton<QX_ItemMgr>;
    QX_ItemMgr();
    ~QX_ItemMgr() override;
    std::vector<kite::RefPtr<QX_ItemData>> pieces_;
    std::map<unsigned short, int> useLastTimes_;
    int useResets_ = 0;
    std::map<unsigned short, kite::RefPtr<QX_ItemTemplate>> templates_;
    std::vector<kite::RefPtr<QX_ItemData>> bag_;
    std::vector<kite::RefPtr<QX_ItemData>> equipment_;
    std::vector<kite::RefPtr<QX_ItemData>> others_;
    std::vector<kite::RefPtr<QX_UseItemRule>> useRules_;
    int renameCards_ = 0;
};

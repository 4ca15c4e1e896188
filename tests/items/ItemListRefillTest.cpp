// The item lists and the material choosers keep their cells: a table cell
// handed back by the table and asked for another index keeps its cell, filled
// again, and shows exactly what a new cell for that index shows (the visible
// node trees with their texts, places, sizes and states compared). Each pair
// of rows differs in what such a row can show, and each pair is run both ways;
// a chooser switched to its other tab makes its rows anew. The backpack's
// pages share one table: a row of one page asked for by another keeps its
// item cell (of the other kind) or gives way to the page's own cell.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "NodeTreeDump.h"
#include "QX_EquipBackpackDataSource.h"
#include "QX_ItemBackpackDataSource.h"
#include "QX_ItemDebrisDataSource.h"
#include "QX_LayerChooseMaterial.h"
#include "QX_LayerDressedEquip.h"
#include "QX_LayerListEquipChange.h"
#include "QX_LayerListItemEnhance.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_LayerSelectMaterial.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "TeamDataStruct.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace {

// Gives null for a missing cell, an empty cell and a cell with several children. A result that is
// not null is therefore the one item cell inside the table cell, and comparing two results tells
// whether it was kept.
kite::Node* onlyChild(kite::Node* cell) { return cell != nullptr && cell->childCount() == 1 ? cell->children().front() : nullptr; }

}  // namespace

class ItemListRefillTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        // Called for its effect only: the first call makes the manager, so it exists before any
        // window or data source asks for it.
        mgr();
    }
    // Puts one record into the manager without a server reply. The local reference takes over the
    // one that new gave, so after the return the record lives by the manager's references. The
    // sort comes with each add, so the lists are in order whenever a test reads row positions from
    // them.
    static void own(unsigned long long uid, unsigned short id, unsigned char level, unsigned char rank,
                    unsigned short number, unsigned long long wearer, bool equipment) {
        auto item = kite::RefPtr<QX_ItemData>::adopt(new QX_ItemData(uid, id, 0));
        item->setItemLevel(level);
        item->setItemRank(rank);
        item->setItemNumber(number);
        item->setItemPetID(wearer);
        mgr()->addItemData(item.get(), equipment);
        mgr()->sortQX_ItemDataArray();
    }
    // The attack follows from the hp, a tenth of it: 9000 gives 900 and 800 gives 80. Two pets of
    // one type therefore differ in both numbers.
    static void ownPet(unsigned long long uid, unsigned short type, unsigned short quality, unsigned int hp) {
        auto pet = kite::RefPtr<QX_PetData>::adopt(new QX_PetData());
        pet->setPetID(uid);
        pet->setPetTypeID(type);
        pet->setPetQuallity(quality);
        pet->setPetHpMax(hp);
        pet->setPetAttack(hp / 10);
        QX_PetMgr::getInstance()->addPetData(pet.get());
    }
    // Keeps the list's order, because callers turn a uid's place in the result into a table index.
    // A null list gives an empty result, in which no uid is found. The cast is unchecked, so pass
    // only lists of QX_ItemData.
    static std::vector<unsigned long long> uidsOf(kite::ObjectArray* list) {
        std::vector<unsigned long long> out;
        for (unsigned int i = 0; list != nullptr && i < list->count(); ++i)
            out.push_back(static_cast<QX_ItemData*>(list->objectAtIndex(i))->getItemUID());
        return out;
    }
};

// A cell is made for one row, handed back for another, and its dump is compared with that of a
// cell newly made for the second row. The cases share the records set up here, so changing one
// record can remove the very difference that some pair depends on.
TEST_F(ItemListRefillTest, AReusedCellShowsWhatANewCellShowsInEveryItemListAndChooser) {
    // Equipment of the fixture's table: 10001 (star 3, attack), 10004 (star 5), 10101 (star 4, a rate).
    own(301, 10001, 10, 2, 1, 0, true);
    own(302, 10001, 1, 0, 1, 77, true);  // worn by another pet
    own(303, 10004, 1, 0, 1, 0, true);
    own(304, 10001, 3, 0, 1, 0, true);
    own(306, 10001, 20, 5, 1, 0, true);
    own(305, 10101, 1, 0, 1, 0, true);
    // Other items: boxes of 25 and of 1, a potion, a sundry with its description.
    own(401, 22000, 1, 0, 25, 0, false);
    own(402, 22000, 1, 0, 1, 0, false);
    own(403, 21001, 1, 0, 3, 0, false);
    own(404, 19001, 1, 0, 2, 0, false);
    own(405, 9999, 1, 0, 1, 0, false);  // no template: the cell shows its layout only
    // Pets for the chooser's pet tab.
    auto fire = kite::RefPtr<QX_PetTemplate>::adopt(new QX_PetTemplate());
    fire->setPetTypeID(1011);
    fire->setPetStar(3);
    fire->setPetForm(1, "小火", "face_1011_1.png", "card_1011_1.png");
    fire->setPetForm(2, "大火", "face_1011_2.png", "card_1011_2.png");
    QX_PetMgr::getInstance()->addPetTemplate(fire.get());
    ownPet(501, 1011, 13, 9000);
    ownPet(502, 1011, 0, 800);
    TeamDataStruct wearer;
    // The worn-equipment case captures this struct by reference and passes its address to the
    // window, so it must outlive the windows opened in the loop.
    wearer.items[1] = item(301);
    wearer.items[2] = item(305);

    using Open = std::function<QX_ResWindow*()>;
    using Rows = std::function<std::vector<unsigned long long>(QX_ResWindow*)>;
    // This getter and the ones below cast without a check, so a case must name the getter that
    // fits the window its opener makes.
    const Rows itemList = [](QX_ResWindow* w) { return static_cast<QX_LayerItemList*>(w)->getItems(); };
    const Open refill = [] {
        QX_LayerRechargeItemList* list = QX_LayerRechargeItemList::create();
        // No record has uid 999. The list must still keep it as a row, or the search for its
        // position fails the case.
        if (list != nullptr) list->setItems({401, 402, 403, 404, 405, 999});
        return list;
    };
    const Rows changeRows = [](QX_ResWindow* w) { return static_cast<QX_LayerListEquipChange*>(w)->getCandidates(); };
    const Rows selectRows = [](QX_ResWindow* w) { return static_cast<QX_LayerSelectMaterial*>(w)->getCandidates(); };
    const Rows chooseRows = [](QX_ResWindow* w) { return static_cast<QX_LayerChooseMaterial*>(w)->getCandidates(); };
    // Here j and i are uids, not positions: the loop looks up where the window placed them. A
    // window may order its rows as it likes, as long as both uids are among them.
    struct Case {
        const char* what;
        Open open;
        Rows rows;
        unsigned long long j, i;
    } cases[] = {
        {"refill list: ten boxes and a potion", refill, itemList, 401, 403},
        {"refill list: one box and an item no longer held", refill, itemList, 402, 999},
        {"refill list: a sundry and ten boxes", refill, itemList, 404, 401},
        {"refill list: ten boxes and an item without its template", refill, itemList, 401, 405},
        {"refine materials: two ranks and levels", [] { return QX_LayerListItemEnhance::create(301); },
         [](QX_ResWindow* w) { return static_cast<QX_LayerListItemEnhance*>(w)->getMaterials(); }, 304, 306},
        {"change list: unworn and worn by another", [] { return QX_LayerListEquipChange::create(5, 1, 0, 7); },
         changeRows, 303, 302},
        {"change list: two of one template", [] { return QX_LayerListEquipChange::create(5, 1, 0, 7); }, changeRows,
         301, 304},
        {"select list: a rate and an attack", [] { return QX_LayerSelectMaterial::create({305, 301, 303}, 0, 2); },
         selectRows, 305, 301},
        {"select list: no attribute and a rate", [] { return QX_LayerSelectMaterial::create({305, 301, 303}, 0, 2); },
         selectRows, 303, 305},
        {"chooser, equipment: an attack and a rate", [] { return QX_LayerChooseMaterial::create(2); }, chooseRows, 301,
         305},
        {"chooser, pets: two ranks", [] { return QX_LayerChooseMaterial::create(1); }, chooseRows, 501, 502},
        {"worn equipment: an attack and a rate", [&] { return QX_LayerDressedEquip::create(&wearer); },
         [](QX_ResWindow* w) { return uidsOf(static_cast<QX_LayerDressedEquip*>(w)->getItems()); }, 301, 305},
    };
    for (const Case& c : cases) {
        // One direction finds what a fuller row leaves behind in a plainer one; the other finds
        // what the plainer row hid and the refill does not bring back.
        for (const bool reverse : {false, true}) {
            // For the first case, the forward run makes the row of 401 and refills it as 403; the
            // reversed run goes from 403 to 401.
            const unsigned long long first = reverse ? c.i : c.j;
            const unsigned long long next = reverse ? c.j : c.i;
            const std::string what = std::string(c.what) + (reverse ? " (reversed)" : "");
            kite::RefPtr<QX_ResWindow> window(c.open());
            ASSERT_TRUE(window) << what;
            auto* source = dynamic_cast<kite::TableViewDataSource*>(window.get());
            ASSERT_NE(source, nullptr) << what;
            const std::vector<unsigned long long> rows = c.rows(window.get());
            const auto from = std::find(rows.begin(), rows.end(), first);
            const auto to = std::find(rows.begin(), rows.end(), next);
            // Checked before the subtractions below, as an end iterator would give an index one
            // past the last row. A failed ASSERT leaves the whole test, so the cases after it do
            // not run.
            ASSERT_TRUE(from != rows.end() && to != rows.end()) << what;

            qxtest::CellTables tables;
            kite::RefPtr<kite::TableViewCell> cell(source->tableCellAtIndex(tables.fresh(), from - rows.begin()));
            ASSERT_TRUE(cell) << what;
            // Held by a reference and not just remembered: if the refill dropped the child, a new
            // node could get the freed address, and the pointer comparison would pass by chance.
            const kite::RefPtr<kite::Node> unit(onlyChild(cell.get()));  // none in an empty row
            // Must be taken before the next call, which refills this same cell and so overwrites
            // the state recorded here.
            const std::string before = qxtest::shownTree(cell.get());
            kite::RefPtr<kite::TableViewCell> reused(
                source->tableCellAtIndex(tables.holding(cell.get()), to - rows.begin()));
            EXPECT_EQ(reused.get(), cell.get()) << what;
            const kite::RefPtr<kite::TableViewCell> made = qxtest::CellTables::made(source, to - rows.begin());
            // Guards the comparison after it: if both rows looked alike, a cell handed back
            // without any refill would pass.
            EXPECT_NE(before, qxtest::shownTree(made.get())) << what << ": the two rows differ";
            EXPECT_EQ(qxtest::shownTree(reused.get()), qxtest::shownTree(made.get())) << what;
            // Where either row has no single child there is no node to keep, and the equal dumps
            // alone decide.
            if (unit && onlyChild(made.get()) != nullptr) {
                EXPECT_EQ(onlyChild(reused.get()), unit.get()) << what << ": the cell is filled again, not made anew";
            }
        }
    }

    // The chooser's pet row, reused after the tab changed to equipment, gives way to an item row.
    kite::RefPtr<QX_LayerChooseMaterial> chooser(QX_LayerChooseMaterial::create(1));
    ASSERT_TRUE(chooser);
    qxtest::CellTables tables;
    kite::RefPtr<kite::TableViewCell> cell(chooser->tableCellAtIndex(tables.fresh(), 0));
    // The tab changes after the cell was made and before it is handed back, so index 0 meant a pet
    // when the cell was filled and means a piece of equipment when it is asked for again.
    chooser->onEquipClicked(nullptr);
    const std::string petRow = qxtest::shownTree(cell.get());
    kite::RefPtr<kite::TableViewCell> reused(chooser->tableCellAtIndex(tables.holding(cell.get()), 0));
    const std::string itemRow = qxtest::shownTree(qxtest::CellTables::made(chooser.get(), 0).get());
    EXPECT_NE(petRow, itemRow);
    // Only the look is compared, not the identity of the child, since this row is made anew.
    EXPECT_EQ(qxtest::shownTree(reused.get()), itemRow);
}

// Works like the test above, but the first row and the next each come from a page of their own,
// and the pairs that should run both ways are listed twice instead of being reversed by the loop.
TEST_F(ItemListRefillTest, AReusedBackpackRowShowsWhatANewRowShowsOnEveryPageAndAcrossPages) {
    own(301, 10001, 10, 2, 1, 0, true);
    own(302, 10004, 1, 0, 1, 77, true);  // worn
    own(401, 22000, 1, 0, 25, 0, false);
    own(403, 21001, 1, 0, 3, 0, false);
    own(404, 19001, 1, 0, 2, 0, false);
    // Debris of the fixture's table: 25001 (star 2, 10 make one) and 25002 (star 3, 10 make one).
    own(601, 25001, 1, 0, 12, 0, false);  // enough: the compose node shows
    own(602, 25002, 1, 0, 3, 0, false);
    // Both debris records must have reached their own list, or the debris cases would find no
    // rows.
    ASSERT_EQ(mgr()->getDebrisArray()->count(), 2u);
    // These references keep the three sources alive, since Page holds bare pointers.
    kite::RefPtr<QX_ItemBackpackDataSource> items(QX_ItemBackpackDataSource::create());
    kite::RefPtr<QX_EquipBackpackDataSource> equipment(QX_EquipBackpackDataSource::create());
    kite::RefPtr<QX_ItemDebrisDataSource> debris(QX_ItemDebrisDataSource::create());
    struct Page {
        kite::TableViewDataSource* source;
        kite::ObjectArray* rows;
    };
    // Each source goes with the manager's list whose order gives its row numbers. A wrong pairing
    // would test other rows than the case names.
    const Page itemPage{items.get(), mgr()->getOtherItemArray()};
    const Page equipPage{equipment.get(), mgr()->getEquipArray()};
    const Page debrisPage{debris.get(), mgr()->getDebrisArray()};
    struct Case {
        const char* what;
        Page first;
        unsigned long long j;
        Page next;
        unsigned long long i;
        bool sameCell;  // the row's cell is filled again (else made anew, of the other page's kind)
    } cases[] = {
        {"items: ten boxes and a potion", itemPage, 401, itemPage, 403, true},
        {"items: a potion and a sundry", itemPage, 403, itemPage, 404, true},
        {"equipment: worn and unworn", equipPage, 302, equipPage, 301, true},
        {"equipment: unworn and worn", equipPage, 301, equipPage, 302, true},
        {"debris: enough and short", debrisPage, 601, debrisPage, 602, true},
        {"debris: short and enough", debrisPage, 602, debrisPage, 601, true},
        {"equipment row on the items page", equipPage, 302, itemPage, 401, true},
        {"items row on the equipment page", itemPage, 404, equipPage, 301, true},
        {"items row on the debris page", itemPage, 401, debrisPage, 601, false},
        {"debris row on the equipment page", debrisPage, 602, equipPage, 302, false},
    };
    for (const Case& c : cases) {
        const std::vector<unsigned long long> from = uidsOf(c.first.rows);
        const std::vector<unsigned long long> to = uidsOf(c.next.rows);
        const auto j = std::find(from.begin(), from.end(), c.j);
        const auto i = std::find(to.begin(), to.end(), c.i);
        ASSERT_TRUE(j != from.end() && i != to.end()) << c.what;
        qxtest::CellTables tables;
        kite::RefPtr<kite::TableViewCell> cell(c.first.source->tableCellAtIndex(tables.fresh(), j - from.begin()));
        ASSERT_TRUE(cell) << c.what;
        const kite::RefPtr<kite::Node> unit(onlyChild(cell.get()));
        // Every first row needs its item cell here, because sameCell is judged by the identity of
        // that node.
        ASSERT_TRUE(unit) << c.what;
        const std::string before = qxtest::shownTree(cell.get());
        // The cell filled by one page goes to the other page's source, with an index counted in
        // that other page's list.
        kite::RefPtr<kite::TableViewCell> reused(c.next.source->tableCellAtIndex(tables.holding(cell.get()), i - to.begin()));
        // The table cell itself is expected back even where sameCell is false; only the child
        // inside it is replaced then.
        EXPECT_EQ(reused.get(), cell.get()) << c.what;
        // Both outcomes are asserted: equipment 302 refilled as item 401 must keep its node, while
        // item 401 turned into debris 601 must not.
        EXPECT_EQ(onlyChild(reused.get()) == unit.get(), c.sameCell) << c.what;
        const kite::RefPtr<kite::TableViewCell> made = qxtest::CellTables::made(c.next.source, i - to.begin());
        EXPECT_NE(before, qxtest::shownTree(made.get())) << c.what << ": the two rows differ";
        EXPECT_EQ(qxtest::shownTree(reused.get()), qxtest::shownTree(made.get())) << c.what;
    }
}

// The pet lists and pickers keep their rows: a table cell handed back by the
// table and asked for another index keeps its row, filled again, and shows
// exactly what a new cell for that index shows (the visible node trees with
// their texts, places, sizes and states compared). Each pair of rows differs
// in what such a row can show, and each pair is run both ways.
#include <functional>
#include <string>
#include <vector>

#include "NodeTreeDump.h"
#include "PetsFixture.h"
#include "QX_GuardInterface.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerMonsterSelect.h"
#include "QX_LayerPetSell.h"
#include "QX_LayerPetUnion.h"
#include "QX_NodePetList.h"
#include "QX_NodeUpdatePetList.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/layout/LayoutReader.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace {

// The place of the record with that uid in a list of pets or items (the count when absent).
unsigned int indexOf(kite::ObjectArray* list, unsigned long long uid) {
    // A null list skips the loop and gives 0. An absent uid gives the count, which is no valid
    // index, so the ASSERT_LT checks in the test stop on it.
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        kite::Object* o = list->objectAtIndex(i);
        // Both casts are tried because the same helper serves lists of QX_PetData and lists of
        // QX_ItemData; a record of another type matches neither and is passed over.
        if (auto* pet = dynamic_cast<QX_PetData*>(o); pet != nullptr && pet->getPetID() == uid) return i;
        if (auto* item = dynamic_cast<QX_ItemData*>(o); item != nullptr && item->getItemUID() == uid) return i;
    }
    return list != nullptr ? list->count() : 0;
}

// Gives null unless there is exactly one child. A refill that added a second row beside the old
// one would therefore fail the identity check, even if the old row were still there.
kite::Node* onlyChild(kite::Node* cell) { return cell != nullptr && cell->childCount() == 1 ? cell->children().front() : nullptr; }

}  // namespace

// Adds helpers that put pets, item templates and items into the managers, and keeps the declared
// layout mode on for the length of a test.
class PetListRefillTest : public PetsTest {
protected:
    // The mode is switched by a static call, not held by the fixture, so TearDown has to switch it
    // off again or it would stay on for later tests.
    void SetUp() override {
        PetsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    // The local reference ends with this function; from then on the record is reached through the
    // manager, by uid.
    void own(unsigned long long uid, unsigned short type, unsigned short quality, unsigned short level,
             unsigned int attack, unsigned int hp) {
        auto pet = kite::RefPtr<QX_PetData>::adopt(new QX_PetData());
        pet->setPetID(uid);
        pet->setPetTypeID(type);
        pet->setPetQuallity(quality);
        pet->setPetLevel(level);
        pet->setPetAttack(attack);
        pet->setPetHpMax(hp);
        pets()->addPetData(pet.get());
    }
    // The last three arguments matter for pet pieces only; experience items leave them at 0.
    static void itemTemplate(unsigned short id, unsigned char type, unsigned char star, const char* name,
                             unsigned short need = 0, unsigned short allowance = 0, unsigned short product = 0) {
        auto t = kite::RefPtr<QX_ItemTemplate>::adopt(new QX_ItemTemplate(id, type));
        t->setItemStar(star);
        t->setItemName(name);
        t->setItemDesc((std::string(name) + "的说明").c_str());
        t->setComposeNum(need);
        t->setComposeCommonMaxNum(allowance);
        t->setComposeItemID(product);
        QX_ItemMgr::getInstance()->addItemTemplate(t.get());
    }
    // Sorts after each addition. The test finds its rows by uid through indexOf, so it doesn't
    // depend on where the sort puts an item.
    static void ownItem(unsigned long long uid, unsigned short id, unsigned short number, unsigned char level = 1) {
        auto item = kite::RefPtr<QX_ItemData>::adopt(new QX_ItemData(uid, id, 0));
        item->setItemNumber(number);
        item->setItemLevel(level);
        QX_ItemMgr::getInstance()->addItemData(item.get(), false);
        QX_ItemMgr::getInstance()->sortQX_ItemDataArray();
    }
};

TEST_F(PetListRefillTest, AReusedRowShowsWhatANewRowShowsInEveryPetListAndPicker) {
    auto fire = kite::RefPtr<QX_PetTemplate>::adopt(new QX_PetTemplate());
    fire->setPetTypeID(1011);
    fire->setPetStar(1);  // its name takes the colour of star 1
    fire->setPetForm(1, "小火", "face_1011_1.png", "card_1011_1.png");
    fire->setPetForm(2, "大火", "face_1011_2.png", "card_1011_2.png");
    pets()->addPetTemplate(fire.get());
    own(1, 1011, 13, 30, 1200, 9000);  // 大火 +3, star 1
    own(2, 1003, 0, 5, 300, 2000);     // star 4, in formation slot 1
    own(3, 1006, 20, 80, 7000, 70000); // a guard of the pet in slot 0, star 300: all seven stars
    own(4, 1006, 0, 1, 10, 100);       // of the guard's type
    own(5, 2, 0, 1, 0, 0);             // an experience card: no template, a bare row
    own(9, 1008, 10, 60, 900, 8000);   // in formation slot 0
    // The slots take the records themselves, so this has to come after the own() calls that create
    // pets 9 and 2.
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = pets()->getPetDataByUID(9);
    QX_TeamData::getInstance()->getTeamSlot(1)->pet = pets()->getPetDataByUID(2);
    QX_GuardInterface::setGuardPet(3, true);
    // Experience items (the picker marks the chosen one) and pet pieces (enough, or short with the universal pieces' text).
    itemTemplate(23001, 39, 2, "经验卡");
    itemTemplate(23002, 39, 3, "大经验卡");
    itemTemplate(21141, 19, 3, "三星万能宠物碎片");
    // Item 201 holds 25 of these against a need of 30: 5 short, which is within the allowance of
    // 10. Item 202 holds 12 against a need of 10, so it has enough.
    itemTemplate(20101, 20, 3, "火狐碎片", 30, 10, 1001);
    itemTemplate(20102, 20, 4, "雷兽碎片", 10, 5, 1003);
    ownItem(101, 23001, 4);
    ownItem(102, 23002, 1, 9);
    ownItem(201, 20101, 25);
    ownItem(202, 20102, 12);
    // The experience item case captures this array by reference, so it must live until the loop
    // over the cases is done.
    auto chosen = kite::RefPtr<kite::ObjectArray>(kite::ObjectArray::create());
    chosen->addObject(QX_ItemMgr::getInstance()->getItemDataByUID(102));

    using Open = std::function<QX_ResWindow*()>;
    using Rows = std::function<kite::ObjectArray*(QX_ResWindow*)>;
    // The cast is unchecked, so this fits only windows that are a QX_NodePetList. The pet picker
    // cases depend on QX_LayerMonsterSelect being one.
    const Rows petRows = [](QX_ResWindow* w) { return static_cast<QX_NodePetList*>(w)->getPetArray(); };
    // One pair of rows in one kind of window. The window is opened by a function, not stored, so
    // that both directions start from a new one.
    struct Case {
        const char* what;
        Open open;
        Rows rows;
        // These are uids, not row numbers. They are turned into indices once the window is open,
        // because the position depends on the list that window shows.
        unsigned long long j, i;
    } cases[] = {
        {"pet room: named pet and bare experience card", [] { return QX_NodePetList::create(0); }, petRows, 1, 5},
        {"pet room: guard caption and in-formation mark", [] { return QX_NodePetList::create(0); }, petRows, 3, 2},
        {"formation change: change button and in-formation mark", [] { return QX_NodePetList::create(1, 0, 0); },
         petRows, 1, 2},
        {"formation change: plain pet and the guard", [] { return QX_NodePetList::create(1, 0, 0); }, petRows, 1, 3},
        {"formation change: plain pet and the guard's type", [] { return QX_NodePetList::create(1, 0, 0); }, petRows,
         4, 1},
        {"guard choice: guard and plain pet", [] { return QX_NodePetList::create(8); }, petRows, 3, 1},
        {"rank-up choice: guard and plain pet", [] { return QX_NodePetList::create(3); }, petRows, 3, 1},
        {"pet picker: in the formation and free", [] { return QX_LayerMonsterSelect::create(0); }, petRows, 2, 1},
        {"pet picker: named pet and bare experience card", [] { return QX_LayerMonsterSelect::create(0); }, petRows, 1,
         5},
        {"sale: marked for sale and not",
         [this] {
             QX_LayerPetSell* sale = QX_LayerPetSell::create();  // which clears every sale mark
             // The mark has to follow create(), or it would be cleared with the others. The cells
             // are asked for later still, so the row of pet 4 shows it.
             pets()->getPetDataByUID(4)->setReadyForSold(true);
             return sale;
         },
         [](QX_ResWindow* w) { return static_cast<QX_LayerPetSell*>(w)->getPets(); }, 4, 1},
        {"experience items: chosen and not", [&] { return QX_NodeUpdatePetList::create(chosen.get(), 1); },
         [](QX_ResWindow* w) { return static_cast<QX_NodeUpdatePetList*>(w)->getItems(); }, 102, 101},
        {"pet pieces: enough and short", [] { return QX_LayerPetUnion::create(); },
         [](QX_ResWindow* w) { return static_cast<QX_LayerPetUnion*>(w)->getPieces(); }, 201, 202},
    };
    for (const Case& c : cases) {
        // One direction finds what a refill fails to remove, the other what it fails to add. With
        // the guard row first, a caption left behind shows up on the plain pet; with the plain row
        // first, a caption never added does.
        for (const bool reverse : {false, true}) {
            const unsigned long long first = reverse ? c.i : c.j;
            const unsigned long long next = reverse ? c.j : c.i;
            const std::string what = std::string(c.what) + (reverse ? " (reversed)" : "");
            kite::RefPtr<QX_ResWindow> window(c.open());
            ASSERT_TRUE(window) << what;
            // The window type says nothing about tables, so the data source side is reached by a
            // checked cast, and a window without one fails here.
            auto* source = dynamic_cast<kite::TableViewDataSource*>(window.get());
            ASSERT_NE(source, nullptr) << what;
            const unsigned int from = indexOf(c.rows(window.get()), first);
            const unsigned int to = indexOf(c.rows(window.get()), next);
            ASSERT_LT(from, c.rows(window.get())->count()) << what;
            ASSERT_LT(to, c.rows(window.get())->count()) << what;

            qxtest::CellTables tables;
            kite::RefPtr<kite::TableViewCell> cell(source->tableCellAtIndex(tables.fresh(), from));
            ASSERT_TRUE(cell) << what;
            // Holding the old row keeps its address in use. Without this reference a newly made
            // row could land at the same address and pass for the old one.
            const kite::RefPtr<kite::Node> row(onlyChild(cell.get()));
            ASSERT_TRUE(row) << what;
            // Taken as text before the refill, because the same cell is about to be overwritten.
            const std::string before = qxtest::shownTree(cell.get());
            kite::RefPtr<kite::TableViewCell> reused(source->tableCellAtIndex(tables.holding(cell.get()), to));
            EXPECT_EQ(reused.get(), cell.get()) << what;
            EXPECT_EQ(onlyChild(reused.get()), row.get()) << what << ": the row is filled again, not made anew";

            // The reference cell comes from the same window and index as the reused one, so a
            // difference between them can only come from the reuse.
            const kite::RefPtr<kite::TableViewCell> made = qxtest::CellTables::made(source, to);
            // Guards the next check: if both rows looked alike, a cell that was never filled again
            // would pass it too.
            EXPECT_NE(before, qxtest::shownTree(made.get())) << what << ": the two rows differ";
            EXPECT_EQ(qxtest::shownTree(reused.get()), qxtest::shownTree(made.get())) << what;
        }
    }
}

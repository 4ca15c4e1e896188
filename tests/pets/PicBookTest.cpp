// The picture book: its tables (tests/fixtures/config/config/pic), the
// collected lists from the loopback server byte for byte, the by-star queries,
// and its windows in declared-layout mode (icons 120 x 140, the page area 600
// wide): the treasure table, the star sections, the icons and their touches.
#include <string>
#include <vector>

#include "NodeTreeDump.h"
#include "PetsFixture.h"
#include "QX_DataShowPic.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPicDeploy.h"
#include "QX_LayerShowPic.h"
#include "QX_NodeDeploy.h"
#include "QX_NodePetDeploy.h"
#include "QX_NodePetList.h"
#include "QX_NodePicIcon.h"
#include "QX_PicShow.h"
#include "RewardTables.h"
#include "kite/base/Log.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/testing/TouchDriver.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/SpriteMenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace {

// "id/shape" with "+" for activata and "*" for the new mark.
std::string entries(kite::ObjectArray* list) {
    // Entries are parted by one space and an empty list gives "", which the tests compare with
    // directly. The casts are unchecked: the list must hold QX_PicShow objects.
    std::string out;
    for (kite::Object* o : list->items()) {
        const QX_PicShow* p = static_cast<QX_PicShow*>(o);
        if (!out.empty()) out += " ";
        out += std::to_string(p->getID()) + "/" + std::to_string(p->getShape()) + (p->getActivata() ? "+" : "") +
               (p->getIsNew() ? "*" : "");
    }
    return out;
}

// The parentheses of the call keep the commas of the list within one macro argument; bare braces
// inside EXPECT_EQ or ASSERT_TRUE would be split at each comma.
pettest::Bytes bytes(std::initializer_list<unsigned char> b) { return pettest::Bytes(b); }

}  // namespace

// The book's tables are copied before anything creates the book, which reads them when it is made.
// connect() comes before the first frame can be pushed, and the three extra templates give the
// star queries and icon names something to find.
class PicBookTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        for (const char* t : {"config/pic/card_book.xml", "config/pic/equipment.xml", "config/pic/item_book.xml",
                              "config/item/item.xml"})
            useTable(t);
        connect();
        qxtest::RewardTables::pet(2002, 5, "虎");
        qxtest::RewardTables::pet(2005, 5, "豹");
        qxtest::RewardTables::pet(2003, 4, "狼");
        book();  // registered before the first reply
    }
    QX_DataShowPic* book() const { return QX_DataShowPic::getInstance(); }
    // One book frame from the server: the id, then the body bytes.
    bool send(unsigned short id, const pettest::Bytes& body) { return push(LoopbackGameServer::frame(id, body)); }
};

// ---- Book data

TEST_F(PicBookTest, TablesAreReadInTheCursorsOrder) {
    // pic2 is form 3; isnew 0 marks, 1 does not; 1008's Activata stands after isnew and is not read;
    // an element without attributes and another element are passed over; 4242 has no template.
    EXPECT_EQ(entries(book()->getConfigPets()), "2002/1 2002/2* 2002/3+ 2005/1+ 2003/1 1008/1+* 4242/1");
    // 9999 stands after 10006, so the table's own order is kept and nothing is sorted by id.
    EXPECT_EQ(entries(book()->getConfigEquipments()), "10001/1 10002/1* 10004/1 10006/1+ 9999/1");
    EXPECT_EQ(book()->getConfigTreasures()->count(), 8u);
    // The collected lists come from the server's replies alone, and none has been sent yet.
    EXPECT_EQ(book()->getCollectedPets()->count(), 0u);
}

TEST_F(PicBookTest, MissingTablesLeaveTheirListsEmpty) {
    // The fixture's book has already read the good tables. It must go first, so that getInstance
    // below builds a new one from the files written here.
    QX_DataShowPic::destroyInstance();
    dirs_->writeResource("config/pic/card_book.xml", "");
    dirs_->writeResource("config/pic/item_book.xml", "<book><pic id=\"10101\"");  // cut: never used
    // The capture has to start before the book is made, since the messages are logged while it
    // reads its tables.
    kite::LogCapture log;
    QX_DataShowPic* b = QX_DataShowPic::getInstance();
    EXPECT_TRUE(log.has("initQX_PetTemplate failed."));
    EXPECT_TRUE(log.has("initItemTemplate failed."));
    EXPECT_FALSE(log.has("initEquipTemplete failed."));
    EXPECT_EQ(b->getConfigPets()->count(), 0u);
    EXPECT_EQ(b->getConfigTreasures()->count(), 0u);
    // Each table fails by itself: the equipment table is untouched and still gives its five
    // entries.
    EXPECT_EQ(b->getConfigEquipments()->count(), 5u);
}

// The cases run on one book and build on each other, so each row expects what earlier rows left
// behind and their order matters. Message 11602 replaces the list of its book type, and 11603
// appends to it.
TEST_F(PicBookTest, ListsFollowTheRepliesAndPushes) {
    book();
    struct Case {
        const char* what;
        unsigned short id;
        // A body is the book type (1 pets, 2 treasures, 3 equipment), a two-byte count and
        // four-byte values, high byte first. For pets the value is form x 10000000 + id: 01312D69
        // is 20000105, so form 2 of pet 105. Equipment has no form and reads shape 1; 00011171 is
        // 70001, above 65535, and is skipped.
        pettest::Bytes body;
        const char* pets;
        const char* treasures;
        const char* equipment;
    };
    const Case cases[] = {
        {"form 2 of pet 105", 11602, bytes({1, 0, 1, 0x01, 0x31, 0x2D, 0x69}), "105/2", "", ""},
        {"a push appends", 11603, bytes({1, 0, 1, 0, 0, 0x03, 0xE9}), "105/2 1001/0", "", ""},
        {"equipment, an id above 16 bits skipped", 11602, bytes({3, 0, 2, 0, 1, 0x11, 0x71, 0, 0, 0x27, 0x11}),
         "105/2 1001/0", "", "10001/1"},
        {"an equipment push appends", 11603, bytes({3, 0, 1, 0, 0, 0x27, 0x12}), "105/2 1001/0", "", "10001/1 10002/1"},
        {"treasures: the item id is the value mod 10000000", 11602, bytes({2, 0, 1, 0x01, 0x31, 0x2D, 0x69}),
         "105/2 1001/0", "105/1", "10001/1 10002/1"},
        {"a list replaces, cut after one of three values", 11602, bytes({1, 0, 3, 0, 0, 0x03, 0xEA, 0, 0}),
         "1002/0", "105/1", "10001/1 10002/1"},
        {"another book type is ignored", 11602, bytes({4, 0, 1, 0, 0, 0, 1}), "1002/0", "105/1", "10001/1 10002/1"},
        {"a list with a type only empties it", 11602, bytes({2}), "1002/0", "", "10001/1 10002/1"},
    };
    // In the cut list the count says 3, but one whole value, 03EA = 1002, and two stray bytes
    // follow. The whole value is kept, the rest is dropped, and the earlier pets are gone all the
    // same.
    for (const Case& c : cases) {
        ASSERT_TRUE(send(c.id, c.body)) << c.what;
        EXPECT_EQ(entries(book()->getCollectedPets()), c.pets) << c.what;
        EXPECT_EQ(entries(book()->getCollectedTreasures()), c.treasures) << c.what;
        EXPECT_EQ(entries(book()->getCollectedEquipments()), c.equipment) << c.what;
    }
    // Id and form must both match: 1002 was collected with form 0, so form 1 of the same pet is
    // not.
    EXPECT_TRUE(book()->isCollected(1002, 0));
    EXPECT_FALSE(book()->isCollected(1002, 1));
}

TEST_F(PicBookTest, ByStarQueriesLeaveOutIdsWithoutTemplate) {
    kite::ObjectArray* out = kite::ObjectArray::create();
    out->addObject(QX_PicShow::create(1, 1));  // emptied first
    // The result goes into the caller's array, so one array serves all the queries. Entries keep
    // the table's order and their marks, including those that the windows hide until they are
    // collected.
    book()->getClientQX_PetTemplateArrayByStar(out, 5);
    EXPECT_EQ(entries(out), "2002/1 2002/2* 2002/3+ 2005/1+");
    book()->getClientQX_PetTemplateArrayByStar(out, 4);
    EXPECT_EQ(entries(out), "2003/1 1008/1+*");
    book()->getClientEquipTempleteArrayByStar(out, 3);
    EXPECT_EQ(entries(out), "10001/1 10002/1*");
    book()->getClientEquipTempleteArrayByStar(out, 7);
    EXPECT_EQ(entries(out), "10006/1+");
}

TEST_F(PicBookTest, TheThreeListRequestsGoOutByteForByte) {
    // Without a book, the static sender has to create one itself. That is what the reply at the
    // end relies on.
    QX_DataShowPic::destroyInstance();
    // Counted from here because connect() has already sent a frame of its own.
    const size_t before = server_->frameCount();
    for (unsigned char type = 1; type <= 3; ++type) ASSERT_TRUE(QX_DataShowPic::sendgather_get_list(type));
    ASSERT_TRUE(server_->waitForFrames(before + 3));
    // Each frame reads 0006 for its length of six bytes, 2D51 for message 11601, and the book type
    // as its last byte. The loop compares them in the order sent.
    const auto frames = server_->frames();
    for (unsigned char type = 1; type <= 3; ++type)
        EXPECT_EQ(frames[before + type - 1].bytes, bytes({0x00, 0x06, 0x00, 0x2D, 0x51, type}));
    // The sender made the book first: a reply right after finds its handler.
    ASSERT_TRUE(send(11602, bytes({1, 0, 1, 0, 0, 0x03, 0xE9})));
    EXPECT_EQ(entries(book()->getCollectedPets()), "1001/0");
}

// ---- Book windows

class PicBookWindowsTest : public PicBookTest {
protected:
    // The base runs first, so the connection, the tables and the book are ready before a window is
    // created. TearDown switches the mode off again, since the setting is static and would reach
    // later tests.
    void SetUp() override {
        PicBookTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PicBookTest::TearDown();
    }
    // Pages are 0 for pets, 1 for equipment and 2 for treasures. A window that could not be made
    // comes back as null for the test to assert on.
    QX_LayerShowPic* open(int page) {
        QX_LayerShowPic* w = QX_LayerShowPic::create(page);
        if (w != nullptr) scene()->addChild(w);
        return w;
    }
    // Null for a missing window, for an empty container and for a page whose first child is
    // something else, as on the treasure page. Callers use it to tell the kinds of page apart.
    static QX_LayerPicDeploy* deployOf(QX_LayerShowPic* w) {
        return w && !w->getContainer()->children().empty() ? dynamic_cast<QX_LayerPicDeploy*>(w->getContainer()->children().front())
                                                           : nullptr;
    }
    // The icons of a section's grid, in order.
    static std::vector<QX_NodePicIcon*> icons(kite::Node* section) {
        std::vector<QX_NodePicIcon*> out;
        auto* s = dynamic_cast<QX_NodeDeploy*>(section);
        // A section that has not been opened has no icons yet, so an empty result is normal and
        // not an error.
        if (s == nullptr || s->getContent() == nullptr) return out;
        for (kite::Node* n : s->getContent()->children())
            if (auto* icon = dynamic_cast<QX_NodePicIcon*>(n)) out.push_back(icon);
        return out;
    }
    // What a touch on a section's title does (declared titles have no size, so their buttons overlap).
    static void tapTitle(kite::Node* section) { static_cast<QX_NodeDeploy*>(section)->onClick(nullptr); }
    // The first detail found decides: if its z-order is not 4 the result is null, whatever comes
    // after it.
    QX_LayerPetDetail* detailOnScene() const {
        for (kite::Node* n : scene()->children())
            if (auto* d = dynamic_cast<QX_LayerPetDetail*>(n)) return d->zOrder() == 4 ? d : nullptr;
        return nullptr;
    }
};

// 2775 is 10101, the one treasure collected. Eight entries are configured and 24001 stays hidden,
// so seven are left: five in one row and two in the other.
TEST_F(PicBookWindowsTest, TreasuresFillRowsOfFiveWithTheFirstRowOnTop) {
    // 10101 collected; 24001 hidden until collected and not collected: seven shown.
    ASSERT_TRUE(send(11602, bytes({2, 0, 1, 0, 0, 0x27, 0x75})));
    QX_LayerShowPic* w = open(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(entries(w->getTreasureEntries()), "10101/1+* 10102/1 21141/1 21144/1 21146/1 23001/1 23002/1");
    ASSERT_NE(w->getTable(), nullptr);
    EXPECT_EQ(w->rowCount(), 2u);
    // The table counts its rows from the bottom, so the first five entries are in the cell with
    // the highest index, here 1.
    kite::TableViewCell* bottom = w->getTable()->cellAtIndex(0);
    kite::TableViewCell* top = w->getTable()->cellAtIndex(1);
    ASSERT_TRUE(bottom != nullptr && top != nullptr);
    EXPECT_GT(top->toWorldSpace(kite::Point()).y, bottom->toWorldSpace(kite::Point()).y);
    std::vector<int> topTags, bottomTags;
    // For the two icons of the bottom row the cell is 600 wide: 120 x 0.5 + 30 = 90 and 120 x 1.5
    // + 30 = 210. The height checked below, 70, is half of an icon's 140.
    std::vector<float> bottomX;
    for (kite::Node* n : top->children()) topTags.push_back(n->tag());
    for (kite::Node* n : bottom->children()) {
        bottomTags.push_back(n->tag());
        bottomX.push_back(n->position().x);
        EXPECT_FLOAT_EQ(n->position().y, 70);
    }
    EXPECT_EQ(topTags, (std::vector<int>{10101, 10102, 21141, 21144, 21146}));
    EXPECT_EQ(bottomTags, (std::vector<int>{23001, 23002}));
    // x = w / 5 x (k mod 5 + 0.5) + 30 for a cell of five icon widths.
    EXPECT_EQ(bottomX, (std::vector<float>{90, 210}));
    // Collected: bright, no mark; not collected: dark with the mark.
    auto* first = static_cast<QX_NodePicIcon*>(top->children().front());
    auto* second = static_cast<QX_NodePicIcon*>(top->children()[1]);
    EXPECT_EQ(first->getIcon()->color(), kite::Color3B::white());
    EXPECT_FALSE(first->getActiveMark()->isVisible());
    // The mark read by getActiveMark shows on entries not yet collected, the reverse of what its
    // name suggests.
    EXPECT_EQ(second->getIcon()->color(), kite::Color3B(50, 50, 50));
    EXPECT_TRUE(second->getActiveMark()->isVisible());
    EXPECT_EQ(second->getNameLabel()->string(), std::string("反弹宝珠"));
    // The page buttons: the current one off.
    EXPECT_TRUE(w->getPageButton(0)->isEnabled());
    EXPECT_FALSE(w->getPageButton(2)->isEnabled());
}

// Both directions are tried. Going from the full row to the short one, the three spare icons must
// not stay visible; going from the short row to the full one, the missing three must appear.
TEST_F(PicBookWindowsTest, AReusedTreasureRowShowsItsNewIconsAsANewRowDoes) {
    // 10101 collected and new: the top row's first icon is bright and marked, the bottom row holds two icons.
    ASSERT_TRUE(send(11602, bytes({2, 0, 1, 0, 0, 0x27, 0x75})));
    QX_LayerShowPic* w = open(2);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->rowCount(), 2u);
    for (const unsigned int first : {0u, 1u}) {
        const unsigned int next = 1 - first;
        qxtest::CellTables tables;
        kite::RefPtr<kite::TableViewCell> cell(w->tableCellAtIndex(tables.fresh(), first));
        ASSERT_TRUE(cell);
        // The reference keeps the first icon alive. Without it a freed icon's address could be
        // given to a new one, and the comparison below would pass for a row that had been rebuilt.
        const kite::RefPtr<kite::Node> firstIcon(cell->children().front());
        const std::string before = qxtest::shownTree(cell.get());
        kite::RefPtr<kite::TableViewCell> reused(w->tableCellAtIndex(tables.holding(cell.get()), next));
        EXPECT_EQ(reused->children().front(), firstIcon.get()) << "row " << first << ": its icons are filled again";
        const std::string made = qxtest::shownTree(qxtest::CellTables::made(w, next).get());
        // The two rows must look different to begin with; otherwise the equality that follows
        // would hold even if the reused cell had not been refilled.
        EXPECT_NE(before, made);
        EXPECT_EQ(qxtest::shownTree(reused.get()), made) << "row " << first << " then " << next;
    }
}

TEST_F(PicBookWindowsTest, SectionsOpenOneAtATimeWithStarSevenOnTop) {
    QX_LayerShowPic* w = open(0);
    QX_LayerPicDeploy* deploy = deployOf(w);
    ASSERT_NE(deploy, nullptr);
    // Star 7 is open from the start, without a touch.
    EXPECT_EQ(deploy->getOpenTag(), 7);
    float sum = 0, topY = -1;
    for (int star = 2; star <= 7; ++star) {
        kite::Node* s = deploy->section(star);
        ASSERT_NE(s, nullptr);
        sum += s->contentSize().height;
        if (star == 7) topY = s->position().y;
        EXPECT_FLOAT_EQ(s->position().x, deploy->getScrollView()->viewSize().width / 2);
    }
    // The sections fill the page without gaps, so its height is their sum. Star 7 is placed at y =
    // sum, the upper edge, and every section is centred across the view.
    EXPECT_FLOAT_EQ(deploy->getPage()->contentSize().height, sum);
    EXPECT_FLOAT_EQ(topY, sum);
    EXPECT_EQ(static_cast<QX_NodeDeploy*>(deploy->section(5))->getTitle()->string(), std::string("5星精灵"));

    // Section 5's title: it opens and 7 closes; again: none is open.
    tapTitle(deploy->section(5));
    EXPECT_EQ(deploy->getOpenTag(), 5);
    EXPECT_TRUE(static_cast<QX_NodeDeploy*>(deploy->section(5))->isOpen());
    EXPECT_FALSE(static_cast<QX_NodeDeploy*>(deploy->section(7))->isOpen());
    // A second touch on the open section closes it and opens no other; -1 is the tag for none
    // open.
    tapTitle(deploy->section(5));
    EXPECT_EQ(deploy->getOpenTag(), -1);
    for (int star = 2; star <= 7; ++star) EXPECT_FALSE(static_cast<QX_NodeDeploy*>(deploy->section(star))->isOpen());
}

TEST_F(PicBookWindowsTest, APetSectionShowsFormsByTheirOwnCollection) {
    // Form 2 of 2002 collected: form 1 stays dark; form 3 and 2005 are hidden until collected.
    ASSERT_TRUE(send(11602, bytes({1, 0, 1, 0x01, 0x31, 0x34, 0xD2})));
    QX_LayerShowPic* w = open(0);
    QX_LayerPicDeploy* deploy = deployOf(w);
    ASSERT_NE(deploy, nullptr);
    EXPECT_TRUE(icons(deploy->section(5)).empty());  // filled on its first opening only
    deploy->onClickNode(5);
    std::vector<QX_NodePicIcon*> shown = icons(deploy->section(5));
    ASSERT_EQ(shown.size(), 2u);
    // A pet icon's tag is id x 10 + form, so 20021 and 20022 are forms 1 and 2 of 2002. Treasure
    // icons use the plain id.
    EXPECT_EQ(shown[0]->tag(), 20021);
    EXPECT_EQ(shown[1]->tag(), 20022);
    EXPECT_TRUE(shown[0]->getActiveMark()->isVisible());
    EXPECT_FALSE(shown[1]->getActiveMark()->isVisible());
    EXPECT_EQ(shown[1]->getIcon()->color(), kite::Color3B::white());
    // One row of five icon widths: x = w (n mod 5 + 0.5), y = height - h / 2.
    kite::Node* grid = static_cast<QX_NodeDeploy*>(deploy->section(5))->getContent();
    EXPECT_FLOAT_EQ(grid->contentSize().width, 600);
    EXPECT_FLOAT_EQ(grid->contentSize().height, 140);
    // For the second icon n is 1: 120 x 1.5 = 180, and the height is 140 - 140 / 2 = 70.
    EXPECT_FLOAT_EQ(shown[1]->position().x, 180);
    EXPECT_FLOAT_EQ(shown[1]->position().y, 70);

    // A touch on the form-2 icon: the detail of a quality-10, level-1 pet at z 4, in its change state.
    kite::UiTestDriver::pressMenuItem(shown[1]->getMenu()->items().front());
    QX_LayerPetDetail* detail = detailOnScene();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getPetData()->getPetTypeID(), 2002);
    EXPECT_EQ(detail->getPetData()->getPetQuallity(), 10);
    EXPECT_EQ(detail->getPetData()->getPetLevel(), 1);
    // The id 0 marks a pet made up for display, not one of the player's own.
    EXPECT_EQ(detail->getPetData()->getPetID(), 0u);
    EXPECT_TRUE(detail->getChangeState());
}

TEST_F(PicBookWindowsTest, TheNewMarkShowsForANewEntryAndTheLayoutsStateStaysOtherwise) {
    for (bool isNew : {true, false}) {
        kite::RefPtr<QX_NodePicIcon> icon(QX_NodePicIcon::create());
        ASSERT_TRUE(icon);
        // The mark is hidden by hand first. If it is visible after setData, setData showed it; for
        // an entry that is not new it must still be hidden.
        icon->getNewMark()->setVisible(false);
        QX_PicShow* entry = QX_PicShow::create(2002, 3);
        entry->setIsNew(isNew);
        icon->setData(entry, QX_NodePicIcon::kPet);
        EXPECT_EQ(icon->getNewMark()->isVisible(), isNew);
        EXPECT_EQ(icon->tag(), 20023);
        // The form number is added to the name for form 3, giving "虎3".
        EXPECT_EQ(icon->getNameLabel()->string(), std::string("虎3"));
    }
}

TEST_F(PicBookWindowsTest, ADragBegunOnAnIconScrollsAndOpensNoDetail) {
    // A page lower than one row of icons, so that it has room to scroll.
    QX_LayerPicDeploy* deploy = QX_LayerPicDeploy::create(kite::Size(600, 100), QX_LayerPicDeploy::kPets);
    ASSERT_NE(deploy, nullptr);
    scene()->addChild(deploy);
    deploy->onClickNode(5);
    std::vector<QX_NodePicIcon*> shown = icons(deploy->section(5));
    ASSERT_FALSE(shown.empty());
    kite::MenuItem* item = shown[0]->getMenu()->items().front();
    // The start point is taken in world coordinates before the drag, as the icon moves along with
    // the page.
    const kite::Point from = kite::UiTestDriver::worldCentre(item);
    const float before = deploy->getScrollView()->contentOffset().y;
    kite::TouchDriver::drag(from, kite::Point(from.x, from.y + 60));
    step();
    EXPECT_NE(deploy->getScrollView()->contentOffset().y, before);
    EXPECT_EQ(detailOnScene(), nullptr) << "a scroll is no press";
    // A tap on the same icon still opens it.
    kite::UiTestDriver::pressMenuItem(item);
    // This tap shows that the icon does react, so the missing detail above is due to the drag and
    // not to a dead button.
    EXPECT_NE(detailOnScene(), nullptr);
}

TEST_F(PicBookWindowsTest, PagesSwitchByTheirButtonsAndAnUnknownPageShowsNothing) {
    QX_LayerShowPic* w = open(0);
    kite::UiTestDriver::pressMenuItem(w->getPageButton(1));
    EXPECT_EQ(w->getPage(), 1);
    ASSERT_NE(deployOf(w), nullptr);
    // deployOf looks at the container's first child, so this also shows that the pet page was
    // removed and not just covered.
    EXPECT_EQ(deployOf(w)->getKind(), QX_LayerPicDeploy::kEquipment);
    EXPECT_EQ(static_cast<QX_NodeDeploy*>(deployOf(w)->section(3))->getTitle()->string(), std::string("3星装备"));
    EXPECT_FALSE(w->getPageButton(1)->isEnabled());
    EXPECT_TRUE(w->getPageButton(0)->isEnabled());
    kite::UiTestDriver::pressMenuItem(w->getPageButton(2));
    EXPECT_NE(w->getTable(), nullptr);
    EXPECT_EQ(deployOf(w), nullptr);

    // The capture starts before the window opens, because the message is logged during creation.
    // The text must match the log's spelling exactly. The window itself is still made, with an
    // empty container.
    kite::LogCapture log;
    QX_LayerShowPic* odd = open(7);
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(log.has("unkown type: 7"));
    EXPECT_TRUE(odd->getContainer()->children().empty());
}

TEST_F(PicBookWindowsTest, ThePetListsPictureButtonPutsTheBookInItsPlace) {
    QX_NodePetList* list = QX_NodePetList::create(0, 0, 1);
    ASSERT_NE(list, nullptr);
    scene()->addChild(list);
    // The press takes the list out of the scene, which could free it. This reference keeps it
    // valid for the parent checks at the end.
    kite::RefPtr<QX_NodePetList> held(list);
    // The handler is found by name in the list's declaration, and the button through that handler,
    // so the test does not depend on where the button lies. pic points into the declaration, which
    // must outlive the loop.
    const kite::LayoutDeclaration::Handler* pic = nullptr;
    for (const auto& h : QX_NodePetList::declaration().handlers())
        if (h.name == "onPetPicClicked") pic = &h;
    ASSERT_NE(pic, nullptr);
    auto* button = dynamic_cast<kite::ControlButton*>(kite::UiTestDriver::widgetFor(list, list, *pic, true));
    ASSERT_NE(button, nullptr);
    kite::UiTestDriver::pressButton(button);
    // Inside this test the local name hides the fixture's book(), so it means the window and not
    // the book's data.
    QX_LayerShowPic* book = nullptr;
    for (kite::Node* n : scene()->children())
        if (auto* b = dynamic_cast<QX_LayerShowPic*>(n)) book = b;
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getPage(), QX_LayerShowPic::kPets);
    EXPECT_EQ(list->parent(), nullptr);
    // The book keeps the list as its logic parent although the list is no longer in the scene.
    EXPECT_EQ(book->getLogicParent(), list);
}

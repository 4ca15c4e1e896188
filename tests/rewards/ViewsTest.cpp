// The reward cells, the strip, the grid, the reward card and the reward icon.
#include <string>

#include "QX_ItemMgr.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerRewardCardContainer.h"
#include "QX_LayerRewardContainer.h"
#include "QX_LayerRewardContainerEx.h"
#include "QX_NodeItemBook.h"
#include "QX_NodeItemIcon.h"
#include "QX_NodePetBook.h"
#include "QX_NodePetCard.h"
#include "QX_NodePetView.h"
#include "QX_NodeRewardCard.h"
#include "QX_NodeRewardPet.h"
#include "QX_NodeRewardUnit.h"
#include "QX_PetView.h"
#include "QX_RewardDataDetail.h"
#include "RewardsFixture.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "sMailReward.h"

namespace {

// A missing label becomes a text that matches no expected name, so the check fails instead of
// crashing.
std::string text(kite::TtfLabel* l) { return l ? l->string() : "<none>"; }

QX_RewardDataDetail* detail(unsigned short kind, unsigned short tid, unsigned short rank, unsigned int level) {
    QX_RewardDataDetail* d = QX_RewardDataDetail::create();
    d->setKind(kind);
    d->setTemplateID(tid);
    d->setRank(rank);
    d->setLevel(level);
    return d;
}

}  // namespace

class ViewsTest : public RewardsTest {};

TEST_F(ViewsTest, CellNamesCountsAndFragmentMark) {
    // A count of 0 drops the suffix, other counts here add "*n". The pet view differs: the level,
    // its second argument, goes in front, and the third follows the plus sign.
    struct Case {
        const char* what;
        QX_NodeItemBook* cell;
        const char* name;
    } cases[] = {
        {"pet count 3", QX_NodeRewardPet::create(1001, 3, false), "龙1*3"},
        {"pet count 0", QX_NodeRewardPet::create(1001, 0, false), "龙1"},
        {"item", QX_NodeItemBook::create(30007, 250, true), "金币*250"},
        {"pet book", QX_NodePetBook::create(1002, 2), "虎1*2"},
        {"pet view", QX_NodePetView::create(1002, 40, 21), "Lv.40 虎3+21"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.cell, nullptr) << c.what;
        EXPECT_EQ(text(c.cell->getNameLabel()), c.name) << c.what;
    }
    EXPECT_TRUE(QX_NodeItemBook::create(20001, 1, false)->getDebrisMark()->isVisible());
    EXPECT_FALSE(QX_NodeItemBook::create(30007, 1, false)->getDebrisMark()->isVisible());
}

TEST_F(ViewsTest, CellClickOpensDetailAtZ4OnlyOnceEnabled) {
    QX_NodeItemBook* item = QX_NodeItemBook::create(10001, 1, false);
    // Calls the handler directly, without a touch, so the check rests on the handler's own refusal
    // and not on the menu ignoring input.
    item->onIconClicked(nullptr);
    EXPECT_EQ(newest<QX_LayerItemDetail>(), nullptr);  // the click menu starts hidden
    item->enableClick(true);
    item->onIconClicked(nullptr);
    QX_LayerItemDetail* itemPage = newest<QX_LayerItemDetail>();
    ASSERT_NE(itemPage, nullptr);
    EXPECT_EQ(itemPage->getItemTemplateID(), 10001);
    EXPECT_EQ(itemPage->zOrder(), 4);
    QX_NodePetView* pet = QX_NodePetView::create(1002, 3, 4);
    pet->enableClick(true);
    pet->onIconClicked(nullptr);
    QX_LayerPetDetail* petPage = newest<QX_LayerPetDetail>();
    ASSERT_NE(petPage, nullptr);
    EXPECT_EQ(petPage->getPetData()->getPetTypeID(), 1002);
    EXPECT_EQ(petPage->zOrder(), 4);
    itemPage->removeFromParent(true);
    petPage->removeFromParent(true);
}

TEST_F(ViewsTest, SuitEffectIsAddedOnceAndRemoved) {
    kite::LayoutDocument effect;
    // An empty document stands for the effect, which is enough for a child to be added. It is
    // registered directly and not through sizedLayout, so TearDown does not know the name and the
    // test unregisters it itself.
    kite::LayoutRegistry::getInstance()->registerLayout(QX_NodeItemBook::kSuitEffectFile, effect);
    QX_NodeItemBook* cell = QX_NodeItemBook::create(10001, 1, false);
    cell->activateSuitEffective();
    // The second call must find the effect already there; the loop below counts the frame's
    // children tagged 10 and expects one.
    cell->activateSuitEffective();
    int tagged = 0;
    for (kite::Node* child : cell->getFrame()->children()) tagged += child->tag() == 10;
    EXPECT_EQ(tagged, 1);
    cell->unActivateSuitEffective();
    EXPECT_EQ(cell->getFrame()->childByTag(10), nullptr);
    kite::LayoutRegistry::getInstance()->unregisterLayout(QX_NodeItemBook::kSuitEffectFile);
}

TEST_F(ViewsTest, CellsKeepIdsAndRedrawAfterTheRecordsAreGone) {
    // The references keep both cells alive while the managers holding their templates are
    // destroyed beneath them.
    kite::RefPtr<QX_NodeItemBook> cell(QX_NodeItemBook::create(30007, 2, false));
    kite::RefPtr<QX_NodePetView> view(QX_NodePetView::create(1001, 2, 0));
    QX_ItemMgr::destroyInstance();
    QX_PetMgr::destroyInstance();
    cell->onResetWnd();  // looks the template up again: none now, nothing drawn, nothing read from freed records
    view->onResetWnd();
    EXPECT_EQ(cell->getTemplateID(), 30007);
}

TEST_F(ViewsTest, NarrowStripCentresItsCellsAndAWideOneStartsAtHalfACell) {
    // Fixes the cell size so that the positions below can be worked out: three cells of 100 make a
    // strip 300 wide.
    cellsOf(100, 120);
    QX_LayerRewardContainer* strip = QX_LayerRewardContainer::create(items(3));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->contentSize().width, 300);
    strip->setContentSize(kite::Size(500, 120));  // the scroll area's width
    EXPECT_EQ(strip->contentSize().width, 500);
    ASSERT_EQ(strip->children().size(), 3u);
    EXPECT_FLOAT_EQ(strip->children()[0]->position().x, 150);  // (500 - 300) / 2 + 50
    // The third centre lies two cells after the first: 150 + 2 * 100.
    EXPECT_FLOAT_EQ(strip->children()[2]->position().x, 350);
    EXPECT_FLOAT_EQ(strip->children()[0]->position().y, 60);
    // Eight cells need 800, more than the area's 500. The strip keeps its own width, so there is
    // no margin and the first centre is at half a cell, 50.
    QX_LayerRewardContainer* wide = QX_LayerRewardContainer::create(items(8));
    wide->setContentSize(kite::Size(500, 120));
    EXPECT_EQ(wide->contentSize().width, 800);
    EXPECT_FLOAT_EQ(wide->children()[0]->position().x, 50);
    // A null list and an empty one both give no strip, so callers must expect null.
    EXPECT_EQ(QX_LayerRewardContainer::create(nullptr), nullptr);
    EXPECT_EQ(QX_LayerRewardContainer::create(items(0)), nullptr);
}

TEST_F(ViewsTest, StripMakesACellPerKindAndSkipsOthers) {
    cellsOf(100, 120);
    // A reward of type 2, a reward of type 1 and a pet view each get their own cell class, in list
    // order.
    kite::ObjectArray* list = kite::ObjectArray::create();
    list->addObject(reward(2, 1001, 1));
    list->addObject(reward(1, 30007, 1));
    QX_PetView* view = QX_PetView::create();
    view->setTypeID(1002);
    list->addObject(view);
    list->addObject(detail(1, 10001, 0, 1));  // not a reward: skipped
    QX_LayerRewardContainer* strip = QX_LayerRewardContainer::create(list);
    ASSERT_EQ(strip->children().size(), 3u);
    EXPECT_NE(dynamic_cast<QX_NodeRewardPet*>(strip->children()[0]), nullptr);
    EXPECT_NE(dynamic_cast<QX_NodeRewardItem*>(strip->children()[1]), nullptr);
    EXPECT_NE(dynamic_cast<QX_NodePetView*>(strip->children()[2]), nullptr);
    // The skipped element leaves no gap: three cells of 100, not four.
    EXPECT_EQ(strip->contentSize().width, 300);
    // The reported width follows the scale: 300 * 0.5 = 150.
    strip->setScale(0.5f);
    EXPECT_EQ(strip->contentSize().width, 150);
}

TEST_F(ViewsTest, MailRewardStripHoldsItsItemsAndPets) {
    cellsOf(100, 120);
    sMailReward mail;
    // A mail with neither items nor pets gives null, like an empty list.
    EXPECT_EQ(QX_LayerRewardContainer::createWithMailReward(&mail), nullptr);
    mail.items[30007] = 5;
    mail.pets[1001] = 1;
    QX_LayerRewardContainer* strip = QX_LayerRewardContainer::createWithMailReward(&mail);
    ASSERT_NE(strip, nullptr);
    // One cell per map entry: the 5 stored for item 30007 does not make five cells.
    EXPECT_EQ(strip->children().size(), 2u);
}

TEST_F(ViewsTest, GridOfFourHasThreeOnTopAndOneLeftBelow) {
    cellsOf(100, 120);
    QX_LayerRewardContainerEx* grid = QX_LayerRewardContainerEx::create(items(4));
    // Four cells at three to a row need two rows, hence 3 * 100 by 2 * 120.
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->contentSize().width, 300);
    EXPECT_EQ(grid->contentSize().height, 240);
    const auto& cells = grid->children();
    ASSERT_EQ(cells.size(), 4u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(cells[k]->position().x, 50 + 100 * k);
        // Heights count from the bottom, so the top row's centre is 240 - 60 = 180 and the second
        // row's is 60.
        EXPECT_FLOAT_EQ(cells[k]->position().y, 180);
    }
    // The lone cell of the last row starts at the left, where the narrow strip would centre it.
    EXPECT_FLOAT_EQ(cells[3]->position().x, 50);
    EXPECT_FLOAT_EQ(cells[3]->position().y, 60);
}

TEST_F(ViewsTest, RewardCardsByKind) {
    // Rank 13 reads "+3" in the text beside the name 龙2, while the card inside receives the raw 13
    // as its quality. For the item below, rank 5 reads "+5".
    QX_NodeRewardCard* pet = QX_NodeRewardCard::create(detail(2, 1001, 13, 9));
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(text(pet->getText()), "龙2\n品阶:+3  等级:9");
    ASSERT_EQ(pet->getPetNode()->children().size(), 1u);
    auto* card = dynamic_cast<QX_NodePetCard*>(pet->getPetNode()->children()[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getQuality(), 13);
    QX_NodeRewardCard* item = QX_NodeRewardCard::create(detail(1, 10001, 5, 2));
    EXPECT_EQ(text(item->getText()), "长剑\n品阶:+5  等级:2");
    auto* icon = dynamic_cast<QX_NodeItemIcon*>(item->getItemNode()->children()[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getRank(), 1);  // the reward icon shows a template at rank 1
    // Kind 3 is neither item nor pet: the card is still created, but its text and both nodes stay
    // empty.
    QX_NodeRewardCard* other = QX_NodeRewardCard::create(detail(3, 10001, 5, 2));
    EXPECT_EQ(text(other->getText()), "");
    EXPECT_TRUE(other->getItemNode()->children().empty());
    EXPECT_TRUE(other->getPetNode()->children().empty());
    EXPECT_EQ(QX_NodeRewardCard::create(nullptr), nullptr);
}

TEST_F(ViewsTest, CardStripStopsAtTheFirstElementThatIsNotACard) {
    kite::ObjectArray* list = kite::ObjectArray::create();
    list->addObject(detail(1, 10001, 0, 1));
    // This element ends the strip, so the valid card after it is never reached and one child
    // remains. QX_LayerRewardContainer differs: it skips a foreign element and goes on.
    list->addObject(reward(1, 30007, 1));
    list->addObject(detail(2, 1001, 0, 1));
    QX_LayerRewardCardContainer* strip = QX_LayerRewardCardContainer::create(list);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->children().size(), 1u);
}

TEST_F(ViewsTest, RewardUnitNameByCount) {
    // A count of 1 shows the bare name, unlike the item cell, where the suffix is "*n" and not "
    // Xn".
    EXPECT_EQ(text(QX_NodeRewardUnit::create(30007, 1)->getNameLabel()), "金币");
    EXPECT_EQ(text(QX_NodeRewardUnit::create(30007, 5)->getNameLabel()), "金币 X5");
    // For id 999 there is no unit at all, not one with an empty name.
    EXPECT_EQ(QX_NodeRewardUnit::create(999, 5), nullptr);
}

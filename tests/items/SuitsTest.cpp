// The suit table, its records and texts, the step node's layouts and labels,
// and the suit panel's rows, steps and backgrounds.
#include "ItemsFixture.h"
#include "QX_LayerSuitDetail.h"
#include "QX_NodeItemBook.h"
#include "QX_NodeSuitContainer.h"
#include "QX_NodeSuitName.h"
#include "QX_NodeSuitProperty.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_SuitActivateData.h"
#include "QX_SuitAttribute.h"
#include "QX_SuitEquipmentMgr.h"
#include "QX_SuitTemplate.h"
#include "QX_TeamData.h"
#include "kite/layout/LayoutModel.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"

namespace {

// Gives null for an id that has no suit, as id 4 does here, so a test asserts on the result before
// reading through it where the suit must exist.
QX_SuitTemplate* suit(int id) { return QX_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(id); }

// Looks at direct children only and keeps their order, so an index into the result follows the
// order in which the parent holds its children. The pointers are borrowed and last only as long as
// the parent keeps the nodes.
template <class T>
std::vector<T*> childrenOf(kite::Node* node) {
    std::vector<T*> out;
    for (kite::Node* child : node->children())
        if (T* t = dynamic_cast<T*>(child)) out.push_back(t);
    return out;
}

}  // namespace

// Registers every layout the panel needs with a known size, so that the tests can work out panel
// heights by adding constants. Each test gets the layouts anew and TearDown removes them by name.
class SuitsTest : public ItemsTest {
protected:
    // The three heights differ, so a sum that mixes up a name, a row and a step gives a wrong
    // total. One name, two rows, a gap of 20 and one step make 40 + 200 + 20 + 60 = 320.
    static constexpr float kWidth = 300, kNameHeight = 40, kRowHeight = 100, kStepHeight = 60;

    void SetUp() override {
        ItemsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        sized(QX_NodeSuitName::declaration(), QX_NodeSuitName::kLayoutFile, kNameHeight);
        sized(QX_NodeSuitContainer::declaration(), QX_NodeSuitContainer::kLayoutFile, kRowHeight);
        // The step declarations are reached through a node, so one is built just to ask for them.
        // It needs two parts because a step without a layout gives no node.
        QX_SuitActivateData probe(2);
        kite::RefPtr<QX_NodeSuitProperty> node(QX_NodeSuitProperty::create(&probe, 3));
        ASSERT_NE(node.get(), nullptr);
        // Layouts exist for steps of two to six parts and the declarations are indexed from zero,
        // so two parts use index 0 and six parts index 4.
        for (int parts = 2; parts <= 6; ++parts)
            sized(*node->layoutDeclarations()[static_cast<size_t>(parts - 2)], QX_NodeSuitProperty::layoutFileFor(parts),
                  kStepHeight);
    }
    void TearDown() override {
        for (const std::string& name : registered_) kite::LayoutRegistry::getInstance()->unregisterLayout(name);
        ItemsTest::TearDown();
    }
    // The declared layout with "m_pNodeSize" of kWidth x height.
    void sized(const kite::LayoutDeclaration& decl, const char* file, float height) {
        // The size is changed in a document made from the declaration, and that document is
        // registered under the file name by which the node asks for its layout.
        kite::LayoutDocument doc = decl.toDocument();
        setSize(doc.root, kite::Size(kWidth, height));
        kite::LayoutRegistry::getInstance()->registerLayout(file, doc);
        registered_.push_back(file);
    }

private:
    // Searches depth first and stops at the first node with that member name. The result tells the
    // caller one level up to stop looking through its remaining children.
    static bool setSize(kite::LayoutNodeDesc& node, const kite::Size& size) {
        if (node.memberName == "m_pNodeSize") {
            node.contentSize = size;
            return true;
        }
        for (kite::LayoutNodeDesc& child : node.children)
            if (setSize(child, size)) return true;
        return false;
    }
    // Holds each name in the order of registration, so TearDown removes just what this fixture
    // added.
    std::vector<std::string> registered_;
};

TEST_F(SuitsTest, TheSuitTableKeepsSixPartsAndItsStepsInOrder) {
    ASSERT_NE(suit(1), nullptr);
    EXPECT_STREQ(suit(1)->getSuitName(), "青铜套装") << "the first suit of an id";
    EXPECT_EQ(suit(1)->getParts(), (std::vector<unsigned short>{10001, 10002, 10003}));
    ASSERT_EQ(suit(1)->getActivateOptions().size(), 2u);
    EXPECT_EQ(suit(1)->getActivateOptions()[1]->getNeedAmount(), 3);
    EXPECT_EQ(suit(2)->getGroupCount(), 6u) << "a group of eight ids keeps six";
    EXPECT_EQ(suit(2)->getSuitStar(), 5) << "the first part's star";
    EXPECT_EQ(suit(4), nullptr);

    kite::RefPtr<kite::ObjectArray> steps(kite::ObjectArray::create());
    // A step counts when its need is at most the given number of parts. Suit 2 has steps of 1, 2
    // and 7, so two parts reach the first two.
    EXPECT_TRUE(suit(2)->getActivateOptionsByPartCount(steps.get(), 2));
    EXPECT_EQ(steps->count(), 2u) << "the steps of 1 and 2 parts";
    kite::RefPtr<kite::ObjectArray> none(kite::ObjectArray::create());
    // The lowest step of suit 1 needs two parts, so one part reaches none and the answer is false.
    EXPECT_FALSE(suit(1)->getActivateOptionsByPartCount(none.get(), 1));
    // Six parts would reach both steps, so the false here comes from the null array alone.
    EXPECT_FALSE(suit(1)->getActivateOptionsByPartCount(nullptr, 6));
    kite::RefPtr<kite::ObjectArray> attrs(kite::ObjectArray::create());
    suit(2)->getActivateOptions()[1]->getActivateAttr(attrs.get());
    EXPECT_EQ(attrs->count(), 4u);

    // Types 13, 14 and 21 hold hundredths of a percent and drop the remainder: 1550 gives 15, and
    // 299 gives 2 where rounding would give 3. Types 1 and 16 show the plain value, and the
    // unknown type 99 gives an empty text.
    struct Text {
        int type, value;
        const char* text;
    } texts[] = {{1, 1550, "+1550攻击"}, {13, 1550, "+15%吸血"}, {14, 299, "+2%反弹"}, {21, 300, "+3%攻击"},
                 {16, 7, "+7抗晕"},      {99, 5, ""}};
    for (const Text& t : texts) EXPECT_EQ(QX_SuitAttribute(t.type, t.value).getAttrDescribe(), t.text) << t.type;
}

TEST_F(SuitsTest, AStepNodeFillsLabelsOneThreeTwoFourAndGreysWhenInactive) {
    const auto& steps = suit(2)->getActivateOptions();
    EXPECT_EQ(QX_NodeSuitProperty::create(steps[0].get(), 5), nullptr) << "a step of one part has no layout";
    EXPECT_EQ(QX_NodeSuitProperty::create(steps[2].get(), 5), nullptr) << "nor one of seven";
    EXPECT_EQ(QX_NodeSuitProperty::create(nullptr, 5), nullptr);
    QX_NodeSuitProperty* four = QX_NodeSuitProperty::create(steps[1].get(), 5);
    ASSERT_NE(four, nullptr);
    // The texts go to labels 1, 3, 2, 4 in turn, so the second attribute, +20生命, stands in label 3
    // and the third, +3%攻击, in label 2.
    const char* expected[] = {"+10攻击", "+3%攻击", "+20生命", "+4%生命"};  // labels 1 to 4
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(four->getLabel(i), nullptr);
        EXPECT_STREQ(four->getLabel(i)->string(), expected[i - 1]) << i;
        EXPECT_TRUE(four->getLabel(i)->isVisible());
    }
    four->activate(false);
    EXPECT_TRUE(four->getUnActivatedMark()->isVisible());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(four->getLabel(i)->color(), kite::Color3B(200, 200, 200)) << i;
    four->activate(true);
    EXPECT_FALSE(four->getUnActivatedMark()->isVisible());
    // The active colour is compared between labels and not with a fixed value, so a new colour in
    // the layout does not break the test.
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(four->getLabel(i)->color(), four->getLabel(1)->color()) << i;

    // This step and the next both need three parts and so share a layout. Whatever differs between
    // the two nodes comes from their number of attributes.
    QX_SuitActivateData single(3);
    single.addAttribute(13, 1550);
    QX_NodeSuitProperty* one = QX_NodeSuitProperty::create(&single, 3);
    QX_SuitActivateData plain(3);
    plain.addAttribute(1, 1);
    plain.addAttribute(2, 2);
    QX_NodeSuitProperty* two = QX_NodeSuitProperty::create(&plain, 3);
    ASSERT_TRUE(one && two);
    EXPECT_STREQ(one->getLabel(1)->string(), "+15%吸血");
    EXPECT_FLOAT_EQ(one->getLabel(1)->position().y, two->getLabel(1)->position().y - 15) << "a single text moves down";
    EXPECT_FALSE(one->getLabel(2)->isVisible());
    EXPECT_FALSE(one->getLabel(3)->isVisible());
    // Two attributes fill labels 1 and 3 and leave 2 hidden, which shows the filling order apart
    // from the four-label case.
    EXPECT_TRUE(two->getLabel(3)->isVisible());
    EXPECT_FALSE(two->getLabel(2)->isVisible());
    EXPECT_EQ(four->getNodeSize().height, kStepHeight);
}

TEST_F(SuitsTest, ThePanelOfATemplateShowsItsRowsAndEveryStepGrey) {
    EXPECT_EQ(QX_LayerSuitDetail::createByTid(19001), nullptr) << "no suit";
    EXPECT_EQ(QX_LayerSuitDetail::createByTid(4242), nullptr) << "no template";
    EXPECT_EQ(QX_LayerSuitDetail::create(99), nullptr) << "not held";

    // Rows hold three parts, so four parts make one full row and one row with a single book.
    QX_LayerSuitDetail* panel = QX_LayerSuitDetail::createByTid(10005);  // suit 3: four parts
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSuitID(), 3);
    std::vector<QX_NodeSuitContainer*> rows = childrenOf<QX_NodeSuitContainer>(panel);
    ASSERT_EQ(rows.size(), 2u) << "three and one";
    // Holders count from zero: index 2 is the last of the full row, and index 1 of the second row
    // is already empty.
    EXPECT_EQ(childrenOf<QX_NodeItemBook>(rows[0]->getHolder(2)).size(), 1u);
    EXPECT_TRUE(rows[1]->getHolder(1)->children().empty());
    std::vector<kite::NineSliceSprite*> backgrounds = childrenOf<kite::NineSliceSprite>(panel);
    ASSERT_EQ(backgrounds.size(), 2u);
    // The upper background covers the name, 40 of padding and both rows: 40 + 40 + 200 = 280. Its
    // anchor at the top left makes it reach downward.
    EXPECT_EQ(backgrounds[0]->preferredSize(), kite::Size(kWidth, kNameHeight + 40 + 2 * kRowHeight));
    EXPECT_EQ(backgrounds[0]->anchor(), kite::Point(0, 1));
    EXPECT_EQ(backgrounds[1]->preferredSize(), kite::Size(kWidth, kStepHeight));
    const float height = kNameHeight + 2 * kRowHeight + 20 + kStepHeight;
    // The panel's content runs down from y 0, so the lower background sits at minus the whole
    // height, here -320.
    EXPECT_EQ(backgrounds[1]->position(), kite::Point(0, -height));
    EXPECT_EQ(panel->contentSize(), kite::Size(kWidth, height));
    std::vector<QX_NodeSuitProperty*> steps = childrenOf<QX_NodeSuitProperty>(panel);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0]->getUnActivatedMark()->isVisible());

    // Six parts fill two rows exactly, with no empty third row.
    QX_LayerSuitDetail* gold = QX_LayerSuitDetail::createByTid(10004);  // suit 2: steps of 1, 2 and 7 parts
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(childrenOf<QX_NodeSuitProperty>(gold).size(), 1u) << "the steps of 1 and 7 parts are skipped";
    EXPECT_EQ(childrenOf<QX_NodeSuitContainer>(gold).size(), 2u);
}

TEST_F(SuitsTest, ThePanelOfAWornItemCountsThePartsItsWearersSlotHolds) {
    QX_PetData* pet = new QX_PetData();
    pet->setPetID(101);
    QX_PetMgr::getInstance()->addPetData(pet);
    pet->release();
    QX_TeamData* team = QX_TeamData::getInstance();
    team->petUpByPetID(1, 101);
    unsigned long long uid = 0;
    // The two items get uids 1 and 2 and both belong to suit 1, whose steps need two and three
    // parts.
    for (unsigned short id : {10001, 10002}) {
        ++uid;
        QX_ItemData* item = new QX_ItemData(uid, id, static_cast<unsigned char>(uid));
        item->setItemPetID(101);
        mgr()->addItemData(item, true);
        item->release();
        team->equipUpByItemUID(0, uid);
    }
    // The third part of the suit is held but not equipped. Counting held parts instead of worn
    // ones would give 3 and light the second step.
    QX_ItemData* spare = new QX_ItemData(9, 10003, 0);
    mgr()->addItemData(spare, false);
    spare->release();

    // The argument is an item's uid and not a template id, unlike createByTid.
    QX_LayerSuitDetail* worn = QX_LayerSuitDetail::create(1);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getWornCount(), 2);
    std::vector<QX_NodeSuitProperty*> steps = childrenOf<QX_NodeSuitProperty>(worn);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_FALSE(steps[0]->getUnActivatedMark()->isVisible()) << "two parts: the first step";
    EXPECT_TRUE(steps[1]->getUnActivatedMark()->isVisible()) << "three needed";

    // Item 9 has no wearer, so its count is 0 although pet 101 wears two parts of the same suit.
    QX_LayerSuitDetail* unworn = QX_LayerSuitDetail::create(9);
    ASSERT_NE(unworn, nullptr);
    EXPECT_EQ(unworn->getWornCount(), 0);
    EXPECT_EQ(QX_LayerSuitDetail::createByTid(10001)->getWornCount(), 0) << "a template shows no part worn";
}

// The guard window in declared-layout mode, over the loopback game server:
// locks against the six-lock limit and the gems, the attribute labels and
// their formats, the re-roll chain (recharge offer, no pet, confirm for an
// unlocked five-star attribute), the placing of a guard and the row of the
// formation's pets. Presses go through the touch dispatch; guard replies
// come from the server.
#include <string>
#include <vector>

#include "CCFunctionInterface.h"
#include "PetsFixture.h"
#include "QX_FunctionMgr.h"
#include "QX_GuardInterface.h"
#include "QX_LayerFunctionRule.h"
#include "QX_LayerGuard.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "QX_NodePet.h"
#include "QX_NodePetAid.h"
#include "QX_NodePetList.h"
#include "QX_PetGuardData.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"

namespace {

// Lock prices 10, 20, ... 60 for 0 to 5 locks; attack (type 1) up to 100 is one
// star, up to 500 four, up to 1000 five; attack percent (17) two stars.
const char* const kRules =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<partner><lock>"
    "<lock num=\"0\" gold=\"10\"/><lock num=\"1\" gold=\"20\"/><lock num=\"2\" gold=\"30\"/>"
    "<lock num=\"3\" gold=\"40\"/><lock num=\"4\" gold=\"50\"/><lock num=\"5\" gold=\"60\"/></lock>"
    "<gerAttack><gerAttack min=\"1\" max=\"100\" star=\"1\"/><gerAttack min=\"101\" max=\"500\" star=\"4\"/>"
    "<gerAttack min=\"501\" max=\"1000\" star=\"5\"/></gerAttack>"
    "<gerAttackAddtion><gerAttackAddtion min=\"1\" max=\"2000\" star=\"2\"/></gerAttackAddtion></partner>";

struct Attr {
    unsigned char type;
    unsigned int value;
};

void writeAttrs(QX_MsgBuffer& b, const std::vector<Attr>& attrs) {
    b.writeU16(static_cast<unsigned short>(attrs.size()));
    for (const Attr& a : attrs) {
        b.writeU8(a.type);
        b.writeU32(a.value);
    }
}

struct Guard {
    unsigned char position;
    unsigned long long uid;
    std::vector<Attr> base;
    std::vector<Attr> high;
};

// A recharge feature that counts its entry clicks.
class RechargeStub : public NSGameFunction::CCFunctionInterface {
public:
    int getFunctionType() override { return QX_LayerGuard::kRechargeType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override { return nullptr; }
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override {}
    void onMsgDeliver(int, QX_MsgBuffer*) override {}
    void onEntryClicked(kite::Object*) override { ++clicks; }
    int clicks = 0;
};

std::string text(kite::TtfLabel* label) { return label != nullptr ? label->string() : "<none>"; }

bool sameColour(const kite::Color3B& a, const kite::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

class GuardWindowTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        dirs_->writeResource("config/partner.xml", kRules);
        kite::LayoutReader::setDeclaredLayoutMode(true);
        connect();
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    QX_PetData* addPet(unsigned long long uid, unsigned short type = 1001) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(type);
        p->setPetLevel(1);
        p->setPetTemplate(pets()->getPetTemplateByID(type));
        pets()->addPetData(p);
        p->release();
        return p;
    }
    // Pets 1..n (and their guard pets 101..10n) with pet k in slot k - 1.
    void team(int n) {
        for (int slot = 0; slot < 6; ++slot) QX_TeamData::getInstance()->getTeamSlot(slot)->pet = nullptr;
        for (int k = 1; k <= n; ++k) {
            QX_TeamData::getInstance()->getTeamSlot(k - 1)->pet = addPet(static_cast<unsigned long long>(k));
            addPet(100 + static_cast<unsigned long long>(k));
        }
    }
    static void setGems(unsigned int gold, unsigned int bonus) {
        QX_MsgBuffer b;
        b.writeU32(1);
        b.Write("a", 1);
        b.writeU8(1);
        b.Write("b", 1);
        b.writeU32(0);
        b.writeU16(30);
        b.WriteUINT64(0);
        b.writeU32(0);
        b.writeU32(0);
        b.writeU32(gold);
        b.writeU32(bonus);
        QX_RoleData::getInstance()->recvrole_info(&b);
    }
    bool guards(const std::vector<Guard>& list) {
        QX_GuardInterface::getInstance();  // registered before the list arrives
        return reply(10445, [&](QX_MsgBuffer& b) {
            b.writeU16(static_cast<unsigned short>(list.size()));
            for (const Guard& g : list) {
                b.writeU8(g.position);
                b.WriteUINT64(g.uid);
                b.writeU16(0);
                b.writeU8(0);
                writeAttrs(b, g.base);
                writeAttrs(b, g.high);
            }
        });
    }
    QX_LayerGuard* open(int index = 0) {
        QX_LayerGuard* w = QX_LayerGuard::create(index);
        if (w != nullptr) scene()->addChild(w);
        return w;
    }
    static bool press(QX_LayerGuard* w, const char* name) {
        for (const kite::LayoutDeclaration::Handler& h : QX_LayerGuard::declaration().handlers()) {
            if (h.name != name) continue;
            kite::Node* widget = kite::UiTestDriver::widgetFor(w, w, h, true);
            if (auto* item = dynamic_cast<kite::MenuItem*>(widget)) {
                kite::UiTestDriver::pressMenuItem(item);
                return true;
            }
            if (auto* button = dynamic_cast<kite::ControlButton*>(widget)) {
                kite::UiTestDriver::pressButton(button);
                return true;
            }
            return false;
        }
        return false;
    }
    std::string toast() const {
        auto* box = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
        return box != nullptr ? text(box->getTextLabel()) : "";
    }
    QX_MessageBox2* box() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
    bool waiting() const { return scene()->childByTag(QX_Message::kPopupTag) != nullptr && box() == nullptr; }
    static void pressOk(QX_MessageBox2* b) {
        kite::ControlButton* ok = b->getOkButton();
        if (ok == nullptr || !ok->isVisible()) ok = b->getOk2Button();
        kite::UiTestDriver::pressButton(ok);
    }
    std::vector<unsigned short> sentSince(size_t before) const {
        std::vector<unsigned short> ids = server_->frameIds();
        return std::vector<unsigned short>(ids.begin() + static_cast<long>(before), ids.end());
    }
    // Lets the client's sends reach the server.
    void settle() {
        for (int i = 0; i < 10; ++i) step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST_F(GuardWindowTest, LocksStopAtFiveAndAtTheGems) {
    team(1);
    ASSERT_TRUE(guards({{1, 101, {}, {{1, 10}, {1, 20}, {1, 30}, {1, 40}, {1, 50}, {1, 60}}}}));
    setGems(30, 30);  // 60: every price up to five locks
    QX_LayerGuard* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w->getCostLabel()), "10");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(press(w, ("onLockClicked" + std::to_string(i + 1)).c_str()));
    EXPECT_EQ(w->getLockNum(), 5u);
    EXPECT_EQ(text(w->getCostLabel()), "60");
    EXPECT_FALSE(w->getLockButton(0)->isEnabled()) << "a locked attribute's button is off";
    ASSERT_TRUE(press(w, "onLockClicked6"));
    EXPECT_EQ(toast(), "不能锁定全部属性");
    EXPECT_EQ(w->getLockNum(), 5u);
    EXPECT_FALSE(w->isLocked(5));
    EXPECT_TRUE(w->getLockButton(5)->isEnabled());

    // Selecting a position clears the locks and turns the buttons on.
    w->setSelectPetID(0);
    EXPECT_EQ(w->getLockNum(), 0u);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(w->getLockButton(i)->isEnabled()) << i;

    // Gems one below the two-lock price of 30, then exactly it (gold and bonus summed).
    setGems(20, 9);
    w->setLockCost(0);
    EXPECT_EQ(text(w->getCostLabel()), "20");
    w->setLockCost(1);
    EXPECT_EQ(toast(), "宝石不足");
    EXPECT_FALSE(w->isLocked(1));
    EXPECT_TRUE(w->getLockButton(1)->isEnabled());
    setGems(20, 10);
    w->setLockCost(1);
    EXPECT_TRUE(w->isLocked(1));
    EXPECT_EQ(text(w->getCostLabel()), "30");

    // Large counts sum without wrapping.
    setGems(0x7FFFFFFFu, 0x7FFFFFFFu);
    w->setLockCost(2);
    EXPECT_TRUE(w->isLocked(2));
}

TEST_F(GuardWindowTest, LabelsShowTheGuardsAttributes) {
    team(2);
    ASSERT_TRUE(guards({{1, 101, {{1, 50}, {17, 1234}, {17, 1234}, {2, 7}}, {{1, 50}, {17, 1234}, {25, 9}}}}));
    QX_LayerGuard* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w->getChangeGuardLabel()), "点击替换守护精灵");
    EXPECT_EQ(text(w->getBaseLabel(0)), "+50攻击");
    EXPECT_EQ(text(w->getBaseLabel(1)), "+12.34%攻击");
    EXPECT_EQ(text(w->getBaseLabel(2)), "(+12.34%攻击)");
    EXPECT_TRUE(sameColour(w->getBaseLabel(2)->color(), QX_LayerGuard::kGreen));
    EXPECT_EQ(text(w->getBaseLabel(3)), "+7生命");
    EXPECT_EQ(text(w->getHighLabel(0)), "+50攻击");
    EXPECT_EQ(text(w->getHighLabel(1)), "+12.34%攻击");
    EXPECT_EQ(text(w->getHighLabel(2)), "") << "a type outside the table shows nothing";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->getLockNode(i)->isVisible(), i < 3) << i;
        if (i >= 3) {
            EXPECT_EQ(text(w->getHighLabel(i)), "未激活") << i;
            EXPECT_TRUE(sameColour(w->getHighLabel(i)->color(), QX_LayerGuard::kGrey)) << i;
        }
    }
    EXPECT_EQ(w->getGuardPetNode()->children().size(), 1u);

    // The formats as such: unsigned whole numbers, hundredths in floating point.
    const struct {
        unsigned int type, value;
        bool brackets;
        const char* shown;
    } rows[] = {{1, 50, false, "+50攻击"},          {17, 1234, false, "+12.34%攻击"}, {17, 1234, true, "(+12.34%攻击)"},
                {9, 5, false, "+0.05%吸血"},        {2, 0xFFFFFFFFu, false, "+4294967295生命"},
                {3, 2, true, "+2初始能量"},          {0, 1, false, ""},               {19, 1, false, ""}};
    for (const auto& r : rows) EXPECT_EQ(QX_LayerGuard::attrText(r.type, r.value, r.brackets), r.shown) << r.type;

    // The second position has no guard: every label inactive and grey.
    w->setSelectPetID(1);
    EXPECT_EQ(text(w->getChangeGuardLabel()), "点击放入守护精灵");
    EXPECT_TRUE(w->getGuardPetNode()->children().empty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text(w->getBaseLabel(i)), "未激活") << i;
        EXPECT_TRUE(sameColour(w->getBaseLabel(i)->color(), QX_LayerGuard::kGrey)) << i;
    }
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(w->getLockNode(i)->isVisible()) << i;
}

TEST_F(GuardWindowTest, ReRollAsksForGemsPetAndUnlockedFiveStars) {
    team(2);
    auto* recharge = new RechargeStub();
    QX_FunctionMgr::getInstance()->insertFunction(QX_LayerGuard::kRechargeType, recharge);
    // Position 1: a five-star attack (600) and a four-star one (200).
    ASSERT_TRUE(guards({{1, 101, {}, {{1, 600}, {1, 200}}}, {2, 102, {}, {{1, 200}}}}));
    setGems(100, 0);
    QX_LayerGuard* w = open();
    ASSERT_NE(w, nullptr);

    // Unlocked five stars: the confirm box, nothing sent until "刷新".
    size_t before = server_->frameCount();
    ASSERT_TRUE(press(w, "onChangeClicked"));
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(text(box()->getTextLabel()), "有高级属性未绑定，是否确定刷新");
    settle();
    EXPECT_TRUE(sentSince(before).empty());
    pressOk(box());
    ASSERT_TRUE(server_->waitForFrames(before + 1));
    EXPECT_TRUE(waiting());
    EXPECT_EQ(server_->frames().back().payload(), (pettest::Bytes{1, 0, 6, 0, 0, 0, 0, 0, 0}));
    // The server's 10449 takes the indicator down; the new list is shown.
    ASSERT_TRUE(reply(10449, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        writeAttrs(b, {{1, 700}, {1, 300}});
    }));
    step();
    EXPECT_FALSE(waiting());
    EXPECT_EQ(text(w->getHighLabel(0)), "+700攻击");

    // With the five-star one locked: at once, the lock flags sent (and kept after the reply).
    w->setLockCost(0);
    before = server_->frameCount();
    ASSERT_TRUE(press(w, "onChangeClicked"));
    ASSERT_TRUE(server_->waitForFrames(before + 1));
    EXPECT_EQ(server_->frames().back().payload(), (pettest::Bytes{1, 0, 6, 1, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(reply(10449, [](QX_MsgBuffer& b) { b.writeU8(6); }));
    step();
    EXPECT_TRUE(w->isLocked(0));
    EXPECT_EQ(toast(), "宝石不足");
    // Four stars at most: at once.
    w->setSelectPetID(1);
    before = server_->frameCount();
    ASSERT_TRUE(press(w, "onChangeClicked"));
    ASSERT_TRUE(server_->waitForFrames(before + 1));
    EXPECT_EQ(server_->frames().back().id, 10448);
    EXPECT_EQ(server_->frames().back().payload()[0], 2);
    QX_Message::sharedQX_Message()->removeALLMessage();

    // Gems short of the price: the recharge box, nothing sent; "前往" opens 104.
    setGems(9, 0);
    before = server_->frameCount();
    ASSERT_TRUE(press(w, "onChangeClicked"));
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(text(box()->getTextLabel()), "你的宝石已不足，是否前往充值");
    pressOk(box());
    EXPECT_EQ(recharge->clicks, 1);
    settle();
    EXPECT_TRUE(sentSince(before).empty());

    // The box outlives the window: "前往" after the window left does nothing.
    ASSERT_TRUE(press(w, "onChangeClicked"));
    QX_MessageBox2* late = box();
    ASSERT_NE(late, nullptr);
    kite::RefPtr<QX_MessageBox2> holdBox(late);
    w->removeFromParent();
    step();
    pressOk(late);
    EXPECT_EQ(recharge->clicks, 1);

    // No pet at the position: the toast, nothing sent.
    setGems(100, 0);
    team(0);
    QX_LayerGuard* empty = open();
    ASSERT_NE(empty, nullptr);
    before = server_->frameCount();
    ASSERT_TRUE(press(empty, "onChangeClicked"));
    EXPECT_EQ(toast(), "请点击＋先放置守护精灵");
    settle();
    EXPECT_TRUE(sentSince(before).empty());
}

TEST_F(GuardWindowTest, PlacingAGuardAndThePetRow) {
    team(5);
    QX_LayerGuard* w = open(1);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->getPetNode(i)->children().size(), i < 5 ? 1u : 0u) << i;
        EXPECT_EQ(w->slotOfIndex(i), i < 5 ? i : -1) << i;
    }
    auto* second = dynamic_cast<QX_NodePetAid*>(w->getPetNode(1)->children().at(0));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getType(), 6);
    EXPECT_TRUE(second->getSelectNode()->isVisible());

    // The slot node's touch selects its index.
    auto* fourth = dynamic_cast<QX_NodePetAid*>(w->getPetNode(3)->children().at(0));
    ASSERT_NE(fourth, nullptr);
    fourth->onIconClick(nullptr);
    EXPECT_EQ(w->getSelectPetID(), 3);
    EXPECT_FALSE(second->getSelectNode()->isVisible());
    EXPECT_TRUE(fourth->getSelectNode()->isVisible());

    // setPetGuard: waiting, 10446 for position 4; the server's 10447 is applied, and shown.
    size_t before = server_->frameCount();
    w->setPetGuard(104);
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(server_->waitForFrames(before + 1));
    EXPECT_EQ(server_->frames().back().id, 10446);
    EXPECT_EQ(server_->frames().back().payload(), (pettest::Bytes{0, 0, 0, 0, 0, 0, 0, 104, 4}));
    ASSERT_TRUE(reply(10447, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.WriteUINT64(104);
        b.writeU8(4);
        writeAttrs(b, {{1, 77}});
    }));
    step();
    ASSERT_NE(QX_GuardInterface::getInstance()->getPetGuardDataByPos(4), nullptr);
    EXPECT_EQ(text(w->getBaseLabel(0)), "+77攻击");
    EXPECT_EQ(text(w->getChangeGuardLabel()), "点击替换守护精灵");
    EXPECT_FALSE(waiting()) << "the reply takes the boxes down";

    // A guard pet the manager does not hold: no icon, labels drawn.
    ASSERT_TRUE(guards({{4, 999, {{2, 5}}, {}}}));
    step();
    EXPECT_TRUE(w->getGuardPetNode()->children().empty());
    EXPECT_EQ(text(w->getBaseLabel(0)), "+5生命");

    // The formation shrinks to three: the rebuild empties nodes 3 to 5.
    for (int slot = 3; slot < 6; ++slot) QX_TeamData::getInstance()->getTeamSlot(slot)->pet = nullptr;
    w->onResetWnd();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->getPetNode(i)->children().size(), i < 3 ? 1u : 0u) << i;
    // The selected index now has no slot: position 0, nothing placed.
    EXPECT_EQ(w->getPosition(), 0);
    before = server_->frameCount();
    {
        kite::LogCapture log;
        w->setPetGuard(105);
        EXPECT_TRUE(log.has("ERROR: QX_LayerGuard not find Team member by pos  0 "));
    }
    // An index outside 0-5 selects 0; a slot whose pet the manager does not hold is empty.
    w->setSelectPetID(8);
    EXPECT_EQ(w->getSelectPetID(), 0);
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = new QX_PetData();
    QX_TeamData::getInstance()->getTeamSlot(0)->pet->release();
    w->onResetWnd();
    EXPECT_EQ(w->slotOfIndex(0), 1);
    settle();
    EXPECT_TRUE(sentSince(before).empty());

    // The guard-mode pet list goes over the window, leaving out the selected pet.
    w->setSelectPetID(0);
    ASSERT_TRUE(press(w, "onChangePetClicked"));
    auto* list = dynamic_cast<QX_NodePetList*>(w->getSubLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLayerType(), 8);
    EXPECT_EQ(list->getExcludedPetID(), 2u);
}

TEST_F(GuardWindowTest, RuleWindowAndClose) {
    useTable("config/rules.xml");
    team(1);
    QX_ResWindow* below = QX_ResWindow::create();
    scene()->addChild(below);
    QX_LayerGuard* w = QX_LayerGuard::create(0);
    ASSERT_NE(w, nullptr);
    below->pushWindow(w, false);
    ASSERT_TRUE(press(w, "onRuleClicked"));
    auto* rule = dynamic_cast<QX_LayerFunctionRule*>(w->getSubLayer());
    ASSERT_NE(rule, nullptr);
    EXPECT_FALSE(rule->getRuleHolder()->children().empty()) << "the guard's rule text";
    w->removeChild(rule);
    kite::RefPtr<QX_LayerGuard> hold(w);
    ASSERT_TRUE(press(w, "onCloseClick"));
    step();
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_EQ(below->getSubLayer(), nullptr);
}

// The sweep: a stage cell's checks and confirm box, the chapter window's 10214
// and its reply 10215 from the loopback server, and the sweep window counting
// up, merging drops into its grid and ending with its summary.
#include <map>

#include "PrivateAccess.h"
#include "PveFixture.h"
#include "QX_ChapterInterface.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerChapterWnd.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_LayerSweep.h"
#include "QX_NodeDungeonUnit.h"
#include "QX_NodeRewardItem.h"
#include "QX_RoleData.h"
#include "QX_SceneMain.h"
#include "QX_UseItemRule.h"
#include "RewardTempleteValue.h"
#include "kite/render/CharMapLabel.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/ScrollView.h"

namespace qxtest {
// Access to a private field: an explicit template instantiation may name private members, and the
// friend function hands the member pointer back to the caller. The type here must match the
// field's declared type exactly, or the instantiation does not compile.
struct TokenOfSweepRoleLevel {
    typedef unsigned short QX_RoleData::*type;
    friend type privateMember(TokenOfSweepRoleLevel);
};
template struct PrivateMember<TokenOfSweepRoleLevel, &QX_RoleData::m_Level>;
// Each field needs a token type of its own, because the argument's type selects which
// privateMember() is called.
struct TokenOfSweepRoleEnergy {
    typedef unsigned short QX_RoleData::*type;
    friend type privateMember(TokenOfSweepRoleEnergy);
};
template struct PrivateMember<TokenOfSweepRoleEnergy, &QX_RoleData::m_Energy>;
}  // namespace qxtest

namespace {

// Writes the field directly, so no level reply is handled and no level-up popup appears. The
// singleton is fetched on each call because SetUp() destroys and remakes it.
void setLevel(unsigned short level) { QX_RoleData::getInstance()->*privateMember(qxtest::TokenOfSweepRoleLevel()) = level; }
void setEnergy(unsigned short energy) {
    QX_RoleData::getInstance()->*privateMember(qxtest::TokenOfSweepRoleEnergy()) = energy;
}

// A VIP table up to 25: energy purchases a day = level / 8 + 2.
std::string vipTable() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<viplimit energyrecovery=\"120\">\n";
    // Whole-number division: VIP 3 gets 0 + 2 = 2 purchases, VIP 24 and 25 both get 3 + 2 = 5. The
    // energy cases in the first test depend on these limits.
    for (int level = 0; level <= 25; ++level)
        xml += "  <vip level=\"" + std::to_string(level) + "\" energybuymax=\"" + std::to_string(level / 8 + 2) + "\"/>\n";
    return xml + "</viplimit>\n";
}

// One battle's block without its present flag: coins, experience and item drops {id, count}.
void writeBattle(QX_MsgBuffer& b, unsigned int coins, unsigned int exp,
                 std::initializer_list<std::pair<unsigned short, unsigned short>> drops = {}) {
    // Experience goes before coins on the wire, the reverse of the parameter order. A block takes
    // 22 bytes plus 6 for each drop, and the zeros fill fields these tests do not use; leaving one
    // out would shift the fields after it.
    b.writeU32(0);
    b.writeU32(exp);
    b.writeU16(0);
    b.writeU32(coins);
    b.writeU16(static_cast<unsigned short>(drops.size()));
    for (const auto& d : drops) {
        b.writeU16(d.first);
        b.writeU8(0);
        b.writeU8(0);
        b.writeU16(d.second);
    }
    b.writeU16(0);
    b.writeU32(0);
}

kite::RefPtr<p_reward> battle(unsigned int coins, unsigned int exp,
                              std::initializer_list<std::pair<unsigned short, short>> drops = {}) {
    // The block as it is after parsing, for tests that build the sweep window without a server.
    // The count is signed here, unlike in writeBattle(), because a negative count marks a pet.
    kite::RefPtr<p_reward> block(p_reward::create());
    block->coins = coins;
    block->experience = exp;
    for (const auto& d : drops) {
        p_item_view view;
        view.templateId = d.first;
        view.count = d.second;
        block->views.push_back(view);
    }
    return block;
}

// A missing label gives "-", so a comparison fails with a readable message instead of reading
// through null.
std::string text(kite::TextLabel* label) { return label ? label->string() : "-"; }

}  // namespace

// The role starts from values that pass the sweep's checks: VIP 3 where 3 is asked for, level 30
// and energy 50. Tests then change what they need. The same role is read again when a sweep ends,
// for the summary and the level-up.
class SweepTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        dirs_->writeResource("config/vip_limit.xml", vipTable());
        dirs_->writeResource("config/role_dailybuy.xml",
                             readFile(std::string(QX_TEST_FIXTURES "/config/config/role_dailybuy.xml")));
        // The tables have to be written before this point. A role made earlier would keep its old
        // purchase limits.
        QX_RoleData::destroyInstance();  // made again from the tables above
        QX_RoleData* role = QX_RoleData::getInstance();
        role->setRoleSweepLimit(0);
        role->setRoleSweepVip(3);
        role->setVipLevel(3);
        setLevel(30);
        setEnergy(50);
    }
    void TearDown() override {
        PveTest::TearDown();
        // The role was built from this fixture's tables, so it must not live on into another test.
        QX_RoleData::destroyInstance();
    }

    // The window of chapter 5 (1041 at three stars, 2 of 3 tries left), in the scene.
    kite::RefPtr<QX_LayerChapterWnd> chapterFive(QX_ChapterInterface** out = nullptr) {
        // The progress is set before the window is made, so that the window is built from it.
        progress({{1, 1043, 5}}, {});
        return chapterFiveWindow(3, out);
    }
    // The sweep's boxes sit on the scene under a fixed tag. Null means no box is open, which the
    // toast cases check.
    QX_MessageBox2* box() const { return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag)); }
    // The pointer is borrowed from the scene, so it is not valid for use after removeFromParent()
    // unless the caller holds a reference.
    QX_LayerSweep* sweepWindow() const {
        for (kite::Node* child : scene()->children())
            if (auto* w = dynamic_cast<QX_LayerSweep*>(child)) return w;
        return nullptr;
    }
    // A count, not a flag, because the last battle and the closing each add a popup.
    int levelUps() const {
        int n = 0;
        for (kite::Node* child : scene()->children()) n += dynamic_cast<QX_LayerRoleLevelUp*>(child) != nullptr;
        return n;
    }
    // A sweep of ten battles asked for and answered: `times`, then the battles.
    bool sweep(QX_LayerChapterWnd* window, unsigned char times, int battles) {
        // Goes straight to the window, past the cell's checks and the confirm box. The click is
        // also what makes the window listen for 10215; without it the reply reaches no one.
        window->onSweepClicked(window->stages()[0].get());
        return reply(10215, [&](QX_MsgBuffer& b) {
            b.writeU8(1);
            // `times` is what the tries go down by, and the number of battles is what the window
            // counts. They are passed separately so tests can make them differ.
            b.writeU8(times);
            b.writeU16(static_cast<unsigned short>(battles));
            for (int i = 0; i < battles; ++i) writeBattle(b, 100, 20, {{2001, 1}});
        });
    }
};

// The checks in their order, each case changing one thing from a sweep that passes.
TEST_F(SweepTest, ChecksInOrderThenTheConfirmSendsTheStage) {
    kite::RefPtr<QX_LayerChapterWnd> window = chapterFive();
    ASSERT_TRUE(window);
    QX_DungeonData* stage = window->stages()[0].get();
    // The energy values 5 and 6 in the cases are one below this cost and exactly at it.
    ASSERT_EQ(stage->getCostEnergy(), 6);
    auto* cell = QX_NodeDungeonUnit::create(stage, 0, false);
    ASSERT_NE(cell, nullptr);
    window->addChild(cell);
    QX_RoleData* role = QX_RoleData::getInstance();
    const char* kCharge =
        "训练师, 您的精力不足了, 并且今日的精力回复次数已经使用完毕, 充值成为更高级的VIP, 可以立马增加回复次数";
    // Where two checks would fail, the earlier one has to answer: VIP 2 at level 14 gets the VIP
    // box, not the level toast. The purchase limits come from vipTable(): at VIP 3 one of 2 is
    // used, leaving 1, while 5 of 5 are used at VIP 24 and 25. VIP 24 can still go up and is
    // offered a recharge; VIP 25 is the top and gets a toast.
    struct Case {
        const char* name;
        unsigned char vip;
        unsigned short level, energy, bought, tries;
        const char* title;  // a box's title; null: a toast
        const char* text;
        const char* ok;
    } cases[] = {
        {"VIP below, level 14", 2, 14, 50, 0, 2, "VIP等级不足",
         "训练师扫荡功能需要VIP3级才可以使用, VIP等级不足可以进行充值", "充值"},
        {"level 14", 3, 14, 50, 0, 2, nullptr, "15级才可以扫荡", nullptr},
        {"energy 0, one purchase left", 3, 30, 0, 1, 2, "购买精力",
         "训练师, 您的精力不足了, 您可以消耗100宝石, 来补充20点精力, 您今天还可以购买 1次。", "确定"},
        {"energy 0, none left at VIP 24", 24, 30, 0, 5, 2, "购买精力", kCharge, "充值"},
        {"energy 0, none left at VIP 25", 25, 30, 0, 5, 2, nullptr, "您的精力不足了, 今日精力购买次数已达上限", nullptr},
        {"energy below the cost", 3, 30, 5, 0, 2, nullptr, "训练师, 您的精力不足了", nullptr},
        {"no tries", 3, 30, 6, 0, 0, nullptr, "此关卡已到达今日远征上限", nullptr},
        {"all pass", 3, 30, 6, 0, 2, "扫荡", "训练师是否要对当前关卡进行扫荡", "确定"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Takes away the last case's box and toast, so what is found below belongs to this case.
        clearBoxes();
        role->setVipLevel(k.vip);
        setLevel(k.level);
        setEnergy(k.energy);
        role->setEnergyBuyTimes(k.bought);
        stage->setLeftTime(k.tries);
        const size_t before = server.frameCount();
        cell->onSweepClick(nullptr);
        // The name is stored before the checks, so refused clicks set it too. It is static, and
        // the sweep window shows it as its title later.
        EXPECT_EQ(QX_LayerSweep::strCurDungeonName, "a");
        if (k.title == nullptr) {
            EXPECT_EQ(toastText(), k.text);
            EXPECT_EQ(box(), nullptr);
        } else {
            QX_MessageBox2* b = box();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(text(b->getTitleLabel()), k.title);
            EXPECT_EQ(text(b->getTextLabel()), k.text);
            EXPECT_EQ(b->getOkButton()->currentTitle(), k.ok);
        }
        // A request sent too early might not have reached the server yet, so a few frames pass
        // before counting.
        runFrames(2);
        EXPECT_EQ(server.frameCount(), before);  // nothing is sent before the confirm
    }

    // The confirm: the waiting layer, 10215 registered, 10214 {1041}.
    const size_t before = server.frameCount();
    // The box is the one left open by "all pass", so that case has to stay last. Confirming can
    // take the box out of the scene, and this reference keeps it alive until the call returns.
    kite::RefPtr<QX_MessageBox2> confirm(box());  // as its button's press holds it
    confirm->onConfirmClicked(nullptr, 0);
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // 0x27E6 is 10214 and 0x0411 is 1041, high byte first.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x07, 0x00, 0x27, 0xE6, 0x04, 0x11}));
    EXPECT_TRUE(window->isSweepPending());
    EXPECT_EQ(window->getCurrentDungeon(), 1041);
    // The energy at the moment of asking, 6 in the last case, is kept with the pending sweep.
    EXPECT_EQ(window->sweepContext().energy, 6);

    // A sender that is not a stage sends nothing.
    const size_t quiet = server.frameCount();
    // The handler takes the stage from its sender, so it has to check the sender's type; a cell is
    // a node and not the stage data.
    window->onSweepClicked(cell);
    runFrames(2);
    EXPECT_EQ(server.frameCount(), quiet);
}

// Energy 0 with a refill item that has uses left: the refill list over the
// home's function window, and no box.
TEST_F(SweepTest, EnergyZeroOffersTheRefillItemsFirst) {
    QX_SceneMain* home = QX_SceneMain::create();
    ASSERT_NE(home, nullptr);
    scene()->addChild(home, 0, QX_SceneMain::kHomeLayerTag);
    kite::RefPtr<QX_LayerChapterWnd> window = chapterFive();
    ASSERT_TRUE(window);
    // Moves the window from the scene into the home layer, where it becomes the current function
    // window that the refill list opens over. The reference in `window` keeps it alive in between.
    window->removeFromParent();
    home->replaceSubLayer(window.get());
    ASSERT_EQ(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd(), window.get());
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // Template, use rule and owned item are tied together by the id 816. Each is released after
    // being handed over, so the manager's reference is the one that remains.
    auto* tmpl = new QX_ItemTemplate(816, 38);
    items->addItemTemplate(tmpl);
    tmpl->release();
    auto* rule = new QX_UseItemRule(816, 1, 3);
    items->addUseItemRule(rule);
    rule->release();
    auto* item = new QX_ItemData(951, 816, 0);
    item->setItemNumber(2);
    items->addOtherItem(item);
    item->release();
    auto* cell = QX_NodeDungeonUnit::create(window->stages()[0].get(), 0, false);
    window->addChild(cell);
    // Set last, after the item is in place. With no such item, energy 0 leads to the purchase box
    // or one of the limit messages, as in the test above.
    setEnergy(0);
    cell->onSweepClick(nullptr);
    EXPECT_NE(dynamic_cast<QX_LayerRechargeItemList*>(window->getSubLayer()), nullptr);
    EXPECT_EQ(box(), nullptr);
}

TEST_F(SweepTest, ReplyCodesTriesAndTheSweepWindow) {
    QX_ChapterInterface* five = nullptr;
    kite::RefPtr<QX_LayerChapterWnd> window = chapterFive(&five);
    ASSERT_TRUE(window);
    setLevel(30);
    setEnergy(40);

    // A 10215 nobody asked for reaches no window.
    EXPECT_FALSE(reply(10215, [](QX_MsgBuffer& b) { b.writeU8(2); }));
    EXPECT_EQ(toastText(), "-");

    // Ten battles on 2 tries left: tries 0 (never below), the window at z 5.
    ASSERT_TRUE(sweep(window.get(), 10, 10));
    EXPECT_FALSE(window->isSweepPending());
    EXPECT_EQ(window->stages()[0]->getLeftTime(), 0);
    EXPECT_EQ(five->getBattleInfo()->queryDungeonInfoByDungeonId(1041)->getRestTimes(), 0);
    QX_LayerSweep* shown = sweepWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->zOrder(), QX_LayerChapterWnd::kPopupZ);
    EXPECT_EQ(shown->getBattleCount(), 10);
    EXPECT_EQ(shown->getBeforeLevel(), 30);
    // Two points come off for each battle: 40 - 10 * 2 = 20.
    EXPECT_EQ(shown->getBeforeEnergy(), 40 - 20);
    shown->removeFromParent();

    // The refusals: a toast each, tries unchanged; an unknown code shows nothing.
    window->stages()[0]->setLeftTime(2);
    const char* texts[] = {"精力不足", "远征次数不足", "该关卡没完成3星通过", "该关卡未解锁",
                           "等级不足，需要角色到达15级", "vip等级不足，需要vip等级3级"};
    for (unsigned char code = 2; code <= 8; ++code) {
        SCOPED_TRACE(code);
        clearBoxes();
        // Asked again for each code, because a reply ends the registration along with the pending
        // state.
        window->onSweepClicked(window->stages()[0].get());
        ASSERT_TRUE(reply(10215, [code](QX_MsgBuffer& b) { b.writeU8(code); }));
        // Codes 2 to 7 map to entries 0 to 5. Code 8 has no entry and must show nothing, and the
        // test on 7 keeps the index inside the array.
        EXPECT_EQ(toastText(), code <= 7 ? texts[code - 2] : "-");
        EXPECT_EQ(window->stages()[0]->getLeftTime(), 2);
        EXPECT_EQ(sweepWindow(), nullptr);
        EXPECT_FALSE(window->isSweepPending());
    }

    // Three announced, two whole: the window counts the two.
    window->onSweepClicked(window->stages()[0].get());
    ASSERT_TRUE(reply(10215, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(1);
        b.writeU16(3);
        writeBattle(b, 1, 1);
        writeBattle(b, 1, 1);
        // Four bytes of a third battle. The partial block is dropped, and the two whole ones
        // before it are kept.
        b.writeU32(0);
    }));
    ASSERT_NE(sweepWindow(), nullptr);
    EXPECT_EQ(sweepWindow()->getBattleCount(), 2);
    // The tries go down by `times`, 2 - 1 = 1, not by the number of battles.
    EXPECT_EQ(window->stages()[0]->getLeftTime(), 1);
    sweepWindow()->removeFromParent();

    // 300 battles: 300 counted (not the count cut to 8 bits).
    ASSERT_TRUE(sweep(window.get(), 1, 300));
    ASSERT_NE(sweepWindow(), nullptr);
    // Cut to 8 bits, 300 would become 44.
    EXPECT_EQ(sweepWindow()->getBattleCount(), 300);
    // 40 - 300 * 2 = -560, which an unsigned field would turn into a large positive number.
    EXPECT_EQ(sweepWindow()->getBeforeEnergy(), 40 - 600);  // signed
}

// The window replaced while the sweep waits: the reply finds no freed window.
TEST_F(SweepTest, WindowGoneBeforeTheReply) {
    kite::RefPtr<QX_LayerChapterWnd> window = chapterFive();
    ASSERT_TRUE(window);
    kite::WeakRef<QX_LayerChapterWnd> weak(window.get());
    window->onSweepClicked(window->stages()[0].get());
    window->removeFromParent();
    window = nullptr;
    // The scene and the test have both let go; draining the pool drops any reference still waiting
    // there. The assertion that follows makes sure the window really is gone, since otherwise the
    // reply would test nothing.
    kite::AutoreleasePool::drain();
    ASSERT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(reply(10215, [](QX_MsgBuffer& b) {  // queued for no one
        b.writeU8(1);
        b.writeU8(1);
        b.writeU16(1);
        writeBattle(b, 1, 1);
    }));
    runFrames(2);
    EXPECT_EQ(sweepWindow(), nullptr);
}

TEST_F(SweepTest, CountUpTotalsAndSummary) {
    // Set before create(), because the window takes its title from this static.
    QX_LayerSweep::strCurDungeonName = "第一关";
    std::vector<kite::RefPtr<p_reward>> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(battle(100, 20));
    kite::RefPtr<QX_LayerSweep> window(QX_LayerSweep::create(ten, 10));
    ASSERT_TRUE(window);
    scene()->addChild(window.get());
    EXPECT_EQ(text(window->getCounter()), "0/10");
    EXPECT_EQ(window->getCounter()->charMapFile(), "fonts/num_sweep.png");
    EXPECT_EQ(window->getCounter()->firstChar(), '/');
    EXPECT_EQ(text(window->getNameLabel()), "第一关");
    EXPECT_FALSE(window->getEndNode()->isVisible());
    // One battle is counted each second: still 0 at 0.95 s, 1 at 1.05 s and 10 at 10.05 s, with
    // coins 10 * 100 and experience 10 * 20.
    advance(0.95f);
    EXPECT_EQ(text(window->getCounter()), "0/10");
    advance(0.1f);
    EXPECT_EQ(text(window->getCounter()), "1/10");
    EXPECT_EQ(text(window->getCoinLabel()), "100");
    // Taken before the end, so the later comparison shows that a full sweep with energy left does
    // not replace the text.
    const std::string laidOut = text(window->getOverLabel());
    advance(9.0f);
    EXPECT_EQ(text(window->getCounter()), "10/10");
    EXPECT_EQ(text(window->getCoinLabel()), "1000");
    EXPECT_EQ(text(window->getExpLabel()), "200");
    EXPECT_TRUE(window->getEndNode()->isVisible());
    EXPECT_TRUE(window->getOverLabel()->isVisible());
    EXPECT_EQ(text(window->getOverLabel()), laidOut);  // ten with energy left: the layout's text
    advance(3.0f);
    // The count goes one step past the tenth battle and then stops; still running, it would be at
    // 13 by now.
    EXPECT_EQ(window->getShown(), 11);

    // The summary by energy and count.
    struct Case {
        int count;
        unsigned short energy;
        const char* text;
    } cases[] = {{3, 0, QX_LayerSweep::kNoEnergyText}, {9, 5, QX_LayerSweep::kNoTriesText}, {10, 0, QX_LayerSweep::kNoEnergyText}};
    for (const Case& k : cases) {
        setEnergy(k.energy);
        std::vector<kite::RefPtr<p_reward>> list(ten.begin(), ten.begin() + k.count);
        kite::RefPtr<QX_LayerSweep> w(QX_LayerSweep::create(list, static_cast<unsigned short>(k.count)));
        scene()->addChild(w.get());
        advance(static_cast<float>(k.count) + 0.5f);
        EXPECT_EQ(text(w->getOverLabel()), k.text) << k.count;
        w->removeFromParent();
    }

    // No battle: nothing counted, no summary.
    kite::RefPtr<QX_LayerSweep> none(QX_LayerSweep::create({}, 0));
    scene()->addChild(none.get());
    advance(3.0f);
    EXPECT_EQ(text(none->getCounter()), "0/0");
    EXPECT_FALSE(none->getEndNode()->isVisible());
    EXPECT_FALSE(none->getOverLabel()->isVisible());

    // Closed mid-way: the count stops.
    kite::RefPtr<QX_LayerSweep> closed(QX_LayerSweep::create(ten, 10));
    scene()->addChild(closed.get());
    advance(2.5f);
    // The reference in `closed` outlives the removal, so the count can still be read. It stays at
    // the 2 reached after 2.5 s, which shows that leaving the scene stops the timer.
    closed->onOverClick(nullptr, 0);
    EXPECT_EQ(closed->parent(), nullptr);
    advance(3.0f);
    EXPECT_EQ(closed->getShown(), 2);
}

TEST_F(SweepTest, DropsMergeAndFillTheGridFromTheTop) {
    // The reward cell's layout with its size member (a declared layout has none).
    dirs_->writeResource(QX_NodeRewardItem::kLayoutFile,
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<layout><node kind=\"Node\">"
                         "<node kind=\"Sprite\" member=\"m_pItemIcon\"/><node kind=\"Sprite\" member=\"m_pItemFrame\"/>"
                         "<node kind=\"TtfLabel\" member=\"m_pItemName\" text=\"\" font=\"Helvetica\" fontSize=\"20\"/>"
                         "<node kind=\"Sprite\" member=\"m_pSpriteDebris\"/>"
                         "<node kind=\"Node\" member=\"size\" size=\"120,130\"/></node></layout>");
    // Four battles of item 2001 x1: one drop of 4, one cell.
    std::vector<kite::RefPtr<p_reward>> four;
    // The same id in four separate battles, so merging has to work across battles and not just
    // within one.
    for (int i = 0; i < 4; ++i) four.push_back(battle(0, 0, {{2001, 1}}));
    kite::RefPtr<QX_LayerSweep> window(QX_LayerSweep::create(four, 4));
    scene()->addChild(window.get());
    advance(4.5f);
    ASSERT_EQ(window->getDrops().size(), 1u);
    EXPECT_EQ(window->getDrops()[0]->getNumber(), 4u);
    EXPECT_EQ(window->getDrops()[0]->getType(), 1);
    EXPECT_EQ(window->getScrollView()->container()->children().size(), 1u);

    // Seven distinct drops (the last a pet): rows of 3, 3 and 1, the first at the top.
    std::vector<kite::RefPtr<p_reward>> one{battle(0, 0, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, -1}})};
    kite::RefPtr<QX_LayerSweep> grid(QX_LayerSweep::create(one, 1));
    scene()->addChild(grid.get());
    advance(1.5f);
    ASSERT_EQ(grid->getDrops().size(), 7u);
    EXPECT_EQ(grid->getDrops()[6]->getType(), 2);
    EXPECT_EQ(grid->getDrops()[6]->getNumber(), 1u);
    kite::ScrollView* view = grid->getScrollView();
    const std::vector<kite::Node*> cells(view->container()->children().begin(), view->container()->children().end());
    ASSERT_EQ(cells.size(), 7u);
    const kite::Size size = dynamic_cast<QX_NodeRewardItem*>(cells[0])->cellSize();
    // With no size, the cells would all land on the same spot and the position checks below would
    // mean nothing.
    ASSERT_GT(size.height, 0.0f);
    const float w = size.width, h = size.height;
    std::map<float, int> perRow;
    for (size_t n = 0; n < cells.size(); ++n) {
        // Positions are cell centres. With cells 120 wide, the three columns are at 60, 180 and
        // 300.
        EXPECT_FLOAT_EQ(cells[n]->position().x, static_cast<float>(n % 3) * w + w / 2) << n;
        ++perRow[cells[n]->position().y];
    }
    // y grows upwards, so the top row has the largest value. With cells 130 high, the lone seventh
    // cell is at 65 and the full rows are at 195 and 325.
    EXPECT_EQ(perRow, (std::map<float, int>{{h / 2, 1}, {h * 1.5f, 3}, {h * 2.5f, 3}}));
    EXPECT_FLOAT_EQ(view->containerSize().height, 3 * h);
    // The offset brings the top of the content to the top of the view; an offset of 0 would show
    // the last row first.
    EXPECT_FLOAT_EQ(view->contentOffset().y, view->viewSize().height - 3 * h);

    // Merged by id alone, and a drop of number 0 takes no more.
    kite::RefPtr<QX_LayerSweep> merge(QX_LayerSweep::create({}, 0));
    auto value = [](unsigned char type, unsigned short id, unsigned int number) {
        RewardTempleteValue* v = RewardTempleteValue::create();
        v->setType(type);
        v->setValueID(id);
        v->setNumber(number);
        return v;
    };
    // The first entry has number 0 and stays closed, so the second call opens a new one with 2.
    // The third has another type but the same id, so it still merges: 2 + 3 = 5.
    merge->addReward(value(1, 9, 0));
    merge->addReward(value(1, 9, 2));
    merge->addReward(value(2, 9, 3));
    ASSERT_EQ(merge->getDrops().size(), 2u);
    EXPECT_EQ(merge->getDrops()[1]->getNumber(), 5u);
}

TEST_F(SweepTest, LevelUpAtTheLastBattleAndOnClose) {
    std::vector<kite::RefPtr<p_reward>> two{battle(1, 1), battle(1, 1)};
    kite::RefPtr<QX_LayerSweep> window(QX_LayerSweep::create(two, 2));
    // The arguments are level, adventure attempts and energy before the sweep. The stored energy
    // is 30 - 2 * 2 = 26, two points for each battle. The level counts as raised because SetUp()
    // left the role at 30.
    window->setBeforeSweepRoleInfo(29, 4, 30);
    EXPECT_EQ(window->getBeforeEnergy(), 26);
    EXPECT_EQ(window->getBeforeDiscoveryTimes(), 4);
    scene()->addChild(window.get());
    // One battle of two is counted, so the popup has to wait; it comes with the second.
    advance(1.5f);
    EXPECT_EQ(levelUps(), 0);
    advance(1.0f);
    EXPECT_EQ(levelUps(), 1);
    window->onCloseClick(nullptr);
    // Closing compares the levels again and adds a popup of its own to the one already shown.
    EXPECT_EQ(levelUps(), 2);
    EXPECT_EQ(window->parent(), nullptr);

    // Not raised: none.
    kite::RefPtr<QX_LayerSweep> same(QX_LayerSweep::create(two, 2));
    // Level 30 before and after. The count below stays at 2 because the two popups from the first
    // window are still on the scene.
    same->setBeforeSweepRoleInfo(30, 4, 30);
    scene()->addChild(same.get());
    advance(3.0f);
    same->onCloseClick(nullptr);
    EXPECT_EQ(levelUps(), 2);
}

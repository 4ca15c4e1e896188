// Role creation: the name checks, the name lists and random names, the sex
// switch, the partner layer's index and views, the three replies, and the
// demo fight before it.
#include "GameLoginFixture.h"
#include "QX_LayerSelectMonster.h"
#include "QX_Message.h"
#include "QX_NetStructFight.h"
#include "QX_RoleLayerSelectPartner.h"
#include "QX_SceneGame.h"
#include "QX_SceneLoading.h"
#include "QX_SceneRoleCreate.h"
#include "QX_SceneRoleDemoFight.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/services/Random.h"
#include "kite/ui/MenuItem.h"

namespace {

// Numbers given to four nodes of the page so that tagged can find them after the layout is built.
// They count up from 11: the sprites are 11 and 12, the buttons 13 and 14.
enum Tag { kMaleSprite = 11, kFemaleSprite, kMaleItem, kFemaleItem };

// Changes a layout description in place, matching nodes by the member name they are bound to, and
// goes down through the children. It must run before the layout is registered, because the page is
// built from the registered copy. The spelling "sprite_famale" is the layout's own; a corrected
// one would match nothing here.
void tagMembers(kite::LayoutNodeDesc& d) {
    const struct {
        const char* member;
        int tag;
    } tags[] = {{"sprite_male", kMaleSprite}, {"sprite_famale", kFemaleSprite}, {"Male", kMaleItem}, {"Female", kFemaleItem}};
    for (const auto& t : tags)
        if (d.memberName == t.member) d.tag = t.tag;
    if (d.memberName == "sprite_male") d.position = kite::Point(150, 500);
    if (d.memberName == "sprite_famale") d.position = kite::Point(450, 500);
    // The touch area: 640 x 700 from (0, 260) to the top of the window, placed by its centre.
    if (d.memberName == "m_pTouchSize") {
        // With the anchor in the middle, the lower left corner is (320 - 320, 610 - 350) = (0,
        // 260), the position the swipe test expects of the flip window.
        d.anchor = kite::Point(0.5f, 0.5f);
        d.position = kite::Point(320, 610);
        d.contentSize = kite::Size(640, 700);
    }
    for (kite::LayoutNodeDesc& c : d.children) tagMembers(c);
}

// Depth-first search that looks at the node itself before its children and returns the first
// match, or null when the tree is null or holds no such tag.
kite::Node* tagged(kite::Node* n, int tag) {
    if (n == nullptr || n->tag() == tag) return n;
    for (kite::Node* c : n->children())
        if (kite::Node* found = tagged(c, tag)) return found;
    return nullptr;
}

}  // namespace

class RoleCreateTest : public GameLoginTest {
protected:
    // The flags are set before the page is created, since they decide what it opens with. With
    // neither set it shows the name entry and has no sub-layer; with a role but no partner it
    // opens the partner choice at once.
    QX_SceneRoleCreate* open(bool hasRole = false, bool partner = false) {
        QX_ServerList* list = QX_ServerList::getInstance();
        list->setisCreateRole(hasRole);
        list->setIsSelectParnter(partner);
        QX_SceneRoleCreate* page = QX_SceneRoleCreate::create();
        scene()->addChild(page);
        return page;
    }
    // Null when the page has no sub-layer or one of another class, so tests assert on the result
    // before they use it.
    QX_RoleLayerSelectPartner* partnerOf(QX_SceneRoleCreate* page) {
        return dynamic_cast<QX_RoleLayerSelectPartner*>(page->getSubLayer());
    }
    // Hands the reply straight to the page's handler, past the socket, so it arrives at a known
    // moment. The frame run afterwards lets its effects reach the scene before the test looks.
    void reply(QX_SceneRoleCreate* page, unsigned short id, const Bytes& body) {
        kite::RefPtr<SocketResponse> r = response(LoopbackGameServer::frame(id, body));
        page->onMsgRecv(nullptr, r.get());
        runFrames(1);
    }
};

TEST_F(RoleCreateTest, NameChecks) {
    QX_SceneRoleCreate* page = open();
    // The limit is eight characters: eight pass and nine do not. Length is judged before content,
    // as five emoji are too long while a single one is illegal. Those five also show that a
    // four-byte character counts for more than one. Broken UTF-8, such as a cut sequence or a
    // stray 0xFF, is refused as illegal, and so is one name made only of ordinary Chinese
    // characters.
    const struct {
        const char* name;
        bool ok;
        const char* text;  // the message shown, or null
    } cases[] = {
        {"一二三四五六七八", true, nullptr},
        {"一二三四五六七八九", false, "您的名字太长了"},
        {"林野Lin99", true, nullptr},
        {"小 智", false, "含有非法字符, 请修改您的名字"},
        {"林野!", false, "含有非法字符, 请修改您的名字"},
        {"", false, "名字不能为空"},
        {"小坏蛋", false, "含有非法字符, 请修改您的名字"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false, "您的名字太长了"},
        {"\xF0\x9F\x98\x80", false, "含有非法字符, 请修改您的名字"},
        {"\xE4\xB8", false, "含有非法字符, 请修改您的名字"},
        {"ab\xFF", false, "含有非法字符, 请修改您的名字"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same text, so a message left from the case before would satisfy
        // the check wrongly.
        QX_Message::sharedQX_Message()->removeALLMessage();
        runFrames(1);
        EXPECT_EQ(page->checkUserName(c.name), c.ok);
        if (c.text != nullptr) {
            EXPECT_TRUE(shows(c.text));
        }
    }
    EXPECT_FALSE(page->checkUserName(nullptr));
}

TEST_F(RoleCreateTest, NameListsKeepTheirTypeAndRandomNamesFollowTheSex) {
    QX_SceneRoleCreate* page = open();
    // The index combines sex and part: 0 and 2 are the first and second halves of male names, 1
    // and 3 those of female names.
    EXPECT_EQ(page->nameList(0), (std::vector<std::string>{"阿", "布"}));
    EXPECT_EQ(page->nameList(1), (std::vector<std::string>{"蓝", "小", "美"}));  // type 1 until one is named
    EXPECT_EQ(page->nameList(2), (std::vector<std::string>{"强", "刚"}));
    EXPECT_EQ(page->nameList(3), (std::vector<std::string>{"花", "雪"}));  // type 7 is ignored
    EXPECT_EQ(page->getSex(), 2);

    // The draws are reduced by the list sizes: 4 % 3 = 1 picks "小" from list 1, and 1 % 2 = 1
    // picks "雪" from list 3.
    kite::Random::injectSequence({4, 1});
    page->randomName();
    EXPECT_STREQ(page->getAccountBox()->text(), "小雪");  // 4 % 3, 1 % 2

    // The click on the sex already chosen must not use up these values. The male click then draws
    // 1 and 0, which give "布" from list 0 and "强" from list 2.
    kite::Random::injectSequence({1, 0});
    page->onFemaleClicked(nullptr);  // already female: no new name
    EXPECT_STREQ(page->getAccountBox()->text(), "小雪");
    page->onMaleClicked(nullptr);
    EXPECT_EQ(page->getSex(), 1);
    EXPECT_STREQ(page->getAccountBox()->text(), "布强");
}

TEST_F(RoleCreateTest, AnEmptyListLeavesTheName) {
    // This root gives the page no names to draw from. It is changed before the page opens, and
    // randomName then has to leave the typed text alone instead of taking a remainder by zero.
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/layouts/");
    QX_SceneRoleCreate* page = open();
    page->getAccountBox()->setText("原名");
    page->randomName();
    EXPECT_STREQ(page->getAccountBox()->text(), "原名");
}

TEST_F(RoleCreateTest, ASwipeOverTheTouchAreaSwitchesTheSexLikeTheSexButtons) {
    // The page's layout as declared, with a touch area, two placed sprites and tags to find them by.
    kite::RefPtr<QX_SceneRoleCreate> probe = kite::RefPtr<QX_SceneRoleCreate>::adopt(new QX_SceneRoleCreate());
    // The probe page is never shown; it only supplies the declared layout, which is changed and
    // registered before open builds the real page from it.
    kite::LayoutDocument doc = probe->layoutDeclaration()->toDocument();
    tagMembers(doc.root);
    kite::LayoutRegistry::getInstance()->registerLayout(QX_SceneRoleCreate::kLayout, doc);

    QX_SceneRoleCreate* page = open();
    QX_LayerFlipWindow* flip = page->getFlipWindow();
    ASSERT_NE(flip, nullptr);
    kite::Node* male = tagged(page, kMaleSprite);
    kite::Node* female = tagged(page, kFemaleSprite);
    auto* maleItem = dynamic_cast<kite::MenuItem*>(tagged(page, kMaleItem));
    auto* femaleItem = dynamic_cast<kite::MenuItem*>(tagged(page, kFemaleItem));
    ASSERT_TRUE(male && female && maleItem && femaleItem);
    EXPECT_EQ(flip->parent(), male->parent());  // beside the touch area, in the layout's root
    EXPECT_EQ(flip->position(), kite::Point(0, 260));
    EXPECT_EQ(flip->contentSize(), kite::Size(640, 700));
    // A swipe has to be longer than this: 150 counts, and exactly 100 does not.
    EXPECT_EQ(flip->getDelta(), 100.0f);
    advance(1.1f);  // the opening animation and its touch blocker are gone

    const struct {
        float fromX, toX;
        unsigned char sex;
        const char* name;  // drawn by the random values {1, 0}
    } swipes[] = {
        {100, 250, 1, "布强"},  // 150 to the right: the "left" flip
        {100, 200, 1, "布强"},  // 100: not a swipe
        {500, 300, 2, "小花"},  // 200 to the left: the "right" flip
        {300, 100, 1, "布强"},
    };
    // The cases build on each other, since the page keeps its sex from one swipe to the next. It
    // starts as female (2), and a swipe to either side changes to the other sex: the last case
    // goes left like the one before it, yet ends at 1 instead of 2. The 100-long drag must leave
    // sex, name, buttons and sprites as they were.
    for (const auto& c : swipes) {
        SCOPED_TRACE(testing::Message() << c.fromX << " -> " << c.toX);
        kite::Random::injectSequence({1, 0});
        drag(kite::Point(c.fromX, 600), kite::Point(c.toX, 600));
        // 0.3 s is enough only because the two moves run side by side; one after the other they
        // would need 0.4 s.
        advance(0.3f);  // the two 0.2 s moves
        EXPECT_EQ(page->getSex(), c.sex);
        EXPECT_STREQ(page->getAccountBox()->text(), c.name);
        EXPECT_EQ(maleItem->isSelected(), c.sex == 1);
        EXPECT_EQ(femaleItem->isSelected(), c.sex == 2);
        // Male: the female sprite stands at the male's place and the male at hers.
        EXPECT_EQ(female->position(), kite::Point(c.sex == 1 ? 150 : 450, 500));
        EXPECT_EQ(male->position(), kite::Point(c.sex == 1 ? 450 : 150, 500));
    }
}

TEST_F(RoleCreateTest, PartnerIndexAndViews) {
    QX_SceneRoleCreate* page = open(true, false);  // a role without a partner: the choice at once
    QX_RoleLayerSelectPartner* partner = partnerOf(page);
    ASSERT_NE(partner, nullptr);
    // The index counts through these three ids from 0 and starts at the last one, 1007.
    EXPECT_EQ(partner->getTypeIds(), (std::vector<unsigned short>{1001, 1004, 1007}));
    EXPECT_EQ(partner->getIndex(), 2);
    EXPECT_EQ(partner->getShownPartner(), 2);
    // Both directions wrap round: right goes from 2 to 0, and left from 0 to 2. The shown partner
    // has a numbering of its own, 2 at index 2 and 3 at index 0.
    partner->onRightClicked(nullptr);
    EXPECT_EQ(partner->getIndex(), 0);
    EXPECT_EQ(partner->getShownPartner(), 3);
    partner->onLeftClicked(nullptr);
    EXPECT_EQ(partner->getIndex(), 2);
    partner->onLeftClicked(nullptr);
    partner->onLeftClicked(nullptr);
    EXPECT_EQ(partner->getIndex(), 0);
    partner->onLeftClicked(nullptr);
    EXPECT_EQ(partner->getIndex(), 2);

    // With a role the claim goes out at once, with the type id at the index.
    partner->onRightClicked(nullptr);
    partner->onRightClicked(nullptr);  // index 1
    partner->onEnterClicked(nullptr, 0);
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(ids(), (std::vector<int>{10182}));
    // From index 2, two steps right lead to 0 and then 1, so the claim carries the second id, 1004
    // = 0x03EC, high byte first.
    EXPECT_EQ(payloadOf(10182), (Bytes{0x03, 0xEC}));  // 1004
}

// Follows the whole exchange, in which each request waits for the reply before it: 10016 checks
// the name, 10003 creates the role, 10182 claims the partner. Result 1 moves it on each time, and
// the last one opens the loading scene.
TEST_F(RoleCreateTest, WithoutARoleTheChoiceCreatesTheRoleFirst) {
    QX_SceneRoleCreate* page = open();
    page->getAccountBox()->setText("林野");
    page->onNextStepClicked(nullptr, 0);
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(payloadOf(10016), str("林野"));
    reply(page, 10017, {1});
    QX_RoleLayerSelectPartner* partner = partnerOf(page);
    ASSERT_NE(partner, nullptr);
    partner->onEnterClicked(nullptr, 0);  // index 2: the third configured pet
    ASSERT_TRUE(server.waitForFrames(2));
    // The name goes out as a two-byte length and its UTF-8 bytes, so "林野" takes 2 + 6 bytes, and
    // one byte with the value 2 follows.
    Bytes create = str("林野");
    create.push_back(2);
    EXPECT_EQ(payloadOf(10003), create);
    // The chosen pet cannot be claimed before the role exists, so the page keeps its type id until
    // 10004 reports success.
    EXPECT_EQ(page->getPartnerTypeId(), 1007);
    reply(page, 10004, {1});
    ASSERT_TRUE(server.waitForFrames(3));
    EXPECT_EQ(payloadOf(10182), (Bytes{0x03, 0xEF}));
    reply(page, 10183, {1});
    runFrames(2);
    EXPECT_NE(find<QX_SceneLoading>(), nullptr);
}

TEST_F(RoleCreateTest, ReplyTexts) {
    const struct {
        unsigned short id;
        Bytes body;
        const char* text;
    } cases[] = {
        {10017, {3}, "角色名称已经被使用"}, {10017, {4}, "非法字符"}, {10017, {5}, "角色名称长度为1~8个汉字"},
        {10004, {0}, "创建失败"},           {10004, {2}, "未知错误"}, {10004, {3}, "角色名称已经被使用"},
        {10004, {4}, "非法字符"},           {10004, {5}, "角色名称长度为1~8个汉字"},
        {10004, {6}, "用户已经创建角色"},   {10004, {7}, "训练师创建错误号：7"},
        {10183, {2}, "已经领取过了."},      {10183, {3}, "该精灵不能领取."}, {10183, {4}, "未知错误."},
    };
    QX_SceneRoleCreate* page = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        page->registerNameCheckReply();
        reply(page, c.id, c.body);
        EXPECT_TRUE(shows(c.text));
        // A refused reply leaves the player on the name page: the partner choice does not open.
        EXPECT_EQ(page->getSubLayer(), nullptr);
    }
    // A reply cut before its result changes nothing and sends nothing.
    for (unsigned short id : {10017, 10004, 10183}) reply(page, id, {});
    EXPECT_EQ(page->getSubLayer(), nullptr);
    EXPECT_EQ(find<QX_SceneLoading>(), nullptr);
    runFrames(5);
    // The count covers the whole test: neither the refusals above nor the cut replies may send a
    // request.
    EXPECT_EQ(server.frameCount(), 0u);
}

TEST_F(RoleCreateTest, TooFewConfiguredPartnersSendNothing) {
    // No partner ids can be read under this root, so both windows have an empty list to choose
    // from. Confirming must then send no claim, rather than read past the end of the list.
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/layouts/");
    QX_SceneRoleCreate* page = open(true, false);
    QX_RoleLayerSelectPartner* partner = partnerOf(page);
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(partner->getTypeIds().empty());
    partner->onEnterClicked(nullptr, 0);
    QX_LayerSelectMonster* monster = QX_LayerSelectMonster::create();
    scene()->addChild(monster);
    monster->goGeneralStep(1);
    runFrames(5);
    EXPECT_EQ(server.frameCount(), 0u);
}

TEST_F(RoleCreateTest, TheStarterPetWindowTakesTheDemoFightReplyForItsLife) {
    // The socket may already have handlers of its own, so the test compares with this count and
    // not with zero.
    const size_t before = socket->registeredCount();
    {
        kite::RefPtr<QX_LayerSelectMonster> gone = QX_LayerSelectMonster::create();
        EXPECT_EQ(socket->registeredCount(), before + 1);
    }
    // The object from create is also held by the autorelease pool. Only when the pool is drained
    // is the window destroyed and its handler removed.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(socket->registeredCount(), before);

    // A claim answered by a 10185 without a record: the loading scene.
    QX_ServerList::getInstance()->setisCreateRole(true);
    // The claim is answered with 10185 rather than 10183, so this works only while the window is
    // registered for that id.
    server.on(10182, Script().send(LoopbackGameServer::frame(10185, {0, 0, 0})));
    QX_LayerSelectMonster* window = QX_LayerSelectMonster::create();
    scene()->addChild(window);
    window->onEnterClicked(nullptr, 0);
    EXPECT_TRUE(runFramesUntil([&] { return find<QX_SceneLoading>() != nullptr; }));
    EXPECT_EQ(payloadOf(10182), (Bytes{0x03, 0xE9}));  // 1001, the first pet
}

TEST_F(RoleCreateTest, DemoFightFlagZeroOpensRoleCreation) {
    QX_SceneRoleDemoFight* fight = QX_SceneRoleDemoFight::create();
    scene()->addChild(fight);
    fight->start();
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(payloadOf(10184), (Bytes{1}));
    // The third body byte decides. With 0 there is no fight to play and role creation opens; the
    // next test sends 1 there, followed by a record.
    kite::RefPtr<SocketResponse> r = response(LoopbackGameServer::frame(10185, {0, 0, 0}));
    fight->onMsgRecv(nullptr, r.get());
    runFrames(2);
    EXPECT_NE(find<QX_SceneRoleCreate>(), nullptr);
}

TEST_F(RoleCreateTest, DemoFightRecordPlaysAsTypeTenAndLeadsToRoleCreation) {
    QX_SceneRoleDemoFight* fight = QX_SceneRoleDemoFight::create();
    scene()->addChild(fight);
    kite::RefPtr<SocketResponse> r = response(LoopbackGameServer::frame(10185, {0, 0, 1, 0, 0, 0, 0, 1}));
    fight->onMsgRecv(nullptr, r.get());
    // 5 header bytes and 8 body bytes make 13, so a lower position would mean that part of the
    // record was left unread.
    EXPECT_EQ(r->getMsgBuffer()->getReadPos(), 13u);  // the byte, the flag and the whole record (no fighters, no steps, won)
    bool battle = false;
    // The loop stops at the first frame in which the battle scene is up, and checks the record's
    // type there, before the fight can end and the scene change again.
    for (int i = 0; i < 40 && !battle; ++i) {
        step();
        battle = find<QX_SceneGame>() != nullptr;
        if (battle) {
            EXPECT_EQ(find<QX_SceneGame>()->getRecord()->getFightType(), recvfight::kDemoFightType);
        }
    }
    // The entrance, "ready", the end of a fight without steps and its 1.0 s pause.
    for (int i = 0; i < 240 && find<QX_SceneRoleCreate>() == nullptr; ++i) step();
    EXPECT_NE(find<QX_SceneRoleCreate>(), nullptr);
}

// The trainer road: its configuration, the interface's replies and fight
// block, and its windows (map looks, touches, scroll, the extra-stage notice
// and the box rewards' popups).
#include <cstdio>

#include "GameTestHooks.h"
#include "PveFixture.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerRewardMore2.h"
#include "QX_MessageBox2.h"
#include "QX_RoleData.h"
#include "QX_TrainerRoadConfigure.h"
#include "QX_TrainerRoadLayerMain.h"
#include "QX_TrainerRoadLayerMap.h"
#include "QX_TrainerRoadNodeBox.h"
#include "QX_TrainerRoadNodePass.h"
#include "RewardTempleteValue.h"
#include "SResultData.h"
#include "WZGraySprite.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Director.h"
#include "kite/ui/ScrollView.h"
#include "recvfight.h"

namespace {

// Drives the trainer road from both ends: the tests push server replies through the loopback
// connection and then read the road interface, its windows and the frames that reach the server. A
// test normally sets the whole road state with one 14102 reply, triggers a further reply or a
// touch, and checks state, toast and popup. The road interface is shared by the windows and the
// replies, so a window opened after a state reply shows that state. The helpers write reply bodies
// field by field, and their order must match what the interface reads.
class RoadTest : public PveTest {
protected:
    // The base SetUp creates dirs_, so it has to run first. It copies only its own list of tables,
    // which is why the road table is added here, before a test asks for the configuration.
    void SetUp() override {
        PveTest::SetUp();
        roadFile_ = dirs_->writeResource(QX_TrainerRoadConfigure::kFile,
                             readFile(std::string(QX_TEST_FIXTURES "/config/") + QX_TrainerRoadConfigure::kFile));
        qxtest::GameTestHooks::resetRunWideValues();
    }

    // The path is kept so that the configuration test can delete the file and load again.
    std::string roadFile_;

    // Fetching the function manager first makes the interfaces register; only then does current()
    // have a road to return.
    static QX_FunctionTrainerRoad* road() {
        QX_FunctionMgr::getInstance();
        return QX_FunctionTrainerRoad::current();
    }
    // Sends the complete state, so nothing from an earlier reply is left over. Each value travels
    // as one byte, which fits the stage ids from 101 to 125 and limits out-of-range ids to 255.
    // Returns whether the reply was delivered.
    bool state(unsigned char resets, unsigned char current, unsigned char status, unsigned char ext) {
        road();
        return reply(14102, [&](QX_MsgBuffer& b) {
            b.writeU8(resets);
            b.writeU8(current);
            b.writeU8(status);
            b.writeU8(ext);
        });
    }
    // A bundle of n items (30001 + i, count 10 + i) and m pets.
    static void bundle(QX_MsgBuffer& b, int items, int pets) {
        // Both lists are always written, an empty one as a bare zero count. For 2 items and 1 pet
        // the bytes carry 2, (30001, 10), (30002, 11), then 1, (1001, 1): a 16-bit count before
        // each list, a 16-bit id and a 32-bit amount per entry.
        b.writeU16(static_cast<unsigned short>(items));
        for (int i = 0; i < items; ++i) {
            b.writeU16(static_cast<unsigned short>(30001 + i));
            b.writeU32(static_cast<unsigned int>(10 + i));
        }
        b.writeU16(static_cast<unsigned short>(pets));
        for (int i = 0; i < pets; ++i) {
            b.writeU16(static_cast<unsigned short>(1001 + i));
            b.writeU32(1);
        }
    }
    // The smallest fight record: no fighters, no steps, the result byte.
    static void record(QX_MsgBuffer& b, unsigned char won) {
        b.writeU16(0);
        b.writeU16(0);
        b.writeU8(won);
    }
    // Returns null if the dialog is not the road's main window. The local reference ends with this
    // method, so the returned pointer is good only while the window stays in the scene.
    QX_TrainerRoadLayerMain* openWindow() {
        kite::RefPtr<QX_ResWindow> made(road()->createFunctionDialog());
        auto* window = dynamic_cast<QX_TrainerRoadLayerMain*>(made.get());
        if (window != nullptr) scene()->addChild(window);
        return window;
    }
    // Searches depth first and returns the first match in child order; the starting node itself is
    // not tested. The cast also accepts derived classes, so a hit for QX_LayerRewardMore may be a
    // QX_LayerRewardMore2, and callers that care must cast once more.
    template <class T>
    static T* findChild(kite::Node* node) {
        if (node == nullptr) return nullptr;
        for (kite::Node* child : node->children()) {
            if (auto* hit = dynamic_cast<T*>(child)) return hit;
            if (T* deeper = findChild<T>(child)) return deeper;
        }
        return nullptr;
    }
};

TEST_F(RoadTest, ConfigurationReadsPagesInDocumentOrder) {
    QX_TrainerRoadConfigure* config = QX_TrainerRoadConfigure::getInstance();
    ASSERT_EQ(config->getDungeons().size(), 25u);
    ASSERT_EQ(config->getBox().size(), 25u);
    // Stage and box lists run in parallel: index i holds stage 101 + i and box 201 + i, so one
    // index serves for both.
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(config->getDungeons()[i]->getId(), static_cast<int>(101 + i));
        EXPECT_EQ(config->getBox()[i]->getId(), static_cast<int>(201 + i));
    }
    QX_TrainerRoadDungeon* first = config->getDungeons()[0].get();
    EXPECT_EQ(first->getHid(), "road_pass_1.png");
    EXPECT_EQ(first->getName(), "草丛小径");
    EXPECT_EQ(first->getLocation(), kite::Point(120, 160));
    EXPECT_EQ(config->getDungeons()[15]->getName(), "流沙古道");  // the second page's first stage

    struct Case {
        const char* text;
        kite::Point point;
    };
    // A missing second number reads as 0, and an empty text gives the origin. Negative numbers are
    // kept.
    for (const Case& c : {Case{"3,4", {3, 4}}, Case{"-7,12", {-7, 12}}, Case{"9", {9, 0}}, Case{"", {0, 0}}})
        EXPECT_EQ(QX_TrainerRoadDungeon::parseLocation(c.text), c.point) << c.text;

    // Without the file both lists end empty.
    ASSERT_EQ(std::remove(roadFile_.c_str()), 0);
    // The lists still hold 25 entries from the first read, so a failed load has to empty them as
    // well as return false.
    EXPECT_FALSE(config->load());
    EXPECT_TRUE(config->getDungeons().empty());
    EXPECT_TRUE(config->getBox().empty());
}

TEST_F(RoadTest, RepliesMoveTheRoadState) {
    struct State {
        int resets, current, status, ext;
        bool operator==(const State& o) const {
            return resets == o.resets && current == o.current && status == o.status && ext == o.ext;
        }
    };
    struct Case {
        const char* what;
        State before;
        unsigned short id;
        std::vector<unsigned char> body;  // after the code's own fields, an empty fight block is added for 14106/14108 code 0
        State after;
        const char* toast;
    };
    // The states are {resets, current, status, ext}. An accepted reset takes one from resets, not
    // below 0, and returns to stage 101 with status and ext at 0. After code 0, a 14106 body holds
    // the won byte and the new ext, so {0, 0, 5} leaves status 0 but stores ext 5. In 14108 the
    // second byte clears ext when it is 1. An accepted 14110 moves on a stage, 103 to 104, and its
    // two further zeros are an empty reward count. A refusal changes only the toast.
    const Case cases[] = {
        {"reset from 3", {3, 105, 2, 4}, 14104, {0}, {2, 101, 0, 0}, "成功"},
        {"reset from 0 stays 0", {0, 105, 2, 4}, 14104, {0}, {0, 101, 0, 0}, "成功"},
        {"reset refused", {0, 105, 2, 4}, 14104, {1}, {0, 105, 2, 4}, "次数不足"},
        {"fight lost keeps the status", {1, 103, 0, 0}, 14106, {0, 0, 5}, {1, 103, 0, 5}, "-"},
        {"fight won", {1, 103, 0, 0}, 14106, {0, 1, 0}, {1, 103, 1, 0}, "-"},
        {"fight not open", {1, 103, 0, 0}, 14106, {1}, {1, 103, 0, 0}, "未激活"},
        {"fight road done", {1, 103, 0, 0}, 14106, {2}, {1, 103, 0, 0}, "已经通关"},
        {"extra not done keeps it", {1, 103, 1, 3}, 14108, {0, 0}, {1, 103, 1, 3}, "-"},
        {"extra done", {1, 103, 1, 3}, 14108, {0, 1}, {1, 103, 1, 0}, "-"},
        {"extra not open", {1, 103, 1, 3}, 14108, {1}, {1, 103, 1, 3}, "未激活"},
        {"box taken", {1, 103, 1, 0}, 14110, {0, 0, 0}, {1, 104, 0, 0}, "-"},
        {"box not open", {1, 103, 1, 0}, 14110, {1}, {1, 103, 1, 0}, "未激活"},
        {"box already taken", {1, 103, 2, 0}, 14110, {2}, {1, 103, 2, 0}, "已领取"},
        {"cut reply changes nothing", {1, 103, 0, 0}, 14106, {}, {1, 103, 0, 0}, "-"},
    };
    for (const Case& c : cases) {
        // A toast left from the previous row would otherwise be read as this row's, above all in
        // rows that expect "-", the text for no toast.
        clearBoxes();
        ASSERT_TRUE(state(static_cast<unsigned char>(c.before.resets), static_cast<unsigned char>(c.before.current),
                          static_cast<unsigned char>(c.before.status), static_cast<unsigned char>(c.before.ext)));
        ASSERT_TRUE(reply(c.id, [&](QX_MsgBuffer& b) {
            for (unsigned char v : c.body) b.writeU8(v);
            // The empty check must come before body[0] is read, since the cut reply has no bytes
            // at all. Refusals end after their code and get no block.
            if ((c.id == 14106 || c.id == 14108) && !c.body.empty() && c.body[0] == 0) {
                b.writeU16(0);  // no record
                b.writeU16(0);  // no rewards
            }
        })) << c.what;
        const State now{road()->getResetTimes(), road()->getCurID(), road()->getStatus(), road()->getExtID()};
        EXPECT_TRUE(now == c.after) << c.what << ": " << now.resets << " " << now.current << " " << now.status << " "
                                    << now.ext;
        EXPECT_EQ(toastText(), c.toast) << c.what;
    }
}

TEST_F(RoadTest, FightBlockBuildsTheResult) {
    // The name given with the request is kept by the road and comes back below as the attacker's
    // name, since the block itself carries no stage name.
    road()->send_road_fight("林间空地");
    QX_MsgBuffer b;
    // The block is a record count, the record, a bundle count and the bundle. With a record
    // present, the result and the fight both get type 12.
    b.writeU16(1);
    record(b, 1);
    b.writeU16(1);
    bundle(b, 2, 1);
    kite::RefPtr<recvfight> fight;
    kite::RefPtr<SResultData> result(road()->readFightResult(&b, fight));
    ASSERT_TRUE(result);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->getFightType(), 12);
    EXPECT_EQ(result->type, 12);
    EXPECT_EQ(result->win, 1);
    EXPECT_EQ(result->attackerName, "林间空地");
    EXPECT_EQ(result->defenderName, QX_RoleData::getInstance()->getName());
    ASSERT_TRUE(result->rewards);
    ASSERT_EQ(result->rewards->count(), 3u);
    // The two lists of the bundle become one reward array, items first as type 1, then pets as
    // type 2.
    const unsigned char types[] = {1, 1, 2};
    const unsigned short ids[] = {30001, 30002, 1001};
    for (unsigned int i = 0; i < 3; ++i) {
        auto* value = dynamic_cast<RewardTempleteValue*>(result->rewards->objectAtIndex(i));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getType(), types[i]);
        EXPECT_EQ(value->getValueID(), ids[i]);
    }
    // The block must be consumed exactly; a leftover byte would mean that the reader and the
    // layout disagree.
    EXPECT_EQ(b.remaining(), 0u);

    // A bundle that promises more than it holds keeps the entries read whole.
    QX_MsgBuffer cut;
    cut.writeU16(0);
    cut.writeU16(1);
    // The list claims 5 items, but the data ends after the second id. Item 30001 with amount 7 is
    // whole and counts; 30002 lacks its amount and is dropped, leaving 1 reward.
    cut.writeU16(5);
    cut.writeU16(30001);
    cut.writeU32(7);
    cut.writeU16(30002);
    kite::RefPtr<SResultData> partial(road()->readFightResult(&cut, fight));
    ASSERT_TRUE(partial);
    // The same reference held the first block's fight, so reading a block without a record has to
    // clear it. The result's type is then 0.
    EXPECT_FALSE(fight);
    EXPECT_EQ(partial->type, 0);
    ASSERT_TRUE(partial->rewards);
    EXPECT_EQ(partial->rewards->count(), 1u);

    // Through the reply: the battle scene is pushed over the running one.
    kite::Scene* home = scene();
    ASSERT_TRUE(reply(14106, [&](QX_MsgBuffer& m) {
        m.writeU8(0);
        m.writeU8(1);
        m.writeU8(0);
        m.writeU16(1);
        // The record's own result byte is 0 while the reply's won byte is 1. The status of 1
        // checked below shows that the road follows the reply, not the record.
        record(m, 0);
        m.writeU16(0);
    }));
    EXPECT_EQ(road()->getStatus(), 1);
    EXPECT_NE(kite::Director::getInstance()->runningScene(), home);
    // The battle scene must be gone before the test ends, because TearDown clears the children of
    // the running scene. The frames let the change of scene take effect.
    kite::Director::getInstance()->popScene();
    runFrames(2);
}

TEST_F(RoadTest, BlockWithoutRecordShowsOnlyItsRewards) {
    ASSERT_TRUE(state(1, 101, 0, 0));
    kite::Scene* home = scene();
    ASSERT_TRUE(reply(14106, [&](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU8(1);
        b.writeU8(6);
        b.writeU16(0);
        b.writeU16(1);
        bundle(b, 2, 0);
    }));
    // With no record there is nothing to play, so no scene is pushed and the rewards popup appears
    // on the running one.
    EXPECT_EQ(kite::Director::getInstance()->runningScene(), home);
    EXPECT_EQ(road()->getStatus(), 1);
    EXPECT_EQ(road()->getExtID(), 6);
    QX_LayerRewardMore* popup = findChild<QX_LayerRewardMore>(scene());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(dynamic_cast<QX_LayerRewardMore2*>(popup), nullptr);
}

TEST_F(RoadTest, MapLooksFollowTheStatusTable) {
    struct Case {
        int i, k, s;
        int stage;
        bool current;
        int box;
    };
    // The first number is the stage's index, the second the current stage's, the third the road's
    // status. A stage before the current one has look 1 and box 2, whatever the status; a later
    // one has look 0 and box 1. On the current stage the status decides: 0 marks it current with
    // box 1, 1 gives look 1 with box 0, the ready box, and 2 gives look 2 with box 2.
    const Case cases[] = {{0, 3, 0, 1, false, 2}, {2, 3, 1, 1, false, 2}, {3, 3, 0, 0, true, 1},
                          {3, 3, 1, 1, false, 0}, {3, 3, 2, 2, false, 2}, {4, 3, 0, 0, false, 1},
                          {19, 3, 2, 0, false, 1}, {0, 0, 0, 0, true, 1}};
    for (const Case& c : cases) {
        const QX_TrainerRoadLayerMap::Looks looks = QX_TrainerRoadLayerMap::looksOf(c.i, c.k, c.s);
        EXPECT_EQ(looks.stage, c.stage) << c.i << " " << c.k << " " << c.s;
        EXPECT_EQ(looks.current, c.current) << c.i << " " << c.k << " " << c.s;
        EXPECT_EQ(looks.box, c.box) << c.i << " " << c.k << " " << c.s;
    }

    // The map of a 25-stage configuration holds the first 20.
    ASSERT_TRUE(state(2, 101, 0, 0));
    kite::RefPtr<QX_TrainerRoadLayerMap> map(QX_TrainerRoadLayerMap::create(road()));
    ASSERT_TRUE(map);
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(map->stageAt(i), nullptr) << i;
        ASSERT_NE(map->boxAt(i), nullptr) << i;
        EXPECT_EQ(map->stageAt(i)->getStage()->getId(), 101 + i);
    }
    EXPECT_EQ(map->stageHolder(20), nullptr);
    // Current 101, status 0: stage 0 in colour with its activity mark, the rest grey.
    EXPECT_EQ(map->getActivtedNode(), map->stageHolder(0));
    EXPECT_FALSE(map->stageAt(0)->getStatusSprite()->isGray());
    EXPECT_TRUE(map->stageAt(0)->getActivityNode()->isVisible());
    for (int i = 1; i < 20; ++i) {
        EXPECT_TRUE(map->stageAt(i)->getStatusSprite()->isGray()) << i;
        EXPECT_FALSE(map->stageAt(i)->getActivityNode()->isVisible()) << i;
        EXPECT_EQ(map->boxAt(i)->getStatus(), 1) << i;
    }
    // Status 1: the current stage grey, its box ready with its effect.
    ASSERT_TRUE(state(2, 101, 1, 0));
    // This map stands alone, without a window that would redraw it when a reply arrives, so the
    // redraw is called by hand.
    map->onResetWnd();
    EXPECT_TRUE(map->stageAt(0)->getStatusSprite()->isGray());
    EXPECT_TRUE(map->boxAt(0)->getEffectNode()->isVisible());
    EXPECT_FALSE(map->boxAt(0)->getStatusSprite()->isGray());
    // A current id outside the map marks no holder.
    for (unsigned char id : {0, 100, 121, 255}) {
        ASSERT_TRUE(state(2, id, 0, 0));
        map->onResetWnd();
        EXPECT_EQ(map->getActivtedNode(), nullptr) << int(id);
    }
}

TEST_F(RoadTest, TouchesToastOrRequest) {
    ASSERT_TRUE(state(2, 102, 0, 0));
    QX_TrainerRoadLayerMain* window = openWindow();
    ASSERT_NE(window, nullptr);
    QX_TrainerRoadLayerMap* map = window->getMap();
    struct Case {
        unsigned char status;  // of the road, at stage 1
        bool stage;
        int i;
        const char* toast;
        Bytes request;
    };
    // Stage 102 is index 1, so index 0 is behind the player and index 2 still ahead. The expected
    // frames end in the request id, high byte first: 0x3719 is 14105 for the fight and 0x371D is
    // 14109 for the box, each one below the id of its reply.
    const Case cases[] = {
        {0, true, 0, "已经通过该关卡", {}},
        {0, true, 2, "通关上一关卡后激活该关卡", {}},
        {0, true, 1, "-", {0x00, 0x05, 0x00, 0x37, 0x19}},
        {0, false, 1, "通关上一关卡后激活该关卡", {}},
        {0, false, 0, "已经领取", {}},
        {1, true, 1, "已经通过该关卡", {}},
        {1, false, 1, "-", {0x00, 0x05, 0x00, 0x37, 0x1D}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(state(2, 102, c.status, 0));  // the window redraws on it
        clearBoxes();
        // Counted before the touch, so that requestsFrom returns only the frames this touch
        // caused.
        const size_t before = server.frameCount();
        if (c.stage) {
            map->stageAt(c.i)->onDungeonClicked(nullptr);
        } else {
            map->boxAt(c.i)->onBoxClicked(nullptr);
        }
        EXPECT_EQ(toastText(), c.toast) << int(c.status) << c.stage << c.i;
        if (c.request.empty()) continue;
        std::vector<Bytes> sent = requestsFrom(before);
        ASSERT_EQ(sent.size(), 1u) << c.stage << c.i;
        EXPECT_EQ(sent[0], c.request);
        EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr);  // the waiting layer
    }
    EXPECT_EQ(road()->getFightName(), "林间空地");
    // A node without the road window above it sends nothing.
    kite::RefPtr<QX_TrainerRoadNodePass> alone(QX_TrainerRoadNodePass::create(map->stageAt(1)->getStage()));
    // The node is put in the state of a current, unfought stage, the one that does send in the
    // table above, so the missing window is the only thing that holds the request back.
    alone->setStatus(0, true);
    const size_t before = server.frameCount();
    alone->onDungeonClicked(nullptr);
    runFrames(3);
    EXPECT_EQ(server.frameCount(), before);
}

TEST_F(RoadTest, ScrollCentresTheCurrentStageClamped) {
    struct Case {
        float y, expected;
    };
    // The target is half the view minus y, kept between view minus map and 0. With a view of 960
    // and a map of 2400, y = 1000 gives 480 - 1000 = -520; y = 479 gives 1 and is cut to 0; y =
    // 2300 gives -1820 and is cut to -1440. The values 480 and 1920 land exactly on the limits.
    for (const Case& c : {Case{100, 0}, Case{479, 0}, Case{480, 0}, Case{1000, -520}, Case{1920, -1440},
                          Case{2300, -1440}})
        EXPECT_FLOAT_EQ(QX_TrainerRoadLayerMain::scrollTarget(c.y, 960, 2400), c.expected) << c.y;

    ASSERT_TRUE(state(2, 104, 0, 0));
    QX_TrainerRoadLayerMain* window = openWindow();
    ASSERT_NE(window, nullptr);
    const float h = window->getScrollView()->viewSize().height;
    const float m = window->getMap()->getLayerSize().height;
    // A map no taller than the view would leave no range to scroll, and the three positions below
    // could not be told apart.
    ASSERT_GT(m, h);
    // Stage 104 is holder 3. Moving it near the bottom, to the middle and near the top reaches the
    // lower clamp, the centred case and the upper clamp.
    for (float y : {50.0f, m / 2, m - 10}) {
        window->getMap()->stageHolder(3)->setPositionY(y);
        window->onResetWnd();
        // The scroll runs over time, so the container's position is compared only after the clock
        // has moved past it.
        advance(1.1f);
        EXPECT_FLOAT_EQ(window->getScrollView()->container()->position().y,
                        QX_TrainerRoadLayerMain::scrollTarget(y, h, m))
            << y;
    }
}

TEST_F(RoadTest, ExtraStageNoticeOnce) {
    // The waiting layer uses the same popup tag, so a child under that tag proves nothing by
    // itself; the box type and the title are checked too.
    auto notices = [this] {
        auto* box = dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag));
        return box != nullptr && std::string(box->getTitleLabel()->string()) == QX_TrainerRoadLayerMain::kNoticeTitle;
    };
    ASSERT_TRUE(state(2, 101, 0, 0));
    QX_TrainerRoadLayerMain* first = openWindow();
    ASSERT_NE(first, nullptr);
    runFrames(2);
    EXPECT_FALSE(notices());
    first->removeFromParent();
    clearBoxes();
    // The first window, with ext 0, showed no notice and must not have used up the single showing,
    // which is due now that ext is 3.
    ASSERT_TRUE(state(2, 101, 0, 3));
    QX_TrainerRoadLayerMain* second = openWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->getExtNode()->isVisible());
    EXPECT_TRUE(notices());
    second->removeFromParent();
    clearBoxes();
    // The state is still ext 3, but this is a new window object. The memory of the notice
    // therefore has to outlive the window that showed it.
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_FALSE(notices());
}

TEST_F(RoadTest, BoxRewardsPickThePopupBySize) {
    // The pet counts towards the size: 2 items and 1 pet make 3 and get the plain popup, 3 items
    // and 1 pet make 4 and get QX_LayerRewardMore2.
    for (int count : {3, 4}) {
        // Each round needs status 1 at stage 101 again, because the box reply moves the road on to
        // 102.
        ASSERT_TRUE(state(2, 101, 1, 0));
        QX_TrainerRoadLayerMain* window = openWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(reply(14110, [&](QX_MsgBuffer& b) {
            b.writeU8(0);
            b.writeU16(1);
            bundle(b, count - 1, 1);
        }));
        EXPECT_EQ(road()->getCurID(), 102);
        // The search starts at the window, so the popup has to be inside it and not merely
        // somewhere in the scene.
        QX_LayerRewardMore* popup = findChild<QX_LayerRewardMore>(window);
        ASSERT_NE(popup, nullptr) << count;
        EXPECT_EQ(dynamic_cast<QX_LayerRewardMore2*>(popup) != nullptr, count >= 4) << count;
        // No redraw is called here: the open window must have followed the reply by itself, moving
        // the mark to index 1.
        EXPECT_EQ(window->getMap()->getActivtedNode(), window->getMap()->stageHolder(1));
        // Takes the popup away with its window, so that the next round cannot find the old one.
        window->removeFromParent();
        runFrames(2);
    }
}

}  // namespace

// The trainer trove: the fight check, the countdown, the fight request and
// reply, the result window's one back action; and the compact reward reader.
#include "PveFixture.h"
#include "QX_LayerTrainerTrove.h"
#include "QX_LayerTrainerTroveResult.h"
#include "QX_RewardView.h"
#include "QX_RoleData.h"
#include "RewardTempleteValue.h"
#include "kite/scene/Director.h"


// The server clock stays at 5000 for the whole test, and the cool-down end is moved around it:
// 9000 is still ahead, 5000 is the moment itself and 4999 has just passed.
TEST_F(PveTest, TroveFightCheckCountdownAndRequest) {
    const int limit = QX_RoleData::getInstance()->getMoneyDungeonLimit();
    // A limit of 0 would make the later setTimes(0) count as full as well, and the cool-down
    // refusal could not be reached.
    ASSERT_GT(limit, 0);
    ASSERT_TRUE(serverTime(5000));
    kite::RefPtr<QX_ResWindow> made(trove()->createFunctionDialog());
    auto* window = dynamic_cast<QX_LayerTrainerTrove*>(made.get());
    ASSERT_NE(window, nullptr);
    scene()->addChild(window);

    // Used = limit: the full text before the cool-down check.
    trove()->getRecord()->setTimes(static_cast<unsigned short>(limit));
    trove()->getRecord()->setCoolDown(9000);
    EXPECT_FALSE(window->checkCanFight());
    EXPECT_EQ(toastText(), QX_LayerTrainerTrove::kFullText);
    trove()->getRecord()->setTimes(0);
    // Removes the first toast, so the text read next belongs to the second refusal.
    clearBoxes();
    EXPECT_FALSE(window->checkCanFight());
    EXPECT_EQ(toastText(), QX_LayerTrainerTrove::kCoolingText);

    // Now = end: allowed, red "00:00:00"; past it: white, stopped.
    trove()->getRecord()->setCoolDown(5000);
    // With no fights used, the count left that the redraw writes equals the limit.
    window->onResetWnd();
    EXPECT_EQ(std::string(window->getLastFightCountLabel()->string()), std::to_string(limit));
    // Called by hand with a delta of 0: the label follows from the server clock and the cool-down
    // end, not from the time passed in.
    window->onCountDown(0);
    EXPECT_TRUE(window->checkCanFight());
    EXPECT_EQ(std::string(window->getFightTimeLabel()->string()), "00:00:00");
    EXPECT_EQ(window->getFightTimeLabel()->color(), kite::Color3B(255, 0, 0));
    trove()->getRecord()->setCoolDown(4999);
    window->onCountDown(0);
    EXPECT_EQ(window->getFightTimeLabel()->color(), kite::Color3B(255, 255, 255));
    // The tick that finds the end behind the clock also takes itself off the scheduler.
    EXPECT_FALSE(window->isScheduled(KITE_TICK(QX_LayerTrainerTrove::onCountDown)));

    const size_t before = server.frameCount();
    window->onHardFightClick(nullptr);
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // The first two bytes are the length of the whole frame, 6, and 0x27EB is request 10219, whose
    // reply 10220 the next test sends. The last byte is the body.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x06, 0x00, 0x27, 0xEB, 0x03}));
}

TEST_F(PveTest, TroveFightReplyCodes) {
    struct Case {
        unsigned char code;
        const char* toast;
    };
    // A refusal is the code byte alone; each code has its own toast.
    for (const Case& c : {Case{1, "次数不足"}, Case{2, "冷却时间中"}, Case{3, "等级不足"}}) {
        clearBoxes();
        ASSERT_TRUE(reply(10220, [&](QX_MsgBuffer& b) { b.writeU8(c.code); }));
        EXPECT_EQ(toastText(), c.toast);
    }
    // Three refusals have left the count at 0, so the 1 expected further down comes from the
    // accepted reply.
    EXPECT_EQ(trove()->getFightCount(), 0);
    kite::Scene* home = scene();
    // After code 0 comes the full body. The 7777 is read back below as the cool-down, and the two
    // zero counts make a fight record with nothing in it, which still opens a battle scene.
    ASSERT_TRUE(reply(10220, [](QX_MsgBuffer& b) {
        b.writeU8(0);
        b.writeU32(7777);
        b.writeU8(1);
        b.writeU32(1500);
        b.writeU16(0);
        b.writeU16(0);  // no fighters
        b.writeU16(0);  // no actions
        b.writeU8(1);
    }));
    EXPECT_EQ(trove()->getFightCount(), 1);
    EXPECT_EQ(trove()->getCoolDown(), 7777u);
    EXPECT_NE(kite::Director::getInstance()->runningScene(), home);
    // Takes the battle off the scene stack again, so that the home scene is the running one before
    // teardown.
    kite::Director::getInstance()->popScene();
    runFrames(2);
}

TEST_F(PveTest, TroveResultGoesBackOnce) {
    kite::RefPtr<QX_LayerTrainerTroveResult> result(QX_LayerTrainerTroveResult::create(false, 300));
    ASSERT_TRUE(result);
    EXPECT_EQ(std::string(result->getCoinLabel()->string()), "300");
    result->onClick3(nullptr);
    EXPECT_TRUE(result->isClosing());
    result->onBackClick(nullptr);  // nothing more
    // Read after both clicks, so a second action that chose another layer would show here as a
    // value other than 3.
    EXPECT_EQ(static_cast<int>(QX_RoleData::getInstance()->getWillShowLayer()), 3);
}

TEST_F(PveTest, CompactRewardValues) {
    struct Case {
        unsigned char kind;
        unsigned int value;
        unsigned char type;
        unsigned short id;
        unsigned int number;
    };
    // Kinds 1 to 5 carry a plain number and stand for a fixed id: kind 1 with 500 gives id 30007,
    // number 500. Kinds 6 and 7 pack two halves, the id in the high 16 bits and the number in the
    // low: (201 << 16) | 3 gives id 201, number 3. The unknown kind 9 ignores its value and gives
    // type 0, id 0, number 1, yet the read still succeeds.
    const Case cases[] = {{1, 500, 1, 30007, 500},  {2, 5, 1, 30008, 5},     {3, 6, 1, 30006, 6},
                          {4, 7, 1, 30005, 7},      {5, 8, 1, 21104, 8},     {6, (201u << 16) | 3, 1, 201, 3},
                          {7, (100u << 16) | 1, 2, 100, 1}, {9, 0xFFFFFFFF, 0, 0, 1}};
    for (const Case& c : cases) {
        QX_MsgBuffer b;
        b.writeU8(c.kind);
        b.writeU32(c.value);
        // One byte beyond the record. A reader that took too much would eat it, and the remaining
        // count below would be 0.
        b.writeU8(0xAA);
        kite::RefPtr<RewardTempleteValue> v(RewardTempleteValue::create());
        ASSERT_TRUE(QX_RewardView::readRewardTemplateValue(v.get(), &b)) << int(c.kind);
        EXPECT_EQ(v->getType(), c.type) << int(c.kind);
        EXPECT_EQ(v->getValueID(), c.id) << int(c.kind);
        EXPECT_EQ(v->getNumber(), c.number) << int(c.kind);
        EXPECT_EQ(b.remaining(), 1u) << int(c.kind);  // five bytes whatever the kind
    }
    // The skip: n x 5, stopping at the end.
    QX_MsgBuffer b;
    // Two records of five bytes are 10 of the 11 bytes written, which leaves one.
    b.writeU16(2);
    for (int i = 0; i < 11; ++i) b.writeU8(1);
    QX_RewardView::skipRepeatedSerbuffer(&b);
    EXPECT_EQ(b.remaining(), 1u);
    QX_MsgBuffer huge;
    // The count asks for 65535 x 5 = 327675 bytes where one is present; the skip has to stop at
    // the end of the buffer.
    huge.writeU16(0xFFFF);
    huge.writeU8(1);
    QX_RewardView::skipRepeatedSerbuffer(&huge);
    EXPECT_EQ(huge.remaining(), 0u);
}

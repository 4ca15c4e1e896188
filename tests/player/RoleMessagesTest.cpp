// The record's pushes and replies, its requests, the purchases of tries and
// the payment receipts, through the loopback server with exact bytes.
#include <climits>
#include <cstring>

#include "PlayerFixture.h"
#include "QX_DEMgr.h"
#include "QX_GuardedText.h"
#include "QX_PayShopInterface.h"
#include "kite/base/ObjectArray.h"
#include "kite/services/SoundPlayer.h"
#include "kite/ui/ControlButton.h"

namespace {

// Multi-byte numbers go out high byte first, as the expected frames further down show: 10128 is
// 0x2790 and travels as 0x27, 0x90.
Bytes u16(unsigned short v) { return {static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)}; }
Bytes u32(unsigned int v) {
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}
// Joins the fields in the order given. A bare brace such as {8} among the parts becomes a one-byte
// block, so single-byte fields need no helper of their own.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// A text field is a 16-bit byte count followed by the bytes, with no terminator. The count is in
// bytes, not characters: "阿亮" takes 6 bytes, so the field is 0, 6 and then those six.
Bytes text(const char* t) {
    Bytes out = u16(static_cast<unsigned short>(std::strlen(t)));
    out.insert(out.end(), t, t + std::strlen(t));
    return out;
}

}  // namespace

// Each test starts on a connected socket. reply() plays a server message to the client, and the
// test then reads the record, the boxes and toasts, the analytics calls or the frames that reached
// the server. The usual pattern is to note server.frameCount() first, act, and compare
// requestsFrom(sent) with whole frames, so one frame too many fails a test just as a missing one
// does.
class RoleMessagesTest : public PlayerTest {
protected:
    void SetUp() override {
        // The base set-up has to run before connect(), which works on what the fixture has
        // prepared.
        PlayerTest::SetUp();
        connect();
    }
    // Sets the gems and bonus gems as the server's pushes do.
    void setGems(unsigned int gems, unsigned int bonus = 0) {
        // An ASSERT that fails in here leaves only this helper; the calling test goes on with
        // whatever gems the record holds.
        ASSERT_TRUE(reply(10111, u32(gems)));
        ASSERT_TRUE(reply(10112, u32(bonus)));
    }
    QX_MessageBox2* receiptBox() const {
        // The receipt is looked up by its tag. The result is null when no child has the tag, and
        // also when the child is not a QX_MessageBox2, so tests can check for "no receipt" with
        // nullptr.
        return dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_RoleData::kReceiptTag));
    }
};

TEST_F(RoleMessagesTest, SingleFieldPushesApplyWhatTheyCarryAndShortOnesApplyNothing) {
    QX_RoleData* r = role();
    // Each payload holds values that the record does not have beforehand, and each check reads
    // back every field the push carries. For a two-field push the check therefore fails as long as
    // one of the two is missing.
    struct Case {
        unsigned short id;
        Bytes payload;
        std::function<bool()> applied;
    } cases[] = {
        {10108, {0, 0, 0, 1, 0, 0, 0, 2}, [r] { return r->getEXP() == 0x100000002ULL; }},
        {10109, u32(500), [r] { return r->getCoin() == 500; }},
        {10110, u32(70), [r] { return r->getReputation() == 70; }},
        {10111, u32(1000), [r] { return r->getGold() == 1000; }},
        {10112, u32(20), [r] { return r->getGoldBoune() == 20; }},
        {10113, {12}, [r] { return r->getVipLevel() == 12; }},
        {10114, cat({u16(180), u32(1700000001)}), [r] {
             return r->getEnergy() == 180 && r->getNextEnergyTime() == 1700000001;
         }},
        {10115, cat({{8}, u32(1700000002)}), [r] { return r->getDiscoveryTimes() == 8 && r->getNextDscvTime() == 1700000002; }},
        {10116, cat({{6}, u32(1700000003)}), [r] { return r->getPVPTimes() == 6 && r->getNextPvpcvTime() == 1700000003; }},
        {10118, {4}, [r] { return r->getRandomPVPTime() == 4; }},
        {10119, {3}, [r] { return r->getSinglePVPTime() == 3; }},
        {10121, {2}, [r] { return r->getTitle() == 2; }},
        {10122, {9}, [r] { return r->getEnCounterFreeNum() == 9; }},
        {10123, {1}, [r] { return r->getWeiboCount() == 1; }},
        {10129, u32(25000), [r] { return r->getBuyConinValue() == 25000; }},
        {10186, {220, 30}, [r] { return r->getEnergyMax() == 220 && r->getDiscoveryTimesMax() == 30; }},
    };
    for (const Case& c : cases) {
        // Cut by one byte first: nothing of the last field is applied.
        Bytes shortPayload(c.payload.begin(), c.payload.end() - 1);
        ASSERT_TRUE(reply(c.id, shortPayload)) << c.id;
        // Only payloads of up to four bytes are checked after the cut. The two-byte 10186 is among
        // them: cut to {220} it may set the energy maximum, but its check also wants 30 for the
        // other field and stays false.
        if (c.payload.size() <= 4) {
            EXPECT_FALSE(c.applied()) << c.id << " applied a cut field";
        }
        ASSERT_TRUE(reply(c.id, c.payload)) << c.id;
        EXPECT_TRUE(c.applied()) << c.id;
    }
    // Two-field pushes apply the first field when only it came.
    ASSERT_TRUE(reply(10114, u16(90)));
    EXPECT_EQ(r->getEnergy(), 90);
    // A new energy value moves the one before it into the pre-energy: 180 came in the loop, 90
    // replaces it, so 180 is the previous value. The time of the next point, which did not come,
    // keeps its old value.
    EXPECT_EQ(r->getPreEnergy(), 180);
    EXPECT_EQ(r->getNextEnergyTime(), 1700000001u);
    ASSERT_TRUE(reply(10186, {100}));
    EXPECT_EQ(r->getEnergyMax(), 100);
    // 30 is left over from the whole push in the loop, since the one-byte payload ends before this
    // field.
    EXPECT_EQ(r->getDiscoveryTimesMax(), 30);
    // 10117 is read and dropped; 10181 carries anything.
    ASSERT_TRUE(reply(10117, cat({{5}, u32(1)})));
    ASSERT_TRUE(reply(10181, {1, 2, 3}));
    EXPECT_EQ(r->getEXP(), 0x100000002ULL);
    // Four reports and no more, so the cut pushes in the loop reported nothing. Gems are reported
    // as the sum with the bonus gems: 1000 + 0 after 10111, then 1000 + 20 = 1020 after 10112.
    EXPECT_EQ(argsOf(kDataEye, "setCoinNum"),
              (std::vector<std::string>{"500,金币", "70,浆果", "1000,宝石", "1020,宝石"}));
}

TEST_F(RoleMessagesTest, LevelPushAsksForTheCoinValueAndReportsTheLevelUp) {
    // The count is taken before both level pushes, so the single frame expected below also shows
    // that the cut push asked for nothing.
    size_t sent = server.frameCount();
    ASSERT_TRUE(reply(10107, {0}));  // cut: nothing
    EXPECT_EQ(role()->getLevel(), 0);
    ASSERT_TRUE(reply(10107, u16(36)));
    EXPECT_EQ(role()->getLevel(), 36);
    // A request without payload is five bytes: a 16-bit length that counts the whole frame
    // including itself, a zero byte, and the 16-bit message id.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x05, 0x00, 0x27, 0x90}}));  // 10128
    EXPECT_EQ(argsOf(kDataEye, "setLevel"), (std::vector<std::string>{"36"}));
    EXPECT_EQ(argsOf(kSdk, "roleLevelUp").size(), 1u);
}

TEST_F(RoleMessagesTest, SettingsBlockKeepsAtMostTenBytesAndCountsWhatItKept) {
    // The payload opens with a 16-bit count, and three limits meet: the count sent, the ten bytes
    // of room and the bytes that really came. The smallest wins: a count of 12 keeps 10, and a
    // count of 5 with two bytes behind it keeps 2.
    struct Case {
        Bytes payload;
        std::vector<unsigned char> kept;
    } cases[] = {
        {{0, 3, 1, 2, 3}, {1, 2, 3}},
        {{0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{0, 5, 7, 8}, {7, 8}},
        {{0, 0}, {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(reply(10125, c.payload));
        // This has to be an ASSERT: the next line builds a vector from c.kept.size() bytes of the
        // settings, which is meaningful only when the lengths agree.
        ASSERT_EQ(role()->getSettinglength(), c.kept.size());
        EXPECT_EQ(std::vector<unsigned char>(role()->getSettings(), role()->getSettings() + c.kept.size()), c.kept);
    }
    ASSERT_TRUE(reply(10125, {0}));  // no count: the block stays
    // The length is 0 because the last case of the loop left an empty block; the push with half a
    // count has not changed it.
    EXPECT_EQ(role()->getSettinglength(), 0);
}

TEST_F(RoleMessagesTest, RenameReplyRenamesOnlyOnAReadZero) {
    // The reply carries only a result byte, so the new name must be remembered from the request
    // until the answer comes. The refused and the empty reply come first on purpose: the later
    // zero still finds "阿亮" waiting.
    role()->setName("林野");
    size_t sent = server.frameCount();
    ASSERT_TRUE(QX_RoleData::send_role_change_name("阿亮"));
    // The length 0x0D is 13: five bytes of header, two of text length and six for the two
    // characters.
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{cat({{0x00, 0x0D, 0x00, 0x27, 0x9D}, text("阿亮")})}));
    ASSERT_TRUE(reply(10142, {1}));
    EXPECT_STREQ(role()->getName(), "林野");
    ASSERT_TRUE(reply(10142));
    EXPECT_STREQ(role()->getName(), "林野") << "a missing result changes nothing";
    ASSERT_TRUE(reply(10142, {0}));
    EXPECT_STREQ(role()->getName(), "阿亮");
}

TEST_F(RoleMessagesTest, PushSettingInviteInfoChallengeTriesAndActivationReplies) {
    QX_RoleData* r = role();
    // The four bytes are a success flag, the number of the setting, and a 16-bit value. Setting 1
    // is the arena push and setting 2 the night mute; value 1 turns a setting on and 2 turns the
    // arena push off.
    ASSERT_TRUE(reply(10151, {1, 1, 0, 1}));
    EXPECT_TRUE(r->getisPvpPushopen());
    ASSERT_TRUE(reply(10151, {1, 2, 0, 1}));
    EXPECT_TRUE(r->getisPushNightMute());
    ASSERT_TRUE(reply(10151, {1, 1, 0, 2}));
    EXPECT_FALSE(r->getisPvpPushopen());
    ASSERT_TRUE(reply(10151, {0, 2, 0, 0}));  // failed: nothing
    // Only the high byte of the value is here. The mute switched on above must survive both this
    // reply and the failed one before it.
    ASSERT_TRUE(reply(10151, {1, 2, 0}));     // cut value: nothing
    EXPECT_TRUE(r->getisPushNightMute());

    // The block is two flag bytes, a 16-bit invite count, the text, and a 16-bit number of
    // first-payment rewards.
    ASSERT_TRUE(reply(11802, cat({{1, 0}, u16(4), text("快来和我一起玩"), u16(2)})));
    EXPECT_TRUE(r->getisBindWeibo());
    EXPECT_FALSE(r->getisInputInviteCode());
    EXPECT_EQ(r->getInvireNum(), 4);
    EXPECT_STREQ(r->getInviteText(), "快来和我一起玩");
    EXPECT_EQ(r->getGetFirstPayRewardNum(), 2);
    ASSERT_TRUE(reply(11802, cat({{0, 1}, u16(5), text("")})));
    EXPECT_STREQ(r->getInviteText(), " ");
    EXPECT_TRUE(r->getisInputInviteCode());
    // The second block ends after its text, so the reward number keeps the 2 that the first block
    // brought.
    EXPECT_EQ(r->getGetFirstPayRewardNum(), 2);

    // Two 16-bit counts, free and paid, then one byte each for position and price. The total of
    // tries is worked out from the counts: 3 + 2 = 5.
    ASSERT_TRUE(reply(12702, cat({u16(3), u16(2), {4, 50}})));
    EXPECT_EQ(r->getChallengeGodTimes(), 5);
    EXPECT_EQ(r->getChallengeFreeTimes(), 3);
    EXPECT_EQ(r->getChallengePayTimes(), 2);
    EXPECT_EQ(r->getChallengePetPos(), 4);
    EXPECT_EQ(r->getChallengeEachPayPrice(), 50);
    // With the paid count missing, the free count must not be applied alone, or the total would no
    // longer be the sum of the two.
    ASSERT_TRUE(reply(12702, u16(9)));  // one field: nothing
    EXPECT_EQ(r->getChallengeGodTimes(), 5);
    EXPECT_EQ(r->getChallengeFreeTimes(), 3);

    ASSERT_TRUE(reply(10531, {2}));
    EXPECT_EQ(toastText(), "宝石不足");
    ASSERT_TRUE(reply(10531, {3}));
    EXPECT_EQ(toastText(), "不能再激活了");
    // Needed before the success reply: it shows no toast, and without clearing, the check for "-"
    // would find the text of the refusal above.
    clearBoxes();
    ASSERT_TRUE(reply(10531, {1}));
    EXPECT_EQ(toastText(), "-");
}

TEST_F(RoleMessagesTest, RequestsCarryTheirPayloadsByteForByte) {
    size_t sent = server.frameCount();
    QX_RoleData::sendrole_setting();
    QX_RoleData::sendrole_buy_coin_value();
    // The two arguments differ in width on the wire: the first is one byte, the second a 16-bit
    // number. Hence payload 2, 0, 1 and a frame length of 5 + 3 = 8.
    QX_RoleData::sendrole_push_setting(2, 1);
    QX_RoleData::sendrole_token("tk");
    QX_RoleData::sendinvite_info();
    QX_RoleData::sendrole_buy_energy(3);
    std::vector<Bytes> got = requestsFrom(sent);
    // The frames cross a socket one after another, so the test waits until the server has counted
    // all six and then collects them again. Comparing the first, possibly partial, list would make
    // the result depend on timing.
    qxtest::waitFor([&] { return server.frameCount() >= sent + 6; });
    got = requestsFrom(sent);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], (Bytes{0x00, 0x05, 0x00, 0x27, 0x8C}));                  // 10124
    EXPECT_EQ(got[1], (Bytes{0x00, 0x05, 0x00, 0x27, 0x90}));                  // 10128
    EXPECT_EQ(got[2], (Bytes{0x00, 0x08, 0x00, 0x27, 0xA6, 2, 0, 1}));         // 10150
    EXPECT_EQ(got[3], (Bytes{0x00, 0x09, 0x00, 0x27, 0xC4, 0, 2, 't', 'k'}));  // 10180
    EXPECT_EQ(got[4], (Bytes{0x00, 0x05, 0x00, 0x2E, 0x19}));                  // 11801
    EXPECT_EQ(got[5], (Bytes{0x00, 0x06, 0x00, 0x27, 0x79, 3}));               // 10105
}

TEST_F(RoleMessagesTest, PurchasesCheckThePriceThenTheLimitThenSend) {
    // VIP 0: one purchase of each kind a day; energy costs 50 at 0 purchases, 100 at 1.
    struct Case {
        const char* name;
        unsigned int gems;
        unsigned int bonus;
        unsigned short buys;
        std::string title;  // of the box, "" when the request goes out
        std::string text;
    } cases[] = {
        {"gems short", 49, 0, 0, "购买精力", "您的宝石不足, 是否要立即进行充值？"},
        {"gems plus bonus at the price", 30, 20, 0, "", ""},
        {"gems over the price", 500, 0, 0, "", ""},
        {"at the limit", 500, 0, 1, "购买精力",
         "训练师, 您今日精力回复次数已经使用完毕, 充值成为更高级的VIP, 可以立马增加回复次数."},
    };
    // The case at the limit holds 500 gems, more than the 100 that the second purchase costs, so
    // the limit alone can stop it. The case of 30 plus 20 shows that both kinds of gems count and
    // that having exactly the price is enough.
    for (const Case& c : cases) {
        setGems(c.gems, c.bonus);
        role()->setEnergyBuyTimes(c.buys);
        // Removes the box of the previous case, so that the title and text read below can only
        // come from this one.
        clearBoxes();
        // Taken after the gem pushes and right before the click, so that only frames of this
        // purchase are compared.
        size_t sent = server.frameCount();
        role()->goBuyEnergy(nullptr);
        if (c.title.empty()) {
            EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x06, 0x00, 0x27, 0x79, 1}})) << c.name;
        } else {
            EXPECT_TRUE(requestsFrom(sent).empty()) << c.name;
            EXPECT_EQ(popupTitle(), c.title) << c.name;
            EXPECT_EQ(popupText(), c.text) << c.name;
        }
    }
}

TEST_F(RoleMessagesTest, EachPurchaseEntryHasItsOwnTextsAndKind) {
    kite::RefPtr<kite::ControlButton> button = kite::ControlButton::create();
    struct Case {
        const char* name;
        // Holds a pointer to a member function and is called with the record as its first
        // argument. A std::function returning void accepts an entry that returns a value and drops
        // the result.
        std::function<void(QX_RoleData*, kite::Object*)> entry;  // the coin trade also answers whether it sent
        unsigned int gems;
        std::function<void()> atLimit;  // null: under the limit
        // The same number is the payload byte of request 10105 and the kind in reply 10106.
        unsigned char kind;             // 0: nothing sent
        std::string title, text, toast;
    } cases[] = {
        {"adventure short", &QX_RoleData::goBuyDiscoveryTimes, 19, nullptr, 0, "购买冒险次数",
         "您的宝石不足, 是否要立即进行充值？", ""},
        {"adventure", &QX_RoleData::goBuyDiscoveryTimes, 20, nullptr, 2, "", "", ""},
        {"adventure at limit", &QX_RoleData::goBuyDiscoveryTimes, 500, [this] { role()->setDiscoveryBuyTimes(2); }, 0,
         "购买次数使用完毕", "训练师, 您今日冒险购买次数已使用完毕, 充值提升VIP等级, 可以增加购买次数.", ""},
        {"arena", &QX_RoleData::goBuyPvpTimes, 30, nullptr, 3, "", "", ""},
        {"arena at limit", &QX_RoleData::goBuyPvpTimes, 500, [this] { role()->setPvpBuyTimes(3); }, 0,
         "购买次数达到上限", "训练师, 您今日竞技场次数已达上限, 充值提升VIP等级, 可以增加购买次数.", ""},
        {"rule fight short", &QX_RoleData::goBuyRuleFight, 39, nullptr, 0, "购买失败",
         "您的宝石不足, 是否要立即进行充值？", ""},
        {"rule fight", &QX_RoleData::goBuyRuleFight, 40, nullptr, 4, "", "", ""},
        {"rule fight at limit", &QX_RoleData::goBuyRuleFight, 500, [this] { ruleFight->storedBuyTimes = 5; }, 0,
         "购买挑战次数失败", "训练师, 您今日购买挑战次数已达上限, 充值提升VIP等级, 可以增加挑战次数.", ""},
        {"coins at 999", &QX_RoleData::goBuyCoin, 999, nullptr, 0, "购买失败", "您的宝石不足, 是否要立即进行充值？", ""},
        {"coins at 1000", &QX_RoleData::goBuyCoin, 1000, nullptr, 5, "", "", ""},
        {"coins at limit", &QX_RoleData::goBuyCoin, 1000, [this] { role()->setCoinBuyTimes(4); }, 0, "", "",
         "训练师, 您招财次数已达上限"},
    };
    for (const Case& c : cases) {
        // All counts go back to zero before atLimit runs; the other way round, the reset would
        // wipe the limit it has just set. The values set there are the limits of VIP 0: 2
        // adventures, 3 arena fights, 5 rule fights and 4 coin trades.
        role()->setDiscoveryBuyTimes(0);
        role()->setPvpBuyTimes(0);
        role()->setCoinBuyTimes(0);
        ruleFight->storedBuyTimes = 0;
        if (c.atLimit) c.atLimit();
        setGems(c.gems);
        clearBoxes();
        // One button serves all cases, and a coin or rule-fight purchase leaves it disabled, so
        // each case must start by enabling it.
        button->setEnabled(true);
        size_t sent = server.frameCount();
        c.entry(role(), button.get());
        std::vector<Bytes> got = requestsFrom(sent);
        if (c.kind) {
            EXPECT_EQ(got, (std::vector<Bytes>{{0x00, 0x06, 0x00, 0x27, 0x79, c.kind}})) << c.name;
            EXPECT_EQ(button->isEnabled(), c.kind != 4 && c.kind != 5) << c.name << ": coins and rule fights disable it";
        } else {
            EXPECT_TRUE(got.empty()) << c.name;
            // The helper answers "-" when no box is open. The coin trade at its limit expects
            // exactly that, as it reports through a toast instead.
            EXPECT_EQ(popupTitle(), c.title.empty() ? "-" : c.title) << c.name;
            if (!c.text.empty()) {
                EXPECT_EQ(popupText(), c.text) << c.name;
            }
            if (!c.toast.empty()) {
                EXPECT_EQ(toastText(), c.toast) << c.name;
            }
        }
    }
}

TEST_F(RoleMessagesTest, EnergyButtonWithFullEnergySendsNothingElseOffersThePrice) {
    // The record starts with 200 energy, so a maximum of 200 means full. Raising the maximum to
    // 220 below makes room without touching the energy itself.
    role()->setEnergyMax(200);
    size_t sent = server.frameCount();
    role()->buyEenergy();
    EXPECT_EQ(popupText(), "精力已满无需购买");
    EXPECT_TRUE(requestsFrom(sent).empty());
    role()->setEnergyMax(220);
    role()->buyEenergy();
    EXPECT_EQ(popupTitle(), "购买精力");
    // 50 is the price with no purchase made today, and 120 is the recovery amount from the VIP
    // table.
    EXPECT_EQ(popupText(), "训练师, 是否需要花费50宝石回复120点精力？");
    EXPECT_TRUE(requestsFrom(sent).empty()) << "only the box's confirm buys";
}

TEST_F(RoleMessagesTest, PurchaseRepliesApplyTheirKindAndShowTheirTexts) {
    QX_RoleData* r = role();
    // A successful reply is the result 1, the kind, the new value and the number of purchases made
    // today, both 16-bit. For energy the value is the new total, not what was added: the record
    // goes from 200 to 320.
    ASSERT_TRUE(reply(10106, cat({{1, 1}, u16(320), u16(2)})));
    EXPECT_EQ(r->getEnergy(), 320);
    EXPECT_EQ(r->getPreEnergy(), 200);
    EXPECT_EQ(r->getEnergyBuyTimes(), 2);
    EXPECT_EQ(toastText(), "训练师, 您的精力回复了.");
    ASSERT_TRUE(reply(10106, cat({{1, 2}, u16(12), u16(1)})));
    EXPECT_EQ(r->getDiscoveryTimes(), 12);
    EXPECT_EQ(r->getDiscoveryBuyTimes(), 1);
    EXPECT_EQ(toastText(), "购买成功.");
    ASSERT_TRUE(reply(10106, cat({{1, 3}, u16(7), u16(3)})));
    EXPECT_EQ(r->getPVPTimes(), 7);
    EXPECT_EQ(r->getPvpBuyTimes(), 3);
    ASSERT_TRUE(reply(10106, cat({{1, 4}, u16(9), u16(4)})));
    EXPECT_EQ(ruleFight->times, 9);
    EXPECT_EQ(ruleFight->buyTimes, 4);
    // The earlier purchases have left their toasts, and the coin reply is expected to add none.
    clearBoxes();
    ASSERT_TRUE(reply(10106, cat({{1, 5}, u16(0), u16(6)})));
    EXPECT_EQ(r->getCoinBuyTimes(), 6);
    EXPECT_EQ(toastText(), "-") << "coins show no toast";
    ASSERT_TRUE(reply(10106, cat({{1, 1}, u16(1)})));  // cut counts: nothing
    EXPECT_EQ(r->getEnergy(), 320);

    // Result 2 means too few gems, result 3 the limit, result 4 an unknown error. For result 3 the
    // VIP level picks the form: an adventure at VIP 11 gets a box that can lead to a recharge, at
    // VIP 12 just a toast. An unknown kind (7) or result (9) shows nothing.
    struct Case {
        unsigned char result, kind, vip;
        std::string title, toast;
    } cases[] = {
        {2, 1, 0, "购买失败", "-"},
        {3, 2, 11, "购买次数使用完毕", "-"},
        {3, 2, 12, "-", "今日冒险购买次数已经使用完毕"},
        {3, 5, 11, "招财次数达到上限", "-"},
        {3, 4, 20, "-", "今日秩序战场次数"},
        {3, 7, 0, "-", "-"},
        {4, 1, 0, "-", "未知错误."},
        {9, 1, 0, "-", "-"},
    };
    for (const Case& c : cases) {
        r->setVipLevel(c.vip);
        clearBoxes();
        ASSERT_TRUE(reply(10106, {c.result, c.kind}));
        // The casts make the values print as numbers; an unsigned char would be streamed as a
        // character.
        EXPECT_EQ(popupTitle(), c.title) << int(c.result) << "/" << int(c.kind) << " at VIP " << int(c.vip);
        EXPECT_EQ(toastText(), c.toast) << int(c.result) << "/" << int(c.kind) << " at VIP " << int(c.vip);
    }
}

TEST_F(RoleMessagesTest, FirstPurchaseReceiptOpensTheGiftBoxReportsEachRewardAndPlaysItsSound) {
    // The payload is a 32-bit mask, the result, the 32-bit amount paid so far and a flag for the
    // first purchase. The flag is what turns the plain success box into the gift box.
    ASSERT_TRUE(reply(10131, cat({u32(0x21), {1}, u32(6480), {1}})));
    EXPECT_EQ(role()->getPayInfoId(), 0x21u);
    EXPECT_EQ(role()->getGoldPay(), 6480);
    QX_MessageBox2* box = receiptBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->zOrder(), QX_RoleData::kReceiptZ);
    EXPECT_STREQ(box->getTitleLabel()->string(), "首充大礼包");
    EXPECT_STREQ(box->getTextLabel()->string(), "首充送精灵大礼包");
    // One report for each row of the first-purchase table, in table order. A reward of type 1 is
    // reported as an item and types 0 and 2 as a pet, so the rows (21001, 2, 1), (0, 5, 0) and (0,
    // 0, 2) give these three strings.
    EXPECT_EQ(argsOf(kDataEye, "getItem"),
              (std::vector<std::string>{"21001,item,2,首充大礼包", "0,pet,5,首充大礼包", "0,pet,0,首充大礼包"}));
    bool played = false;
    // The log can hold other sound calls too, so a line counts only if it starts with the play
    // command and names the file of this sound.
    for (const std::string& line : kite::SoundPlayer::getInstance()->callLog())
        if (line.find(std::string("playEffect ")) == 0 && line.find(kFirstPaySound) != std::string::npos) played = true;
    EXPECT_TRUE(played);
}

TEST_F(RoleMessagesTest, ReceiptResultsShowTheirBoxesAndToasts) {
    // 10196 carries the same block as 10131 but without the mask in front. With the flag at 0 it
    // is an ordinary purchase: success text, and no rewards reported.
    ASSERT_TRUE(reply(10196, cat({{1}, u32(100), {0}})));
    ASSERT_NE(receiptBox(), nullptr);
    EXPECT_STREQ(receiptBox()->getTextLabel()->string(), "充值成功!");
    EXPECT_EQ(role()->getGoldPay(), 100);
    EXPECT_TRUE(argsOf(kDataEye, "getItem").empty());
    // The receipt is found by tag, so this one has to go before the loop, which expects to find
    // none.
    receiptBox()->removeFromParent(true);

    struct Case {
        Bytes payload;
        std::string toast;
    } cases[] = {{{2}, "订单无效"}, {{3}, "订单重复"}, {{5}, "-"}, {{}, "-"}};
    for (const Case& c : cases) {
        clearBoxes();
        ASSERT_TRUE(reply(10196, c.payload));
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(receiptBox(), nullptr);
    }
    // A mask alone: the mask is kept and nothing else happens.
    ASSERT_TRUE(reply(11958, u32(7)));
    EXPECT_EQ(role()->getPayInfoId(), 7u);
    EXPECT_EQ(receiptBox(), nullptr);
}

TEST_F(RoleMessagesTest, StoreReceiptReadsItsOrderTextThenTheBlock) {
    // Here the order text stands between the result and the amount. It must be read even though
    // nothing shows it, or the amount would be taken from the wrong bytes.
    ASSERT_TRUE(reply(10191, cat({{1}, text("order-1"), u32(300), {0}})));
    EXPECT_EQ(role()->getGoldPay(), 300);
    ASSERT_NE(receiptBox(), nullptr);
    receiptBox()->removeFromParent(true);
    struct Case {
        Bytes payload;
        std::string text;
    } cases[] = {
        {cat({{2}, text("o")}), "充值收据非法."},
        {cat({{4}, text("o")}), "充值收据非法."},
        {cat({{3}, text("o")}), "重复的充值收据"},
        {{7}, "充值验证失败, 请重启客户端尝试验证"},
        {{}, "-"},
    };
    for (const Case& c : cases) {
        clearBoxes();
        ASSERT_TRUE(reply(10191, c.payload));
        EXPECT_EQ(popupText(), c.text);
    }
}

TEST_F(RoleMessagesTest, CoinsAndBerriesAboveIntMaxReachAnalyticsClamped) {
    // The analytics call takes an int: 2^31 and 2^32 - 1 are reported as INT_MAX, never negative.
    for (unsigned int amount : {0x80000000u, 0xFFFFFFFFu}) {
        ASSERT_TRUE(reply(10109, u32(amount)));
        ASSERT_TRUE(reply(10110, u32(amount)));
        // Only the analytics value is capped; the record keeps the full unsigned amount.
        EXPECT_EQ(role()->getCoin(), amount);
        EXPECT_EQ(role()->getReputation(), amount);
        const std::vector<std::string> args = argsOf(kDataEye, "setCoinNum");
        // The log grows over the whole test. Each round adds one coin report and then one berry
        // report, so the last two entries belong to this round.
        ASSERT_GE(args.size(), 2u);
        EXPECT_EQ(args[args.size() - 2], "2147483647,金币") << amount;
        EXPECT_EQ(args.back(), "2147483647,浆果") << amount;
    }
    // The largest int passes unchanged, which puts the edge of the clamp between 0x7FFFFFFF and
    // 0x80000000.
    ASSERT_TRUE(reply(10109, u32(0x7FFFFFFF)));
    EXPECT_EQ(argsOf(kDataEye, "setCoinNum").back(), "2147483647,金币");
    // The clamp works at the lower end as well: -5000000000 does not fit in 32 bits and becomes
    // INT_MIN, while a small negative number goes through as it is.
    EXPECT_EQ(QX_DEMgr::clampAmount(-5000000000LL), INT_MIN);
    EXPECT_EQ(QX_DEMgr::clampAmount(-7), -7);
}

TEST_F(RoleMessagesTest, GemsNearTheTopOfTheRangeDoNotOverflowTheSum) {
    // The two halves add up to 4294967294, twice what an int can hold. Added as plain ints they
    // would overflow, and the price check could see a negative number of gems.
    setGems(0x7FFFFFFF, 0x7FFFFFFF);
    EXPECT_EQ(argsOf(kDataEye, "setCoinNum").back(), "2147483647,宝石") << "the sum is capped for analytics";
    size_t sent = server.frameCount();
    role()->goBuyCoin(nullptr);
    EXPECT_EQ(requestsFrom(sent), (std::vector<Bytes>{{0x00, 0x06, 0x00, 0x27, 0x79, 5}})) << "plenty of gems";
    // Gems read as a negative 32-bit number are not enough for anything.
    setGems(0xFFFFFFF0, 0);
    clearBoxes();
    role()->goBuyEnergy(nullptr);
    EXPECT_EQ(popupText(), "您的宝石不足, 是否要立即进行充值？");
}

TEST_F(RoleMessagesTest, RechargeButtonOfTheBoxesOpensTheShopWhenThereIsOne) {
    int opened = 0;
    // Replaces the recharge entry with a counter; returning true reports that a shop was opened.
    // The lambda holds a reference to a local, so it must be gone before the test ends, which
    // resetLinks() below takes care of.
    QX_RoleFeatureLinks::setRechargeOpener([&opened] { return ++opened > 0; });
    ASSERT_TRUE(reply(10106, {2, 1}));  // gems short: "充值" / "取消"
    ASSERT_NE(popup(), nullptr);
    popup()->onConfirmClicked(nullptr, 0);
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(reply(10106, {2, 1}));
    popup()->onBackClicked(nullptr, 0);
    EXPECT_EQ(opened, 1) << "取消 opens nothing";
    // Without the feature the button does nothing but a log line.
    QX_RoleFeatureLinks::resetLinks();
    // The capture must exist before the call whose log line it is to hold.
    kite::LogCapture log;
    role()->goCharge(nullptr);
    EXPECT_TRUE(log.has("goCharge: no recharge feature"));
}

namespace {
// The recharge feature under 104: counts its entry clicks.
struct PayShopStandIn : QX_PayShopInterface {
    int clicks = 0;
    void onEntryClicked(kite::Object*) override { ++clicks; }
};
}  // namespace

TEST_F(RoleMessagesTest, TheRecordReachesBothFeaturesThroughTheRegistry) {
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    // A rule-fight purchase lands in the registry's own rule-fight interface.
    registry->removeFunction(QX_RuleFightInterface::kFunctionType);
    registry->insertFunction(QX_RuleFightInterface::kFunctionType, new QX_RuleFightInterface());
    ASSERT_TRUE(reply(10106, cat({{1, 4}, u16(9), u16(4)})));
    NSGameFunction::CCFunctionInterface* found = nullptr;
    ASSERT_TRUE(registry->queryFunctionByType(QX_RuleFightInterface::kFunctionType, &found));
    QX_RuleFightInterface* stored = dynamic_cast<QX_RuleFightInterface*>(found);
    ASSERT_NE(stored, nullptr);
    // The links must lead to the very object stored in the registry, not to a copy or a cached
    // earlier one; otherwise the counts checked next would land elsewhere.
    EXPECT_EQ(QX_RoleFeatureLinks::ruleFight(), stored);
    EXPECT_EQ(stored->getRuleTimes(), 9);
    EXPECT_EQ(stored->getRuleBuyTimes(), 4);
    EXPECT_EQ(ruleFight->times, -1) << "the interface it replaced hears nothing";
    // Another kind of interface under 405 is no rule fight: nothing handed on, 0 purchases read.
    registry->insertFunction(QX_RuleFightInterface::kFunctionType, new QX_PayShopInterface());
    EXPECT_EQ(QX_RoleFeatureLinks::ruleFight(), nullptr);
    // The reply still succeeds although nobody can take its counts. If the 2 purchases had been
    // kept somewhere, the price read next would not be the 40 of the first purchase.
    ASSERT_TRUE(reply(10106, cat({{1, 4}, u16(3), u16(2)})));
    EXPECT_EQ(role()->getNeedGoldByTime(kBuyTimes_RuleFight), 40) << "the price of the first purchase";

    // The recharge entry is the click of the interface under 104.
    PayShopStandIn* shop = new PayShopStandIn();
    // Holds a reference of its own, because the registry drops the interface below and the click
    // count is still read after that.
    kite::RefPtr<PayShopStandIn> holdShop(shop);
    registry->insertFunction(QX_PayShopInterface::kFunctionType, shop);
    role()->goCharge(nullptr);
    EXPECT_EQ(shop->clicks, 1);
    registry->removeFunction(QX_PayShopInterface::kFunctionType);
    kite::LogCapture log;
    role()->goCharge(nullptr);
    // Once the interface is out of the registry, the entry no longer reaches the old object even
    // though it is still alive; the click ends in the log line instead.
    EXPECT_EQ(shop->clicks, 1);
    EXPECT_TRUE(log.has("goCharge: no recharge feature"));

    // The links follow the registry: a new one has its own interfaces again.
    QX_FunctionMgr::destroyInstance();
    QX_RuleFightCounts* fresh = QX_RoleFeatureLinks::ruleFight();
    ASSERT_NE(fresh, nullptr);
    // typeid on the dereferenced pointer gives the dynamic type, so this asks for exactly the
    // registry's own interface and would reject a class derived from it.
    EXPECT_EQ(typeid(*fresh), typeid(QX_RuleFightInterface));
    EXPECT_TRUE(QX_RoleFeatureLinks::openRecharge());
}

TEST_F(RoleMessagesTest, RequestsNothingCallsStillFrameTheirFields) {
    NSDataExchange::g_LocationName.set("上海");
    size_t sent = server.frameCount();
    QX_RoleData::sendrole_change_location();
    QX_RoleData::sendrole_pay_ios("r", "p");
    QX_RoleData::sendrole_pay_91("o", 7, "t");
    qxtest::waitFor([&] { return server.frameCount() >= sent + 3; });
    std::vector<Bytes> got = requestsFrom(sent);
    ASSERT_EQ(got.size(), 3u);
    // The address is read from the same socket that sends it, and the frame lengths below are
    // computed from its size, so the test does not depend on a particular value.
    std::string mac = socket->getMacAddress();
    EXPECT_EQ(got[0], cat({{0x00, 0x0D, 0x00, 0x27, 0xAF}, text("上海")}));  // 10159
    // The length adds up field by field: header 5, "r" with its count 3, the 32-bit number 4, "p"
    // with its count 3, the address with its count 2 + size, and one closing byte.
    EXPECT_EQ(got[1], cat({u16(static_cast<unsigned short>(5 + 3 + 4 + 3 + 2 + mac.size() + 1)), {0x00, 0x27, 0xCE},
                          text("r"), u32(1001), text("p"), text(mac.c_str()), {0}}));  // 10190
    // Same build-up as the frame before, without the closing byte and with the caller's 7 as the
    // number.
    EXPECT_EQ(got[2], cat({u16(static_cast<unsigned short>(5 + 3 + 4 + 3 + 2 + mac.size())), {0x00, 0x27, 0xD0},
                          text("o"), u32(7), text("t"), text(mac.c_str())}));  // 10192
    // The location is a global that outlives the test, so it is put back for those that follow.
    NSDataExchange::g_LocationName.set("");
}

TEST_F(RoleMessagesTest, UndispatchedStoreReadersReadTheirBlocks) {
    // These readers are called directly with a filled buffer instead of through reply(). The
    // fields are written in the order the reader takes them: result, order text, amount,
    // first-purchase flag.
    QX_MsgBuffer b;
    b.writeU8(1);
    b.Write("order", 5);
    b.writeU32(990);
    b.writeU8(0);
    role()->recvrole_pay_91(&b);
    EXPECT_EQ(role()->getGoldPay(), 990);
    EXPECT_NE(receiptBox(), nullptr);
    QX_MsgBuffer mi;
    mi.writeU8(2);
    role()->recvrole_pay_mi(&mi);
    // A result that is not a success needs no further fields: the one byte is enough for the
    // toast.
    EXPECT_EQ(toastText(), "订单无效");
}

// The world-boss boards: the current ranking, the last raid's report with its
// lucky players and its reward texts, and the lucky row.
#include <string>
#include <vector>

#include "PvpFixture.h"
#include "QX_EventData.h"
#include "QX_EventHarm.h"
#include "QX_EventMgr.h"
#include "QX_NodeLuckyPlayer.h"
#include "QX_NodeRocketTeamDamage.h"
#include "QX_NodeRocketTeamPreReport.h"
#include "QX_NodeRocketTeamReport.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/Texture.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ScrollView.h"

namespace {

void fill(kite::ObjectArray* into, int n, const std::string& first = "对手0") {
    into->removeAllObjects();
    for (int i = 0; i < n; ++i) {
        QX_EventHarm* line = QX_EventHarm::create();
        line->setName(i == 0 ? first : "对手" + std::to_string(i));
        line->setHarm(static_cast<unsigned long long>(i + 1) * 1000);
        into->addObject(line);
    }
}

// A null label gives "(none)", so a missing label shows up as a failed comparison instead of a
// crash.
std::string text(kite::TtfLabel* label) { return label ? label->string() : "(none)"; }

// Collects the lucky rows in child order and passes over children of other types. A null view
// gives an empty list, so a test that expects no rows has to check the view itself first.
std::vector<QX_NodeLuckyPlayer*> luckyRows(kite::ScrollView* view) {
    std::vector<QX_NodeLuckyPlayer*> out;
    if (view == nullptr) return out;
    for (kite::Node* n : view->children())
        if (auto* row = dynamic_cast<QX_NodeLuckyPlayer*>(n)) out.push_back(row);
    return out;
}

}  // namespace

// The boards take their data from the manager's shared record, so each test writes the record
// first and creates the board afterwards. A changed record is shown by creating another board.
class BossBoardsTest : public PvpTest {
protected:
    void SetUp() override {
        PvpTest::SetUp();
        record = QX_EventMgr::getInstence()->rocketTeam();
        // The own name that the boards look for. Tests put it into a list to get a marked row.
        role()->setName("我");
    }
    // Borrowed from the manager and fetched again in SetUp; the fixture does not free it.
    QX_EventData* record = nullptr;
};

TEST_F(BossBoardsTest, RankingShowsTenRowsBlanksTheRestAndMarksTheOwnName) {
    record->setMaxHp(4000);
    fill(record->getHarmList(), 12, "我");
    auto board = kite::RefPtr<QX_NodeRocketTeamReport>(QX_NodeRocketTeamReport::create(0));
    ASSERT_NE(board.get(), nullptr);
    EXPECT_EQ(text(board->nameLabel(9)), "对手9");
    EXPECT_EQ(text(board->attackLabel(0)), "总伤害:1000 (25.00%)");
    EXPECT_EQ(text(board->attackLabel(3)), "总伤害:4000 (100.00%)");
    EXPECT_EQ(board->rowSprite(0)->color(), kite::Color3B(0, 255, 0));
    EXPECT_NE(board->rowSprite(1)->color(), kite::Color3B(0, 255, 0));

    // Three lines leave rows 3 to 9 without data. Those labels must hold a single space, not an
    // empty string.
    fill(record->getHarmList(), 3);
    record->setMaxHp(0);
    board = QX_NodeRocketTeamReport::create(0);
    EXPECT_EQ(text(board->attackLabel(2)), "总伤害:3000 (0.00%)") << "a maximum of 0 is 0 %";
    for (int row = 3; row < 10; ++row) {
        EXPECT_EQ(text(board->nameLabel(row)), " ") << row;
        EXPECT_EQ(text(board->attackLabel(row)), " ") << row;
    }
}

// The harm here is 2 to the power 63, one more than a signed 64-bit number can hold, so signed
// printing would show a minus. Scaling it by 100 before the division would also overflow 64 bits,
// yet equal harm and maximum must still give 100.00%.
TEST(BossDamageText, PrintsUnsignedAndAvoidsOverflow) {
    EXPECT_EQ(QX_NodeRocketTeamReport::damageText(0x8000000000000000ull, 0x8000000000000000ull),
              "总伤害:9223372036854775808 (100.00%)");
    EXPECT_EQ(QX_NodeRocketTeamReport::damageText(500, 1000), "总伤害:500 (50.00%)");
}

// Fifteen lines go in, and the last row is number 10. Its harm of 11000 against a maximum of 10000
// must read 110.00%, so the percentage is not capped at 100.
TEST_F(BossBoardsTest, WonReportShowsElevenRowsAndTheLuckyPlayersBarTheFirst) {
    QX_EventLastReport* report = record->getEventLastReport();
    report->setBossLevel(7);
    report->setInterValSec(125);
    report->setBossMaxHp(10000);
    fill(report->getHuaInfoList(), 15);
    // The getter hands out the record's own list, so this assignment changes the record. The board
    // leaves out the first name when drawing but must not erase it from that list.
    report->getLuckyRoleList() = {"甲"};
    auto board = kite::RefPtr<QX_NodeRocketTeamPreReport>(QX_NodeRocketTeamPreReport::create(0));
    ASSERT_NE(board.get(), nullptr);
    EXPECT_EQ(text(board->nameLabel(10)), "对手10");
    EXPECT_EQ(text(board->attackLabel(10)), "总伤害:11000 (110.00%)");
    EXPECT_TRUE(board->getNodeWin()->isVisible());
    EXPECT_FALSE(board->getNodeLose()->isVisible());
    ASSERT_NE(board->getWinScroll(), nullptr);
    EXPECT_TRUE(luckyRows(board->getWinScroll()).empty()) << "one name: none shown";
    EXPECT_EQ(report->getLuckyRoleList().size(), 1u) << "the record stays whole";

    // Four names leave three rows, starting with the second name. That one is the own name, so it
    // is drawn in red.
    report->getLuckyRoleList() = {"甲", "我", "丙", "丁"};
    board = QX_NodeRocketTeamPreReport::create(0);
    std::vector<QX_NodeLuckyPlayer*> rows = luckyRows(board->getWinScroll());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getLuckyName(), "我");
    EXPECT_EQ(rows[0]->getNameLabel()->color(), kite::Color3B(255, 0, 0));
    EXPECT_EQ(rows[2]->getLuckyName(), "丁");
    // The rows lie in two columns: row 1 is one column width to the right of row 0, and row 2 is
    // back at the x of row 0.
    EXPECT_FLOAT_EQ(rows[1]->positionX() - rows[0]->positionX(), QX_NodeRocketTeamPreReport::kLuckyColumn);
    EXPECT_FLOAT_EQ(rows[2]->positionX(), rows[0]->positionX());
    EXPECT_EQ(report->getLuckyRoleList().size(), 4u);
    // Drawing again must neither add a second set of rows nor take a further name off the record,
    // so both counts are checked after it.
    board->onResetWnd();
    EXPECT_EQ(luckyRows(board->getWinScroll()).size(), 3u) << "drawn twice: the same";
    EXPECT_EQ(report->getLuckyRoleList().size(), 4u);
}

// With no damage lines the report takes its lost form: the lose node is visible, its scroll view
// exists, and the win scroll view is not made at all.
TEST_F(BossBoardsTest, LostReportScrollsTheScoreBoardAtZero) {
    QX_EventLastReport* report = record->getEventLastReport();
    report->getHuaInfoList()->removeAllObjects();
    report->setBossLevel(3);
    report->setInterValSec(59);
    auto board = kite::RefPtr<QX_NodeRocketTeamPreReport>(QX_NodeRocketTeamPreReport::create(0));
    ASSERT_NE(board.get(), nullptr);
    EXPECT_TRUE(board->getNodeLose()->isVisible());
    EXPECT_FALSE(board->getNodeWin()->isVisible());
    ASSERT_NE(board->getLoseScroll(), nullptr);
    EXPECT_EQ(board->getScoreBoard()->positionY(), 0.0f);
    EXPECT_EQ(board->getWinScroll(), nullptr);
}

TEST(BossRewardBoards, TheTreeNumberingFindsTheRewardLabels) {
    // Root 1; child i of a node tagged t: 10 t + 2 + i. Build the paths to 1333, 1334 and 2323.
    auto root = kite::RefPtr<kite::Node>(kite::Node::create());
    std::vector<kite::Node*> top;
    // Twelve children are needed because the path to 2323 runs through child 11: 10 + 2 + 11 = 23.
    for (int i = 0; i < 12; ++i) {
        top.push_back(kite::Node::create());
        root->addChild(top.back());
    }
    // Child 1 of the root gets 10 + 2 + 1 = 13, and its own child 1 gets 130 + 2 + 1 = 133. The
    // labels at places 1 and 2 below that become 1333 and 1334.
    kite::Node* n13 = top[1];
    // A filler that takes place 0. The tags follow from the order of the children, so without it
    // the next node would be 132.
    n13->addChild(kite::Node::create());  // 132
    kite::Node* n133 = kite::Node::create();
    n13->addChild(n133);
    n133->addChild(kite::Node::create());  // 1332
    kite::TtfLabel* boxes = kite::TtfLabel::create("", "", 12);
    kite::TtfLabel* gems = kite::TtfLabel::create("", "", 12);
    n133->addChild(boxes);
    n133->addChild(gems);
    kite::Node* n232 = kite::Node::create();
    top[11]->addChild(n232);
    n232->addChild(kite::Node::create());  // 2322
    kite::TtfLabel* thousand = kite::TtfLabel::create("", "", 12);
    n232->addChild(thousand);

    // Nothing in this test sets a tag, so the tags checked below come from this call, which
    // numbers the tree and then fills the labels it finds by number.
    QX_NodeRocketTeamPreReport::writeRewards(root.get(), true);
    EXPECT_EQ(boxes->tag(), 1333);
    EXPECT_EQ(gems->tag(), 1334);
    EXPECT_EQ(thousand->tag(), 2323);
    EXPECT_EQ(text(boxes), "金宝箱*1");
    EXPECT_EQ(text(gems), "奖励宝石：500");
    EXPECT_EQ(text(thousand), "奖励宝石：1000");
}

TEST_F(BossBoardsTest, LuckyRowLogsAMissingName) {
    auto row = kite::RefPtr<QX_NodeLuckyPlayer>(QX_NodeLuckyPlayer::create());
    // Capturing starts before the null call, so that its log line is caught.
    kite::LogCapture log;
    row->setLuckyPlayerData(nullptr);
    EXPECT_TRUE(log.has("Name is a null point"));
    // The row stays usable after the null name. This name differs from the own one, so it must not
    // be red.
    row->setLuckyPlayerData("乙");
    EXPECT_EQ(text(row->getNameLabel()), "乙");
    EXPECT_NE(row->getNameLabel()->color(), kite::Color3B(255, 0, 0));
}

// The floating damage number: one picture a character, centred, and gone when shown.
TEST_F(BossBoardsTest, TheFloatingNumberPlacesADigitPictureAPerCharacterAndLeaves) {
    kite::SpriteFrameCache* frames = kite::SpriteFrameCache::getInstance();
    kite::RefPtr<kite::Texture> texture(kite::Texture::createWithFile("digits.png", 10, 20));
    // One picture for each digit and mm.png for the minus. They are registered before the number
    // is created, since it picks its pictures by frame name.
    for (const char* name : {"m0.png", "m1.png", "m2.png", "m3.png", "m4.png", "m5.png", "m6.png", "m7.png", "m8.png",
                             "m9.png", "mm.png"})
        frames->addSpriteFrame(kite::SpriteFrame::create(texture.get(), kite::Rect(0, 0, 10, 20)), name);
    // The value does not fit in 32 bits, so a narrower type on the way would change the digit
    // count. The null name must leave a single space in the label.
    QX_NodeRocketTeamDamage* number = QX_NodeRocketTeamDamage::create(12345678901ull, nullptr);
    ASSERT_NE(number, nullptr);
    scene()->addChild(number);
    ASSERT_NE(number->getDigits(), nullptr);
    EXPECT_EQ(number->getDigits()->children().size(), 12u) << "eleven digits and the minus";
    // Twelve characters at a step of 7 are 84 wide, so the digits start at -42 to be centred. The
    // step is smaller than the picture width of 10.
    EXPECT_FLOAT_EQ(number->getDigits()->positionX(), -12 * 7.0f * 0.5f);
    EXPECT_EQ(text(number->getNameLabel()), " ");
    // A weak reference lets the test see the node go without keeping it alive. After the wait the
    // raw pointer must not be used until it is assigned again.
    kite::WeakRef<kite::Node> weak(number);
    advance(QX_NodeRocketTeamDamage::kShownSeconds + 0.2f);
    EXPECT_EQ(weak.get(), nullptr);

    // A picture missing from the sheet is skipped.
    frames->removeSpriteFrameByName("m9.png");
    // Both nines lack a picture now, so the minus is the one child left.
    number = QX_NodeRocketTeamDamage::create(99, "甲");
    EXPECT_EQ(number->getDigits()->children().size(), 1u);
    EXPECT_EQ(text(number->getNameLabel()), "甲");
}

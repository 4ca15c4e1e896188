// The chapter rank board and its rows, with the rank list from the loopback
// server: the player's own place, the backgrounds by place, the request's
// throttle and the team view of another player.
#include "PveFixture.h"
#include "QX_LayerChapterRank.h"
#include "QX_LayerChapterWnd.h"
#include "QX_NodeChapterRankUint.h"
#include "QX_RoleData.h"
#include "kite/render/CharMapLabel.h"
#include "kite/ui/TableViewCell.h"

namespace {

struct Row {
    unsigned char rank;
    unsigned int roleId;
    std::string name, stage;
};

// Strings are written with their length in bytes, not characters. The level is made from the rank,
// so a level label can be checked without a field of its own in Row: rank 7 gives level 27. The
// order and width of the fields must match what the board reads.
void writeRows(QX_MsgBuffer& b, const std::vector<Row>& rows) {
    b.writeU8(0);
    b.writeU16(static_cast<unsigned short>(rows.size()));
    for (const Row& r : rows) {
        b.writeU8(r.rank);
        b.writeU32(r.roleId);
        b.writeU16(static_cast<unsigned short>(20 + r.rank));
        b.Write(r.name.data(), static_cast<unsigned int>(r.name.size()));
        b.writeU32(0);
        b.writeU8(1);
        b.writeU8(1);
        b.Write(r.stage.data(), static_cast<unsigned int>(r.stage.size()));
    }
}

// Returning "-" for a missing label keeps that case apart from a label whose text is empty.
std::string text(kite::TextLabel* label) { return label ? label->string() : "-"; }

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The row's layout with every background hidden, as the real one lays them out.
const char* kRowLayout =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<layout><node kind=\"Node\">"
    "<node kind=\"Sprite\" member=\"m_pSpriteFrame\"/><node kind=\"Sprite\" member=\"m_pSpriteHead\"/>"
    "<node kind=\"TtfLabel\" member=\"m_pTTFName\" text=\"\" font=\"Helvetica\" fontSize=\"20\"/>"
    "<node kind=\"Node\" member=\"m_pNodeLv\" size=\"60,20\"/>"
    "<node kind=\"TtfLabel\" member=\"m_pTTFChapter\" text=\"\" font=\"Helvetica\" fontSize=\"20\"/>"
    "<node kind=\"Node\" member=\"m_pNodeSize\" size=\"560,110\"/><node kind=\"Node\" member=\"m_pNodeRankNum\"/>"
    "<node kind=\"Node\" member=\"m_pNodeBG1\" visible=\"false\"/><node kind=\"Node\" member=\"m_pNodeBG2\" visible=\"false\"/>"
    "<node kind=\"Node\" member=\"m_pNodeBG3\" visible=\"false\"/><node kind=\"Node\" member=\"m_pNodeBG4\" visible=\"false\"/>"
    "<node kind=\"Node\" member=\"m_pNodeBG5\" visible=\"false\"/></node></layout>";

}  // namespace

// The player is role 7000007 and the server time starts at 2000000, the base for the ten-second
// limit on requests. The row layout has to be written before a board builds its rows.
class ChapterRankTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        dirs_->writeResource(QX_NodeChapterRankUint::kLayout, kRowLayout);
        QX_RoleData::getInstance()->setUID(7000007);
        ASSERT_TRUE(serverTime(2000000));
        ASSERT_TRUE(progress({{1, 1043, 5}}, {}));
    }
    // The caller shares ownership with the scene, so a board can still be examined after closing
    // has taken it off its parent. The result is null when the board cannot be created.
    kite::RefPtr<QX_LayerChapterRank> open() {
        kite::RefPtr<QX_LayerChapterRank> board(QX_LayerChapterRank::create());
        if (board) scene()->addChild(board.get(), 5);
        return board;
    }
    // Gives null for a row outside the visible part of the table, which has no cell. idx is the
    // place in the list from 0, not the rank.
    static QX_NodeChapterRankUint* unitAt(QX_LayerChapterRank* board, unsigned int idx) {
        kite::TableViewCell* cell = board->getTable()->cellAtIndex(idx);
        return cell ? dynamic_cast<QX_NodeChapterRankUint*>(cell->childByTag(1)) : nullptr;
    }
    size_t sent(unsigned short id) const {
        size_t n = 0;
        for (unsigned short f : server.frameIds()) n += f == id;
        return n;
    }
};

TEST_F(ChapterRankTest, OwnPlaceBackgroundsAndRedraw) {
    const size_t before = sent(10217);
    kite::RefPtr<QX_LayerChapterRank> board = open();
    ASSERT_TRUE(board);
    // The request reaches the loopback server a little later than the board opens, so the count is
    // awaited, not read at once.
    EXPECT_TRUE(qxtest::waitFor([&] { return sent(10217) == before + 1; }));
    // Nothing yet: not placed, with the stage of the progress (1043 of chapter 5).
    EXPECT_EQ(text(board->getRankLabel()), QX_LayerChapterRank::kUnrankedText);
    EXPECT_EQ(text(board->getChapterLabel()), "c");

    // Places 1, 2, 3, 4, 7 (the player, a 40-character stage name), 10, 11 and 0.
    const std::string longStage = repeat("关", 40);
    // The rows are expected in the order sent, not sorted by rank, so rank 0 stays last. The
    // player's own row is known by its role id. The long stage name takes 40 * 3 = 120 bytes in
    // UTF-8.
    const std::vector<Row> rows = {{1, 101, "甲", "一"},  {2, 102, "乙", "二"},         {3, 103, "丙", "三"},
                                   {4, 104, "丁", "四"},  {7, 7000007, "我", longStage}, {10, 110, "戊", "五"},
                                   {11, 111, "己", "六"}, {0, 100, "庚", "七"}};
    ASSERT_TRUE(reply(10218, [&](QX_MsgBuffer& b) { writeRows(b, rows); }));
    EXPECT_EQ(board->getRows().size(), rows.size());
    EXPECT_EQ(text(board->getRankLabel()), "第7名");
    EXPECT_EQ(text(board->getChapterLabel()), longStage);  // whole, not cut at 31 bytes
    ASSERT_EQ(board->getTable()->cellCount(), 8u);
    const int expected[] = {1, 2, 2, 4, 4, 4, 5, 4};
    unsigned int checked = 0;
    for (unsigned int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        QX_NodeChapterRankUint* unit = unitAt(board.get(), i);
        if (unit == nullptr) continue;  // beyond the view
        ++checked;
        EXPECT_EQ(unit->getRow()->getRank(), rows[i].rank);
        EXPECT_EQ(text(unit->getNameLabel()), rows[i].name);
        EXPECT_EQ(text(unit->getChapterLabel()), rows[i].stage);
        // The layout starts with all five hidden, so the row must show its own one. Checking all
        // five also catches a second background left visible.
        for (int bg = 1; bg <= 5; ++bg) EXPECT_EQ(unit->getBackground(bg)->isVisible(), bg == expected[i]) << bg;
        auto* level = dynamic_cast<kite::CharMapLabel*>(unit->getLevelNode()->children().front());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(text(level), std::to_string(20 + rows[i].rank));
        EXPECT_EQ(level->charMapFile(), "fonts/num_lv.png");
        EXPECT_EQ(level->glyphSize(), kite::Size(12, 16));
        auto* place = dynamic_cast<kite::CharMapLabel*>(unit->getRankNode()->children().front());
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(text(place), std::to_string(rows[i].rank));
        EXPECT_EQ(board->getTable()->cellAtIndex(i)->tag(), static_cast<int>(rows[i].roleId));
    }
    // The loop passes over rows without a cell; this keeps it from succeeding after comparing too
    // few.
    EXPECT_GE(checked, 5u);
    // Place -> background: 1 the first's, 2 and 3 the second's, 11 and on the fifth, any other the fourth's.
    const std::pair<int, int> places[] = {{1, 1}, {2, 2}, {3, 2}, {4, 4}, {10, 4}, {11, 5}, {12, 5}, {0, 4}, {255, 5}};
    // 255 is the highest rank that the one-byte field can carry.
    for (const auto& [rank, background] : places) EXPECT_EQ(QX_NodeChapterRankUint::backgroundOf(rank), background) << rank;

    // A cell keeps its record when a later list replaces the rows; an empty list:
    // nothing shown and "未上榜".
    kite::RefPtr<QX_NodeChapterRankUint> kept(unitAt(board.get(), 0));
    // kept holds the first row's unit while the table drops its cells. The unit in turn must hold
    // its record, because the list that brought it is replaced here.
    ASSERT_TRUE(reply(10218, [&](QX_MsgBuffer& b) { writeRows(b, {}); }));
    EXPECT_EQ(board->getTable()->cellCount(), 0u);
    EXPECT_EQ(text(board->getRankLabel()), QX_LayerChapterRank::kUnrankedText);
    ASSERT_TRUE(kept);
    EXPECT_STREQ(kept->getRow()->getName(), "甲");
}

TEST_F(ChapterRankTest, ThrottleAndTeamViewOfAnotherPlayer) {
    kite::RefPtr<QX_LayerChapterRank> first = open();
    ASSERT_TRUE(qxtest::waitFor([&] { return sent(10217) == 1; }));
    ASSERT_TRUE(reply(10218, [&](QX_MsgBuffer& b) { writeRows(b, {{1, 0x01020304, "甲", "一"}, {2, 7000007, "我", "二"}}); }));
    first->onCloseClick(nullptr);
    EXPECT_EQ(first->parent(), nullptr);

    // Within 10 s: no request, the previous rows.
    ASSERT_TRUE(serverTime(2000009));
    // Nine seconds have passed since the first request by server time. The limit applies across
    // boards, and the new board shows the rows that the closed one received.
    kite::RefPtr<QX_LayerChapterRank> again = open();
    // Gives a request that should not be sent time to reach the server before the count is
    // checked.
    runFrames(3);
    EXPECT_EQ(sent(10217), 1u);
    ASSERT_EQ(again->getRows().size(), 2u);
    EXPECT_EQ(text(again->getRankLabel()), "第2名");

    // The own row sends nothing; another's asks for that player's team (10419 {id, 0}).
    QX_NodeChapterRankUint* own = unitAt(again.get(), 1);
    ASSERT_NE(own, nullptr);
    const size_t before = server.frameCount();
    own->onInfoClicked(nullptr);
    runFrames(3);
    EXPECT_EQ(server.frameCount(), before);
    QX_NodeChapterRankUint* other = unitAt(again.get(), 0);
    ASSERT_NE(other, nullptr);
    other->onInfoClicked(nullptr);
    std::vector<Bytes> out = requestsFrom(before);
    ASSERT_EQ(out.size(), 1u);
    // The length is 5 + 4 + 2 = 11: the head, the role id with its high byte first, and a two-byte
    // server id of 0.
    EXPECT_EQ(out[0], (Bytes{0x00, 0x0B, 0x00, 0x28, 0xB3, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00}));

    // Ten seconds on: the next board asks again.
    ASSERT_TRUE(serverTime(2000010));
    // 2000010 - 2000000 is exactly 10, and at that value the limit is already over.
    kite::RefPtr<QX_LayerChapterRank> later = open();
    EXPECT_TRUE(qxtest::waitFor([&] { return sent(10217) == 2; }));
}

TEST_F(ChapterRankTest, TheChapterWindowsRankButtonOpensTheBoard) {
    // adopt() takes over the reference from new without adding one. The window itself is never put
    // into the scene, yet the board must appear directly among the scene's children.
    kite::RefPtr<QX_LayerChapterWnd> window = kite::RefPtr<QX_LayerChapterWnd>::adopt(new QX_LayerChapterWnd());
    window->onRankClicked(nullptr);
    QX_LayerChapterRank* board = nullptr;
    for (kite::Node* child : scene()->children())
        if (auto* b = dynamic_cast<QX_LayerChapterRank*>(child)) board = b;
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->zOrder(), QX_LayerChapterWnd::kPopupZ);
}

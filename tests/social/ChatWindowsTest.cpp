// The chat button, the chat window, its lines and separators and the action
// board, in declared layouts against the loopback game server (time zone UTC).
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

#include "QX_ChatDataMgr.h"
#include "QX_LayerChatBoard.h"
#include "QX_LayerChatList.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerEqCompare.h"
#include "QX_NodeChatInformation.h"
#include "QX_NodeChatTime.h"
#include "SocialFixture.h"
#include "kite/layout/LayoutReader.h"
#include "kite/testing/TouchDriver.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ScrollView.h"

namespace {

// Opens the role's level to the tests. Naming the member through a derived class satisfies
// protected access, and the resulting pointer to member can still be applied to the singleton,
// which is no RoleFields itself.
struct RoleFields : QX_RoleData {
    static void setLevel(unsigned short level) { QX_RoleData::getInstance()->*(&RoleFields::m_Level) = level; }
};

void writeStr(QX_MsgBuffer& b, const char* s) { b.Write(s, static_cast<unsigned int>(std::string(s).size())); }

// One pushed line (12603) of the world channel.
Bytes pushedLine(unsigned int role, const char* name, const char* text, unsigned long long time) {
    // The lambda copies its arguments, and the order of its writes is the order on the wire: name
    // and text stand before the time, the role id after it. Swapping two of them would shift what
    // the receiver reads into other fields.
    return LoopbackGameServer::message(12603, [=](QX_MsgBuffer& b) {
        b.writeU8(1);
        writeStr(b, name);
        writeStr(b, text);
        b.writeU8(0);
        b.WriteUINT64(time);
        b.writeU32(role);
        b.writeU8(0);
        writeStr(b, "");
        b.writeU8(1);
        b.writeU32(0);
    });
}

// Builds a line for the manager directly, without the server. Callers pass `.get()` of the
// temporary, which lives only until the end of that statement, so the line survives because the
// manager's array holds its own reference.
kite::RefPtr<QX_ChatData> worldLine(unsigned int role, unsigned long long time) {
    kite::RefPtr<QX_ChatData> l = QX_ChatData::create();
    l->setChannelType(1);
    l->setRoleID(role);
    l->m_strRoleName = "乙";
    l->m_strMessage = "你好";
    l->setTime(time);
    return l;
}

}  // namespace

class ChatWindowsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Separator texts depend on local time. The zone is pinned before a window is built, and
        // tzset makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    // The layout mode is a global switch, so it is put back here or it would carry over into the
    // tests that follow.
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        SocialTest::TearDown();
    }
    QX_ChatDataMgr* chat() const { return QX_ChatDataMgr::getInstance(); }
    // Adds the window under the tag by which the tests look it up in the scene. The scene then
    // owns it and the returned pointer is only borrowed; it is null when creation failed, which
    // callers assert against first.
    QX_LayerChatList* openList() {
        QX_LayerChatList* list = QX_LayerChatList::create();
        if (list != nullptr) scene()->addChild(list, QX_LayerChatList::kZ, QX_LayerChatList::kTag);
        return list;
    }
    // The separators of the window's container, from the bottom up.
    static std::vector<std::string> separators(QX_LayerChatList* list) {
        // The container's children need not stand in the order of their height, so each text is
        // paired with its y and the pairs are sorted. A greater y is higher up, which gives bottom
        // to top; at equal heights the text decides.
        std::vector<std::pair<float, std::string>> found;
        for (kite::Node* n : list->getScrollView()->container()->children())
            if (auto* t = dynamic_cast<QX_NodeChatTime*>(n)) found.push_back({n->position().y, t->getTimeLabel()->string()});
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }
    // Lines and separators share one container, so lines are told apart by type and separators do
    // not enter the count.
    static size_t lineNodes(QX_LayerChatList* list) {
        size_t n = 0;
        for (kite::Node* c : list->getScrollView()->container()->children())
            if (dynamic_cast<QX_NodeChatInformation*>(c)) ++n;
        return n;
    }
};

TEST_F(ChatWindowsTest, TheButtonClicksWithinThreePointsDragsBeyondAndPulsesOnlyWhileClosed) {
    connect();
    QX_LayerChatMain* button = QX_LayerChatMain::create();
    ASSERT_NE(button, nullptr);
    scene()->addChild(button, QX_LayerChatMain::kZ, QX_LayerChatMain::kTag);
    step();
    // A box at z 20 above it leaves it touchable.
    kite::Node* box = kite::Node::create();
    scene()->addChild(box, 20);
    const kite::Point at = kite::UiTestDriver::worldCentre(button->getSprite());
    // A copy, so it keeps the position from before the drag for the comparison below.
    const kite::Point root = button->getRoot()->position();

    kite::TouchDriver::begin(at);
    // 4 points along one axis is the smallest whole step beyond the limit of 3, so this touch must
    // count as a drag.
    kite::TouchDriver::move(kite::Point(at.x + 4, at.y));
    kite::TouchDriver::end(kite::Point(at.x + 4, at.y));
    EXPECT_TRUE(button->isMoved());
    EXPECT_EQ(scene()->childByTag(QX_LayerChatList::kTag), nullptr) << "a drag opens nothing";
    EXPECT_FLOAT_EQ(button->getRoot()->position().x, root.x + 4) << "the button stays where it is dropped";

    // A push while closed: the pulse.
    ASSERT_TRUE(push(pushedLine(5, "乙", "你好", 10)));
    EXPECT_TRUE(button->hasNewLine());
    EXPECT_EQ(button->getTimelines()->runningSequenceName(), "active");

    // The drag left the button 4 points to the right, so its centre is taken afresh.
    const kite::Point moved = kite::UiTestDriver::worldCentre(button->getSprite());
    kite::TouchDriver::begin(moved);
    // Both axes move by 3, a diagonal of about 4.2 points, and it still counts as a click: the
    // limit holds for each axis and not for the distance.
    kite::TouchDriver::move(kite::Point(moved.x + 3, moved.y - 3));
    kite::TouchDriver::end(kite::Point(moved.x + 3, moved.y - 3));
    // The earlier drag had set this flag, so the new touch must have started from a cleared one.
    EXPECT_FALSE(button->isMoved());
    auto* list = dynamic_cast<QX_LayerChatList*>(scene()->childByTag(QX_LayerChatList::kTag));
    ASSERT_NE(list, nullptr) << "moves of 3 points are a click";
    // Opening the window also takes back the mark that the push had set while it was closed.
    EXPECT_FALSE(button->hasNewLine());
    EXPECT_FALSE(button->isVisible()) << "the open chat window hides the button";

    // A push with the window open: no pulse, the world tab marked.
    chat()->m_bNewWorldMessage = false;
    ASSERT_TRUE(push(pushedLine(5, "乙", "再见", 11)));
    EXPECT_FALSE(button->hasNewLine());
    EXPECT_EQ(button->getTimelines()->runningSequenceName(), "noactive");
    // The flag was cleared just before the push, so a true value can come only from this line and
    // not from the earlier one.
    EXPECT_TRUE(chat()->m_bNewWorldMessage);
    list->removeFromParent();
    // The test never touches the button here: removing the window is enough to bring it back.
    EXPECT_TRUE(button->isVisible());
}

// The clock is fixed first, since the newest line is judged by its age and the others by the gap
// to the next newer line. The times come out as 99631, 99810 and 99990, with gaps of 179 and 180
// seconds.
TEST_F(ChatWindowsTest, SeparatorsStandAboveLinesMoreThanThreeMinutesOlder) {
    connect();
    ASSERT_TRUE(setClock(100000));
    // Oldest first: 179 s apart get none, 180 s apart get one; the newest is 10 s old.
    for (unsigned long long t : {100000ull - 10 - 180 - 179, 100000ull - 10 - 180, 100000ull - 10})
        chat()->insertMessage(1, worldLine(5, t).get());
    QX_LayerChatList* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(lineNodes(list), 3u);
    // Only the gap of 180 seconds reaches the limit; the newest line, 10 seconds old, adds none.
    EXPECT_EQ(separators(list).size(), 1u);

    // The newest line older than three minutes gets its own separator.
    chat()->getTalkWorldArray().clear();
    chat()->insertMessage(1, worldLine(5, 100000 - 200).get());
    list->resetChatNodes();
    EXPECT_EQ(separators(list).size(), 1u);

    // A short list sits at the top of the view.
    kite::ScrollView* view = list->getScrollView();
    const float content = view->containerSize().height;
    // The offset below has a meaning only while the content is lower than the view, so this is
    // asserted first.
    ASSERT_LT(content, view->viewSize().height);
    // The container is raised by the free height. With a view of 400 and content of 100 the offset
    // would be 300, which brings the two top edges together.
    EXPECT_FLOAT_EQ(view->contentOffset().y, view->viewSize().height - content);
}

TEST_F(ChatWindowsTest, ALongListViewedAtTheBottomStaysThereWhenALineIsAdded) {
    connect();
    ASSERT_TRUE(setClock(1000));
    // Each line carries the clock's own time, so neither gaps nor age call for separators and the
    // height comes from the lines alone.
    for (int i = 0; i < 30; ++i) chat()->insertMessage(1, worldLine(5, 1000).get());
    QX_LayerChatList* list = openList();
    ASSERT_NE(list, nullptr);
    kite::ScrollView* view = list->getScrollView();
    ASSERT_GT(view->containerSize().height, view->viewSize().height);
    // Offset 0 aligns the bottom edges, so a long list opens at its newest line.
    EXPECT_FLOAT_EQ(view->contentOffset().y, 0);
    ASSERT_TRUE(push(pushedLine(5, "乙", "新的", 1000)));
    EXPECT_FLOAT_EQ(view->contentOffset().y, 0);
    // The push added a node to the open window without a call to resetChatNodes.
    EXPECT_EQ(lineNodes(list), 31u);
}

TEST_F(ChatWindowsTest, SeparatorTextsByAge) {
    const long long day = 86400;
    // The epoch began on a Thursday, so three days later is a Sunday.
    const long long t = 3 * day + 9 * 3600 + 5 * 60;  // a Sunday, 09:05 UTC
    struct Case {
        long long time, now;
        const char* text;
    } cases[] = {
        {t, t + 100, "09:05"},
        {t, t + day + 1, "星期日 09:05"},
        {t, t + 7 * day, "星期日 09:05"},  // exactly 7.0 days
        {t, t + 7 * day + 1, "1周前"},
        {t, t + 15 * day, "2周前"},
        {LLONG_MAX, t, ""},                // no local time: empty
        {100000000000000000LL, t, ""},
    };
    // Up to a day only the time is shown, up to seven days the weekday too, then whole weeks: 15
    // days give 15 / 7 = 2. The last two times have no calendar form, because 1e17 seconds are
    // over 3 billion years and the year no longer fits the int of a tm.
    for (const Case& c : cases) EXPECT_EQ(QX_NodeChatTime::timeText(c.time, c.now), c.text) << c.time << " " << c.now;
    // The node built over the unconvertible time shows the empty text.
    QX_NodeChatTime* node = QX_NodeChatTime::create(LLONG_MAX);
    // An unconvertible time must still yield a node; only its text is empty.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(std::string(node->getTimeLabel()->string()), "");
}

TEST_F(ChatWindowsTest, SendingChecksInOrderAndTheAnswerAddsTheOwnLine) {
    connect();
    QX_LayerChatList* list = openList();
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* text;
        unsigned short level;
        int paid;
        unsigned char channel;
        // toastText() gives "-" when no toast is up, so one value stands for both no message and a
        // sent line.
        const char* toast;  // "-": sent
    } cases[] = {
        {"", 60, 0, 1, "训练师, 不能发送空信息哦！"},
        {"坏词", 60, 0, 1, "-"},  // stars only: sent
        {"你好", 60, 0, 2, "禁止私聊，请到世界聊天频道"},
        {"你好", 59, 499999, 1, "等级60级以上或GM5及以上用户解锁"},
        {"你好", 59, 500000, 1, "-"},
    };
    // Each refused row fails a single check. The last two rows differ only in the paid amount,
    // 499999 against 500000, which puts the limit at 500000 for a role below level 60.
    for (const Case& c : cases) {
        clearBoxes();
        RoleFields::setLevel(c.level);
        QX_RoleData::getInstance()->setGoldPay(c.paid);
        if (c.channel == 2) {
            list->onChannelPrivateClicked(nullptr);
        } else {
            list->onChannelWorldClicked(nullptr);
        }
        list->getEditBox()->setText(c.text);
        // Taken right before the commit, so requestsFrom sees only what this click sent.
        const size_t before = server.frameCount();
        list->onCommitClicked(nullptr, 0);
        std::vector<Bytes> sent = requestsFrom(before);
        EXPECT_EQ(toastText(), c.toast) << c.text << " " << c.level;
        EXPECT_EQ(sent.size(), std::string(c.toast) == "-" ? 1u : 0u) << c.text << " " << c.level;
    }

    // 12602 code 1: the own line with the last sent text, the edit box emptied.
    list->getEditBox()->setText("你好");
    const size_t lines = chat()->getTalkWorldArray().size();
    // The reply holds two bytes and neither name nor text, so the own line must be put together
    // from the role's data and the text kept from sending.
    ASSERT_TRUE(replyWith(12602, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(0);
    }));
    ASSERT_EQ(chat()->getTalkWorldArray().size(), lines + 1);
    // A borrowed pointer: the array's reference keeps the line alive, and the same address serves
    // below to find its node.
    QX_ChatData* own = chat()->getTalkWorldArray().back().get();
    EXPECT_EQ(own->m_strMessage, "你好");
    EXPECT_EQ(own->getRoleID(), static_cast<unsigned int>(kOwnId));
    EXPECT_EQ(own->m_strRoleName, kOwnName);
    EXPECT_EQ(std::string(list->getEditBox()->text()), "");
    // Clicking the own line does nothing.
    QX_NodeChatInformation* node = list->queryItemByData(own);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isOwnLine());
    // The number of children before and after the click shows that no board or other layer was
    // opened.
    const size_t children = list->children().size();
    node->onClickRole(nullptr);
    EXPECT_EQ(list->children().size(), children);
    EXPECT_FALSE(list->isWaitingForTeam());
}

TEST_F(ChatWindowsTest, TheBoardReportsBlocksAndClosesOnTheReply) {
    connect();
    QX_LayerChatList* list = openList();
    ASSERT_NE(list, nullptr);
    struct Case {
        unsigned char code;
        const char* toast;
    } cases[] = {{0, "举报成功"}, {1, "举报过于频繁，请稍后再试"}, {2, "角色不存在"}};
    for (const Case& c : cases) {
        clearBoxes();
        // Held by a counted reference, because the reply takes the board out of the list and the
        // test still asks for its parent afterwards.
        kite::RefPtr<QX_LayerChatBoard> board = QX_LayerChatBoard::create("乙", 5);
        list->addChild(board.get());
        // This only raises the question. The request leaves with the confirmation, which is called
        // directly in place of a press in the popup.
        board->onMailClick(nullptr, 0);
        EXPECT_EQ(popupTitle(), "提示");
        const size_t before = server.frameCount();
        board->onReportConfirmed(nullptr);
        std::vector<Bytes> sent = requestsFrom(before);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], LoopbackGameServer::message(12614, [](QX_MsgBuffer& b) { b.writeU32(5); }));
        ASSERT_TRUE(replyWith(12615, [&](QX_MsgBuffer& b) { b.writeU8(c.code); }));
        EXPECT_EQ(toastText(), c.toast);
        // Holds for the refusing codes 1 and 2 as well, not just for success.
        EXPECT_EQ(board->parent(), nullptr) << "the reply closes the board";
    }
    // Block: the world lines of that role are dropped from then on.
    kite::RefPtr<QX_LayerChatBoard> board = QX_LayerChatBoard::create("乙", 5);
    list->addChild(board.get());
    board->onGagClick(nullptr, 0);
    board->onGagConfirmed(nullptr);
    // Unlike a report, blocking waits for no reply and closes the board at once.
    EXPECT_EQ(board->parent(), nullptr);
    const size_t lines = chat()->getTalkWorldArray().size();
    ASSERT_TRUE(push(pushedLine(5, "乙", "还在", 10)));
    ASSERT_TRUE(push(pushedLine(6, "丙", "你好", 10)));
    // Role 5 is dropped and role 6 kept. No block at all would give lines + 2, and a block of
    // everyone would give lines.
    EXPECT_EQ(chat()->getTalkWorldArray().size(), lines + 1);
}

TEST_F(ChatWindowsTest, TheTeamReplyOpensTheComparisonOnlyWithAPet) {
    connect();
    QX_LayerChatList* list = openList();
    ASSERT_NE(list, nullptr);
    // Returns a writer for the reply body. The flag is captured by value, since the outer call has
    // ended by the time the writer runs.
    auto team = [](bool withPet) {
        return [withPet](QX_MsgBuffer& b) {
            b.writeU32(5);
            writeStr(b, "乙");
            b.writeU16(1);
            b.WriteUINT64(0);
            // This count announces whether the pet's 38 bytes follow. The two must agree, or the
            // fields behind them would be read from the wrong place.
            b.writeU16(withPet ? 1 : 0);
            if (withPet) {
                b.WriteUINT64(77);
                b.writeU16(1001);
                b.writeU16(3);
                b.writeU16(10);
                b.writeU32(100);
                b.writeU32(200);
                b.WriteUINT64(300);
                b.WriteUINT64(0);
            }
            b.writeU16(0);
            b.writeU16(0);
            b.writeU16(7);
            b.writeU16(8);
            b.writeU16(0);
        };
    };
    auto comparisons = [&] {
        int n = 0;
        for (kite::Node* c : list->children())
            if (dynamic_cast<QX_LayerEqCompare*>(c)) ++n;
        return n;
    };
    list->sendpet_view_other_dtl(5, 0);
    EXPECT_TRUE(list->isWaitingForTeam());
    ASSERT_TRUE(replyWith(10443, team(false)));
    // A reply without a pet ends the wait too, so the window does not stay stuck on a team that
    // has nothing to show.
    EXPECT_FALSE(list->isWaitingForTeam());
    EXPECT_EQ(comparisons(), 0) << "no pet: nothing opens";

    // The first reply used up the request, so a second one is needed before another reply is
    // accepted.
    list->sendpet_view_other_dtl(5, 0);
    ASSERT_TRUE(replyWith(10443, team(true)));
    EXPECT_FALSE(list->isWaitingForTeam());
    EXPECT_EQ(comparisons(), 1);
    // A later 10443 is no longer the window's.
    ASSERT_TRUE(replyWith(10443, team(true)));
    // The wait ended with the previous reply, so the same body now leaves the window as it was.
    EXPECT_EQ(comparisons(), 1);
}

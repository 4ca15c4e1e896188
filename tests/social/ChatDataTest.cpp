// The chat manager against the loopback game server: pushes, lists, codes,
// the cache file around the offline reply, the gag list and the cool-down.
#include <string>
#include <vector>

#include "QX_ChatDataMgr.h"
#include "QX_SaveMsgFile.h"
#include "SocialFixture.h"
#include "kite/base/Log.h"

namespace {

// One chat line as the server sends it. The cases below fill it by position, so the order of the
// fields matters: {1, "乙", "a", 1, 66} is channel 1, sender, text, time 1 and role 66.
struct Line {
    unsigned char channel = 1;
    const char* name = "乙";
    const char* text = "你好";
    unsigned long long time = 100;
    unsigned int role = 5;
};

// The length is counted in bytes, not characters, and the text ends at its first zero byte.
void writeStr(QX_MsgBuffer& b, const char* s) { b.Write(s, static_cast<unsigned int>(std::string(s).size())); }

// The fields carry no names on the wire, so their order and widths have to match what the manager
// reads: eight bytes for the time, four for the role. One field too many or too few would shift
// all that follow.
void writeLine(QX_MsgBuffer& b, const Line& l) {
    b.writeU8(l.channel);
    writeStr(b, l.name);
    writeStr(b, l.text);
    b.writeU8(2);  // title
    b.WriteUINT64(l.time);
    b.writeU32(l.role);
    b.writeU8(1);  // family title
    writeStr(b, "广州");
    b.writeU8(1);
    b.writeU32(0);
}

// Makes a line without the server, for direct inserts and for the cache file. Its own channel is 2
// even where a test inserts it into list 1: the first argument of insertMessage picks the list.
// adopt() takes over the reference from new without adding one.
kite::RefPtr<QX_ChatData> chatLine(unsigned long long time, const std::string& text) {
    kite::RefPtr<QX_ChatData> l = kite::RefPtr<QX_ChatData>::adopt(new QX_ChatData());
    l->setTime(time);
    l->m_strMessage = text;
    l->setChannelType(2);
    return l;
}

}  // namespace

class ChatDataTest : public SocialTest {
protected:
    // The instance is asked for on each call and never stored, because several tests destroy the
    // manager midway; the next call then makes a new one.
    QX_ChatDataMgr* chat() const { return QX_ChatDataMgr::getInstance(); }
    // Only for channels that have a list: for an unknown one, such as 9, getChatListByType gives
    // null.
    size_t count(unsigned char channel) const { return chat()->getChatListByType(channel)->size(); }
    // Writes `n` private lines (times 1..n) to the player's cache file.
    void cacheLines(int n) {
        kite::RefPtr<QX_SaveMsgFile<QX_ChatData>> file(QX_SaveMsgFile<QX_ChatData>::create(kOwnId, 0));
        // create() brings in the records already in the file, which linesInFile() relies on. They
        // are cleared so that the file ends up with exactly n lines.
        file->getRecords().clear();
        // Line i gets the time i * 10, so fifty lines run from 10 to 500.
        for (int i = 1; i <= n; ++i) file->getRecords().push_back(chatLine(i * 10, "缓存" + std::to_string(i)));
        ASSERT_EQ(file->saveFile(kOwnId, 0), 1);
    }
    size_t linesInFile() const {
        // Opens the file anew, so the count is of what was saved and not of what the manager holds
        // in memory.
        return kite::RefPtr<QX_SaveMsgFile<QX_ChatData>>(QX_SaveMsgFile<QX_ChatData>::create(kOwnId, 0))
            ->getRecords()
            .size();
    }
};

TEST_F(ChatDataTest, AFullListDropsItsOldestLine) {
    // The lines are numbered 0 to 50, one more than the list holds. "0" is dropped, which leaves
    // "1" at the front and "50" at the back.
    for (int i = 0; i < 51; ++i) chat()->insertMessage(1, chatLine(i, std::to_string(i)).get());
    ASSERT_EQ(count(1), 50u);
    EXPECT_EQ(chat()->getTalkWorldArray().front()->m_strMessage, "1");
    EXPECT_EQ(chat()->getTalkWorldArray().back()->m_strMessage, "50");
    chat()->insertMessage(9, chatLine(1, "x").get());  // no such channel
    EXPECT_EQ(chat()->getChatListByType(9), nullptr);
}

TEST_F(ChatDataTest, PushesLandByChannelSenderAndText) {
    connect();
    chat()->throwIntoBlackOder(66);
    chat()->throwIntoBlackOder(66);
    // List and flag are checked apart because they can differ: a blocked or dirty world line stays
    // out of the list but still raises the world flag, and a channel 3 line joins the world list
    // without raising it. A line under the player's own name does neither.
    struct Case {
        const char* what;
        Line line;
        bool unreadableName;
        size_t world, priv;
        bool worldFlag, privFlag;
    } cases[] = {
        {"own name, world", {1, kOwnName, "a", 1, 9}, false, 0, 0, false, false},
        {"own name, private", {2, kOwnName, "a", 1, 9}, false, 0, 0, false, false},
        {"blocked, world", {1, "乙", "a", 1, 66}, false, 0, 0, true, false},
        {"blocked, private", {2, "乙", "b", 2, 66}, false, 0, 1, false, true},
        {"dirty, world", {1, "乙", "有坏词呢", 3, 5}, false, 0, 0, true, false},
        {"third channel", {3, "丙", "c", 4, 5}, false, 1, 0, false, false},
        {"unreadable name", {1, "", "d", 5, 5}, true, 1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new manager brings the lists and flags back to empty for each case. The block list
        // goes with the old one, so role 66 has to be blocked again.
        QX_ChatDataMgr::destroyInstance();
        chat()->throwIntoBlackOder(66);
        ASSERT_TRUE(replyWith(12603, [&](QX_MsgBuffer& b) { writeLine(b, c.line); }));
        EXPECT_EQ(count(1), c.world);
        // The cases after the blocked private one expect 0 here although the cache file now holds
        // its line: these world and third channel pushes do not load the file.
        EXPECT_EQ(count(2), c.priv);
        EXPECT_EQ(chat()->m_bNewWorldMessage, c.worldFlag);
        EXPECT_EQ(chat()->m_bNewPersonMessage, c.privFlag);
    }
    // The kept private line: saved, addressed to the player, from the blocked role, after the line the
    // file kept of the blocked case above.
    QX_ChatDataMgr::destroyInstance();
    chat()->throwIntoBlackOder(66);
    ASSERT_TRUE(replyWith(12603, [&](QX_MsgBuffer& b) { writeLine(b, Line{2, "乙", "悄悄话", 7, 66}); }));
    ASSERT_EQ(count(2), 2u);
    EXPECT_EQ(chat()->getChatListByType(2)->front()->m_strMessage, "b");
    const QX_ChatData* l = chat()->getChatListByType(2)->back().get();
    EXPECT_EQ(l->getRoleID(), 66u);
    EXPECT_EQ(l->getRoleTarget(), kOwnName);
    EXPECT_EQ(l->getLocation(), "广州");
    EXPECT_EQ(l->getTime(), 7u);
    EXPECT_EQ(linesInFile(), 2u);
}

TEST_F(ChatDataTest, ARecentListNamesMissingTextsAndAddressesPrivateLines) {
    chat();
    connect();
    ASSERT_TRUE(replyWith(12609, [](QX_MsgBuffer& b) {
        b.writeU8(2);
        b.writeU16(2);
        // Both lines claim channel 9, but the list's header says 2 and the header wins, as the
        // channel check below shows.
        writeLine(b, Line{9, "", "", 1, 3});
        writeLine(b, Line{9, "丁", "嗨", 2, 4});
    }));
    ASSERT_EQ(count(2), 2u);
    const QX_ChatData* first = chat()->getChatListByType(2)->at(0).get();
    EXPECT_EQ(first->m_strRoleName, "unknow role");
    EXPECT_EQ(first->m_strMessage, "unknow message");
    EXPECT_EQ(first->getChannelType(), 2u);
    EXPECT_EQ(first->getTargetUID(), static_cast<unsigned int>(kOwnId));
    EXPECT_EQ(chat()->getChatListByType(2)->at(1)->m_strMessage, "嗨");
    // A list that claims more lines than it holds keeps the cut one and stops.
    ASSERT_TRUE(replyWith(12609, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        // The count promises 60000 lines, but the body ends after the first sender's name. The
        // text that is cut off gets the same placeholder as an empty one.
        b.writeU16(60000);
        b.writeU8(1);
        writeStr(b, "戊");
    }));
    ASSERT_EQ(count(1), 1u);
    EXPECT_EQ(chat()->getTalkWorldArray()[0]->m_strRoleName, "戊");
    EXPECT_EQ(chat()->getTalkWorldArray()[0]->m_strMessage, "unknow message");
    // Sixty lines: the last fifty stay, in order, after the one already there is gone.
    ASSERT_TRUE(replyWith(12609, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(60);
        // With the line already there this makes 61, so eleven go: that one and the times 0 to 9.
        // Entry i of the list therefore has the time i + 10.
        for (int i = 0; i < 60; ++i) writeLine(b, Line{1, "己", "x", static_cast<unsigned long long>(i), 5});
    }));
    ASSERT_EQ(count(1), 50u);
    for (size_t i = 0; i < 50; ++i) EXPECT_EQ(chat()->getTalkWorldArray()[i]->getTime(), i + 10);
}

TEST_F(ChatDataTest, TheWorldSendReplyShowsItsCode) {
    connect();
    ASSERT_TRUE(setClock(5000));
    // Code 1 stores the clock's 5000 as the last send time, with or without a byte after it. The
    // other bodies, the empty one included, leave it at 0.
    struct Case {
        Bytes body;
        const char* toast;
        unsigned int lastSend;
    } cases[] = {
        {{1, 7}, "-", 5000}, {{1}, "-", 5000}, {{2}, "宝石不足", 0}, {{3}, "说话太快了", 0},
        {{4}, "内容太长了", 0}, {{5}, "等级60级以上或GM5及以上用户解锁", 0}, {{6}, "被GM禁言了", 0},
        {{9}, "-", 0}, {{}, "-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.body));
        QX_ChatDataMgr::destroyInstance();
        // The bare call makes the new manager that takes the reply. It starts with a last send
        // time of 0, so the 5000 of one case cannot leak into the next.
        chat();
        clearBoxes();
        // Puts up the indicator that the reply has to take down; without it the check for a
        // missing popup would prove nothing.
        QX_Message::sharedQX_Message()->showMessage("", 15.0f);
        kite::LogCapture log;
        ASSERT_TRUE(reply(12602, c.body));
        EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the waiting indicator goes";
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(chat()->getLastSendTime(), c.lastSend);
        if (c.body == Bytes{9}) {
            EXPECT_TRUE(log.has("talk error code 9"));
        }
    }
}

TEST_F(ChatDataTest, TheOfflineReplyMergesTheCacheKeepsFiftyAndSorts) {
    chat();
    connect();
    cacheLines(50);
    ASSERT_TRUE(replyWith(12613, [](QX_MsgBuffer& b) {
        b.writeU16(10);
        // The times are 5, 105 and so on up to 905, so none equals a cached time, which is a
        // multiple of ten. Fifty cached and ten offline lines make sixty, ten over the limit.
        for (int i = 0; i < 10; ++i) writeLine(b, Line{2, "乙", "离线", static_cast<unsigned long long>(5 + i * 100), 5});
    }));
    ASSERT_EQ(count(2), 50u);
    EXPECT_TRUE(chat()->m_bNewPersonMessage);
    const auto& list = *chat()->getChatListByType(2);
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1]->getTime(), list[i]->getTime());
    // The first ten lines of the file went before the sort: the oldest left is the file's 11th (time 110).
    size_t cached = 0;
    // rfind with position 0 can match only at the start, so this is a prefix test that counts the
    // lines from the file.
    for (const auto& l : list) cached += l->m_strMessage.rfind("缓存", 0) == 0 ? 1 : 0;
    EXPECT_EQ(cached, 40u);
    // A cut made after the sort would have taken the line of time 5 first. It is still here
    // because the cut goes by position, with the file's lines in front.
    EXPECT_EQ(list.front()->getTime(), 5u);

    // No offline lines: the flag stays false, the cached lines are still loaded.
    QX_ChatDataMgr::destroyInstance();
    cacheLines(3);
    chat();
    // The body is just the two-byte count, zero.
    ASSERT_TRUE(reply(12613, {0, 0}));
    EXPECT_FALSE(chat()->m_bNewPersonMessage);
    EXPECT_EQ(count(2), 3u);
}

TEST_F(ChatDataTest, ASaveBeforeTheOfflineReplyKeepsTheCachedLines) {
    chat();
    connect();
    cacheLines(3);
    // The push comes before the offline reply, so the file has to be loaded before it is saved:
    // three cached lines and the new one make four. A save without that load would leave only the
    // new line.
    ASSERT_TRUE(replyWith(12603, [](QX_MsgBuffer& b) { writeLine(b, Line{2, "乙", "新的", 1000, 5}); }));
    EXPECT_EQ(count(2), 4u);
    EXPECT_EQ(linesInFile(), 4u) << "the file keeps its lines and gains the new one";
    ASSERT_TRUE(replyWith(12613, [](QX_MsgBuffer& b) {
        b.writeU16(1);
        writeLine(b, Line{2, "乙", "离线", 500, 5});
    }));
    // The file is merged once per manager: four lines and the server's one make five. Merging the
    // four saved lines again would give nine.
    EXPECT_EQ(count(2), 5u) << "only the server's line is added";
    // The offline line came last but has the time 500, so the sort puts it before the pushed line
    // of time 1000.
    EXPECT_EQ(chat()->getChatListByType(2)->back()->m_strMessage, "新的");

    // The settings' clear empties the list and the file.
    chat()->clearChatCache();
    EXPECT_EQ(count(2), 0u);
    EXPECT_EQ(linesInFile(), 0u);
    EXPECT_EQ(chat()->getClearCount(), 1);
}

TEST_F(ChatDataTest, GagListsAppendPerReplyAndTheGagRequestsEditThem) {
    chat();
    connect();
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(replyWith(12607, [](QX_MsgBuffer& b) {
            b.writeU16(3);
            writeStr(b, "甲");
            b.writeU16(0);  // an empty name
            writeStr(b, "乙");
        }));
    // The second reply is appended to the first: repeated names stay, and an empty name keeps its
    // place.
    EXPECT_EQ(chat()->getGagArray(), (std::vector<std::string>{"甲", "", "乙", "甲", "", "乙"}));
    EXPECT_TRUE(chat()->isCheckIsInGAG("乙"));
    // Taken before the requests, so that requestsFrom(from) leaves out the frames sent earlier.
    const size_t from = server.frameCount();
    ASSERT_TRUE(QX_ChatDataMgr::sendgag_one("丙"));
    ASSERT_TRUE(QX_ChatDataMgr::sendgag_one("甲"));
    ASSERT_TRUE(QX_ChatDataMgr::sendungag_one("甲"));
    // "丙" is new and goes to the end. "甲" is already listed, so gagging it again adds nothing, and
    // the ungag removes only its first entry. All three requests still go out.
    EXPECT_EQ(chat()->getGagArray(), (std::vector<std::string>{"", "乙", "甲", "", "乙", "丙"}));
    std::vector<Bytes> sent = requestsFrom(from);
    // The frames reach the server with a delay, so the list is fetched again until all three are
    // there.
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 3; }));
    EXPECT_EQ(sent[0], LoopbackGameServer::message(12604, [](QX_MsgBuffer& b) { writeStr(b, "丙"); }));
    EXPECT_EQ(sent[2], LoopbackGameServer::message(12605, [](QX_MsgBuffer& b) { writeStr(b, "甲"); }));
}

TEST_F(ChatDataTest, TheLoadingRequestsGoOutInOrderByteForByte) {
    connect();
    const size_t from = server.frameCount();
    QX_ChatDataMgr::onLoadingScene();
    std::vector<Bytes> sent;
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 4; }));
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x05, 0x00, 0x31, 0x3E}));
    EXPECT_EQ(sent[1], (Bytes{0x00, 0x06, 0x00, 0x31, 0x40, 0x01}));
    EXPECT_EQ(sent[2], (Bytes{0x00, 0x06, 0x00, 0x31, 0x40, 0x03}));
    EXPECT_EQ(sent[3], (Bytes{0x00, 0x05, 0x00, 0x31, 0x44}));
    // The four bytes of the role differ, so the frame below shows their order, highest first. Its
    // leading length counts the whole frame: 5 bytes of head, 4 of role, 2 of text length and 2 of
    // text make 13.
    ASSERT_TRUE(QX_ChatDataMgr::sendtalk_person(0x01020304, "hi"));
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 5; }));
    EXPECT_EQ(sent[4], (Bytes{0x00, 0x0D, 0x00, 0x31, 0x42, 1, 2, 3, 4, 0, 2, 'h', 'i'}));
    EXPECT_NE(scene()->childByTag(QX_Message::kPopupTag), nullptr) << "the waiting indicator";
}

TEST_F(ChatDataTest, TheCoolDownComesFromTheTalkIntervalTable) {
    dirs_->writeResource(QX_ChatDataMgr::kTalkInterval, readFile(std::string(QX_TEST_FIXTURES "/config/") +
                                                                 QX_ChatDataMgr::kTalkInterval));
    connect();
    // Drops a manager that may have been made before the table was in place; the next chat() makes
    // one that can read it.
    QX_ChatDataMgr::destroyInstance();
    ASSERT_EQ(chat()->getLimitSeconds(), 30);
    ASSERT_TRUE(setClock(1000));
    ASSERT_TRUE(reply(12602, {1}));
    ASSERT_EQ(chat()->getLastSendTime(), 1000u);
    // The last send was at 1000 and the limit is 30, so the wait ends exactly at 1030, with that
    // second included. The time left is not held at zero: at 1031 it is -1.
    struct Case {
        unsigned int at;
        bool finished;
        long long left;
    } cases[] = {{1029, false, 1}, {1030, true, 0}, {1031, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        ASSERT_TRUE(setClock(c.at));
        EXPECT_EQ(chat()->talkCDFinished(), c.finished);
        EXPECT_EQ(chat()->getLeftCDTime(), c.left);
    }
}

TEST_F(ChatDataTest, WithoutTheTableThereIsNoCoolDown) {
    // This test writes no table, so the limit stays 0 and the player may talk at once.
    EXPECT_EQ(chat()->getLimitSeconds(), 0);
    EXPECT_TRUE(chat()->talkCDFinished());
    EXPECT_TRUE(chat()->getTellServer());
}

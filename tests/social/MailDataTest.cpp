// The mail manager against the loopback game server: the tables' order and
// replacement, the list replies and their gates, the removals of the pending
// mail, the display texts and the stored replays.
#include <string>
#include <vector>

#include "QX_DescriptionCommonTable.h"
#include "QX_FunctionMgr.h"
#include "QX_MailData.h"
#include "QX_RuleFightInterface.h"
#include "QX_SceneGame.h"
#include "SocialFixture.h"
#include "kite/base/Log.h"
#include "kite/scene/Director.h"
#include "recvfight.h"

namespace {

// The length is passed in bytes, not characters, so multi-byte names and texts are written whole.
void writeStr(QX_MsgBuffer& b, const std::string& s) { b.Write(s.data(), static_cast<unsigned int>(s.size())); }

// The defaults describe a text-only mail. Items and pets reach the wire only when attachFlag is
// not 0, and they are vectors of pairs so that a test can send the same id twice.
struct Mail {
    unsigned long long uid = 1;
    unsigned char kind = 1;
    std::string name;
    std::string text = "内容";
    unsigned short templ = 0;
    unsigned short attachFlag = 0;
    std::vector<std::pair<unsigned short, unsigned int>> items, pets;
};

// Writes one mail in the order the 11402 reply carries it. The fields have no separators, so a
// changed order or width shifts everything after it, including the unread counts behind the last
// mail.
void writeMail(QX_MsgBuffer& b, const Mail& m) {
    b.WriteUINT64(m.uid);
    b.writeU8(m.kind);
    b.writeU32(7);
    writeStr(b, m.name);
    writeStr(b, m.text);
    b.writeU32(1000);
    b.writeU16(m.templ);
    b.writeU16(0);  // no parameters
    b.writeU16(m.attachFlag);
    // Without attachments not even the two zero counts are written; the next mail or the unread
    // list follows directly.
    if (m.attachFlag == 0) return;
    b.writeU16(static_cast<unsigned short>(m.items.size()));
    for (const auto& i : m.items) {
        b.writeU16(i.first);
        b.writeU32(i.second);
    }
    b.writeU16(static_cast<unsigned short>(m.pets.size()));
    for (const auto& p : m.pets) {
        b.writeU16(p.first);
        b.writeU32(p.second);
    }
}

// Writes one report as the 11502 and 11511 replies carry it. The defaults 3 and 40000 differ so
// that a displayed text shows which of the two values was used.
void writeReport(QX_MsgBuffer& b, unsigned long long uid, unsigned char flags, const std::string& name,
                 unsigned short a = 3, unsigned int v = 40000) {
    b.WriteUINT64(uid);
    b.writeU8(flags);
    writeStr(b, name);
    b.writeU32(99);
    b.writeU32(2000);
    b.writeU16(a);
    b.writeU32(v);
}

// Returns the stored battle without its first three bytes, because the replay replies write their
// own byte and 16-bit flag in that place. A seed that cannot be opened gives an empty vector, and
// one of three bytes or fewer is returned uncut.
std::vector<unsigned char> fightRecordBytes() {
    std::vector<unsigned char> bytes;
    std::ifstream in(QX_SOURCE_ROOT "/fuzz/seeds/replies/battle_record", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.size() > 3) bytes.erase(bytes.begin(), bytes.begin() + 3);  // the seed's id and flags
    return bytes;
}

}  // namespace

class MailDataTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        dirs_->writeResource("config/description/config.xml",
                             "<config><file path=\"BGM.xml\"/><file path=\"email_description.xml\"/>"
                             "<file path=\"send_mail_result.xml\"/></config>\n");
        dirs_->writeResource("config/description/email_description.xml",
                             "<e><e id=\"9\" des=\"奖励\"/></e>\n");
        dirs_->writeResource("config/description/send_mail_result.xml", "<e><e id=\"1\" 汉语=\"发送成功\"/></e>\n");
        // Dropped after the files are written, so that the next lookup builds the table from them
        // and not from an instance left by earlier code.
        QX_DescriptionCommonTable::destroyInstance();
    }
    QX_MailData* mail() const { return QX_MailData::getInstance(); }
    // Keeps the order of getMails, so one comparison checks both which mails a table holds and how
    // they are sorted.
    std::vector<unsigned long long> uids(int table) const {
        std::vector<unsigned long long> out;
        for (const auto& c : mail()->getMails(table)) out.push_back(c->uid);
        return out;
    }
    // Sends one 11402 batch: table, reset mode, counted mails, then counted unread numbers. The
    // unread numbers start at table 1 whatever table the mails go to, so {3, 4} sets the system
    // table to 3 and the player table to 4.
    bool mails(unsigned char table, unsigned char reset, const std::vector<Mail>& list,
               const std::vector<unsigned char>& unread = {}) {
        return replyWith(11402, [&](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.writeU8(table);
            b.writeU8(reset);
            b.writeU16(static_cast<unsigned short>(list.size()));
            for (const Mail& m : list) writeMail(b, m);
            b.writeU16(static_cast<unsigned short>(unread.size()));
            for (unsigned char u : unread) b.writeU8(u);
        });
    }
    // Sends one 11502 list with the byte after the table fixed at 1. The closing 16-bit 0 is the
    // unread count, so a call also clears that table's unread number.
    bool reports(unsigned char table, const std::vector<std::pair<unsigned long long, unsigned char>>& list) {
        return replyWith(11502, [&](QX_MsgBuffer& b) {
            b.writeU8(table);
            b.writeU8(1);
            b.writeU16(static_cast<unsigned short>(list.size()));
            for (const auto& r : list) writeReport(b, r.first, r.second, "对手");
            b.writeU16(0);
        });
    }
    // Static, so that the lambdas below that capture nothing can call it too.
    static Mail m(unsigned long long uid, const std::string& text = "内容") {
        Mail out;
        out.uid = uid;
        out.text = text;
        return out;
    }
};

TEST_F(MailDataTest, BatchesKeepOneRecordPerUidSortedUnsignedLargestFirst) {
    // The result is dropped: the call has the manager in place before the connection opens.
    mail();
    connect();
    // The top bit is set. Compared as signed numbers this uid would be negative and come last; the
    // expected order puts it before 9 and 5.
    const unsigned long long top = 0x8000000000000001ULL;
    ASSERT_TRUE(mails(1, 0, {m(5), m(top), m(9)}, {3, 4}));
    EXPECT_EQ(uids(1), (std::vector<unsigned long long>{top, 9, 5}));
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTableSystem), 3);
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTablePlayer), 4);
    {
        kite::LogCapture log;
        // 9 again in a later batch and twice in one batch: the last one read stays.
        ASSERT_TRUE(mails(1, 2, {m(9, "新"), m(7), m(7, "后")}));
        EXPECT_TRUE(log.has("同UID的邮件已经存在了!!!"));
    }
    // The repeated 9 and 7 each appear once, and the reset value 2 kept the mails of the first
    // batch.
    EXPECT_EQ(uids(1), (std::vector<unsigned long long>{top, 9, 7, 5}));
    EXPECT_EQ(mail()->queryMail(9)->text, "新");
    EXPECT_EQ(mail()->queryMail(7)->text, "后");
    // Reset 1 empties first; 0 and 2 add.
    ASSERT_TRUE(mails(1, 1, {m(3)}));
    EXPECT_EQ(uids(1), (std::vector<unsigned long long>{3}));
    ASSERT_TRUE(mails(1, 0, {m(4)}));
    EXPECT_EQ(uids(1), (std::vector<unsigned long long>{4, 3}));
}

TEST_F(MailDataTest, UnreadCountsReadFiveAtMost) {
    mail();
    connect();
    // The bytes 0, 7 announce seven counts, but only five are stored. The total of 15 is
    // 1+2+3+4+5, so 6 and 7 went nowhere.
    ASSERT_TRUE(reply(11421, {0, 7, 1, 2, 3, 4, 5, 6, 7}));
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(mail()->queryMailUnRead(static_cast<kmMailsTable>(t)), t);
    EXPECT_EQ(mail()->queryMailTotalUnRead(), 15);
    // A shorter list changes only the tables it reaches: the first two become 9 and 8, and the
    // third keeps its 3.
    ASSERT_TRUE(reply(11421, {0, 2, 9, 8}));
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTableSystem), 9);
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTablePlayer), 8);
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTableOther), 3);
}

TEST_F(MailDataTest, AttachmentsCutMailsAndBadTables) {
    mail();
    connect();
    Mail gift = m(20);
    gift.kind = 2;
    gift.attachFlag = 2;
    // Item 5 comes twice: 0x20 + 0xFFFFFFF0 is 0x100000010, which would wrap to 0x10 in 32 bits.
    // The expected amount is capped at 0xFFFFFFFF instead.
    gift.items = {{5, 0x20}, {5, 0xFFFFFFF0u}, {3, 1}};
    gift.pets = {{8, 2}};
    ASSERT_TRUE(mails(1, 0, {gift}));
    const sMailCell* cell = mail()->queryMail(20);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->attachment.items, (std::map<unsigned short, unsigned int>{{3, 1}, {5, 0xFFFFFFFFu}}));
    EXPECT_EQ(cell->attachment.pets, (std::map<unsigned short, unsigned int>{{8, 2}}));

    // A mail cut short ends its batch and is not kept; the records before it are.
    ASSERT_TRUE(replyWith(11402, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(2);
        b.writeU8(0);
        // The count promises 60000 mails, but the data holds one whole mail and the first nine
        // bytes of a second, its uid and kind. Reading has to stop at the end of the data, not at
        // the count.
        b.writeU16(60000);
        writeMail(b, m(30));
        b.WriteUINT64(31);
        b.writeU8(1);
    }));
    EXPECT_EQ(uids(2), (std::vector<unsigned long long>{30}));

    // Table 9: logged, nothing touched.
    {
        kite::LogCapture log;
        ASSERT_TRUE(replyWith(11402, [](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.writeU8(9);
            // Reset 1 would empty a valid table; the check on table 1 below shows that mail 20
            // survived it.
            b.writeU8(1);
            b.writeU16(1);
            writeMail(b, m(40));
            b.writeU16(1);
            b.writeU8(5);
        }));
        // The other two replies get a bad table as well: 9 for the count in 11531 and 0 for the
        // list in 11511.
        ASSERT_TRUE(reply(11531, {9, 0, 5}));
        ASSERT_TRUE(reply(11511, {0, 0, 0}));
        EXPECT_TRUE(log.has("table error！！！"));
        EXPECT_FALSE(QX_MailData::sendhist_more(0));
    }
    EXPECT_EQ(uids(1), (std::vector<unsigned long long>{20}));
    EXPECT_EQ(mail()->queryMail(40), nullptr);
    // The unread number 5 sent with the bad table was not taken over either.
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTableSystem), 0);
}

TEST_F(MailDataTest, RequestsAndTheirGatesByteForByte) {
    mail();
    connect();
    size_t from = server.frameCount();
    EXPECT_TRUE(QX_MailData::sendmail_info(1));
    // Unread 0 and fetched: nothing.
    EXPECT_FALSE(QX_MailData::sendmail_info(1));
    std::vector<Bytes> sent;
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 1; }));
    // The first two bytes are the frame length including themselves: 0x0E is 14. 0x2C89 is request
    // 11401, then come table 1 and an eight-byte uid, which is 0 because the table holds nothing
    // yet.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0E, 0x00, 0x2C, 0x89, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The unread count of 1 is what opens the gate again; the mails alone would leave the table
    // fetched with nothing unread.
    ASSERT_TRUE(mails(1, 0, {m(0x0102), m(0x0105)}, {1}));
    from = server.frameCount();
    // Unread mail: asked again, with the largest uid held.
    EXPECT_TRUE(QX_MailData::sendmail_info(1));
    EXPECT_TRUE(QX_MailData::sendmail_delete(77));  // no table holds it: table 2
    EXPECT_TRUE(QX_MailData::sendmail_draw_reward(0x0105));
    EXPECT_TRUE(QX_MailData::sendhist_get_list(4));
    // Refused like the second sendmail_info: the list was just asked for and table 4 has nothing
    // unread.
    EXPECT_FALSE(QX_MailData::sendhist_get_list(4));
    EXPECT_FALSE(QX_MailData::sendhist_more(4));  // empty table
    sNewMail newMail;
    newMail.first = "AB";
    newMail.number = 3;
    newMail.second = "C";
    EXPECT_TRUE(QX_MailData::sendmail_new(newMail));
    // Seven calls were made since the mark and two of them returned false, so exactly five frames
    // are due.
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 5; }));
    // Uid 0x0105 is the larger of the two held.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0E, 0x00, 0x2C, 0x89, 0x01, 0, 0, 0, 0, 0, 0, 0x01, 0x05}));
    // Here the table follows the uid, the other way round from the list request; 77 was found
    // nowhere, so it goes out with table 2.
    EXPECT_EQ(sent[1], (Bytes{0x00, 0x0E, 0x00, 0x2C, 0x90, 0, 0, 0, 0, 0, 0, 0, 77, 2}));
    EXPECT_EQ(sent[2], (Bytes{0x00, 0x0D, 0x00, 0x2C, 0x8E, 0, 0, 0, 0, 0, 0, 0x01, 0x05}));
    EXPECT_EQ(sent[3], (Bytes{0x00, 0x06, 0x00, 0x2C, 0xED, 4}));
    // After the number come the two strings with 16-bit lengths, second before first: "C" ahead of
    // "AB".
    EXPECT_EQ(sent[4], (Bytes{0x00, 0x10, 0x00, 0x2C, 0x92, 0, 0, 0, 3, 0, 1, 'C', 0, 2, 'A', 'B'}));

    // Claim result 3: silent, the mail removed.
    clearBoxes();
    // The reply holds a result and no uid. The mail to remove is the one remembered from the claim
    // request for 0x0105, which the later requests did not replace.
    ASSERT_TRUE(reply(11407, {3}));
    // The helper returns "-" when no toast was shown, which is why the boxes were cleared first.
    EXPECT_EQ(toastText(), "-");
    EXPECT_EQ(mail()->queryMail(0x0105), nullptr);
    ASSERT_TRUE(reply(11407, {2}));
    EXPECT_EQ(toastText(), "领取失败-该邮件不存在、或者已被领过了");
    // Makes 0x0102 the pending mail, so the bare result 1 in the next reply knows what to remove.
    ASSERT_TRUE(QX_MailData::sendmail_delete(0x0102));
    ASSERT_TRUE(reply(11409, {1}));
    EXPECT_EQ(toastText(), "删除成功");
    EXPECT_TRUE(mail()->getMails(1).empty());
    ASSERT_TRUE(reply(11411, {1}));
    // This text comes from send_mail_result.xml, entry 1, written by SetUp.
    EXPECT_EQ(toastText(), "发送成功");
}

TEST_F(MailDataTest, ReportListsAndCounts) {
    mail();
    connect();
    ASSERT_TRUE(reply(11531, {4, 0, 6}));
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTableArena), 6);
    ASSERT_TRUE(reports(4, {{10, 0x50}, {12, 0x20}}));
    EXPECT_EQ(uids(4), (std::vector<unsigned long long>{12, 10}));
    // The kind is derived from the flags: 0x50 gives 7 and 0x20 gives 8. The flags also give the
    // template id, as 0x20 does for mail 12.
    EXPECT_EQ(mail()->queryMail(10)->kind, 7);
    EXPECT_EQ(mail()->queryMail(12)->kind, 8);
    EXPECT_EQ(mail()->queryMail(12)->templateId, 0x20);
    // The 6 from the 11531 reply is gone because the list reply ended with an unread count of 0.
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTableArena), 0);
    const size_t from = server.frameCount();
    EXPECT_TRUE(QX_MailData::sendhist_more(4));
    std::vector<Bytes> sent;
    ASSERT_TRUE(qxtest::waitFor([&] { return (sent = requestsFrom(from)).size() == 1; }));
    // Paging goes downwards: the request names the smallest uid held, 10 and not 12, followed by
    // the table.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0E, 0x00, 0x2C, 0xF6, 0, 0, 0, 0, 0, 0, 0, 10, 4}));
    // This reply has no reset byte; its reports are added to those held, and its closing count
    // replaces the unread number.
    ASSERT_TRUE(replyWith(11511, [](QX_MsgBuffer& b) {
        b.writeU8(4);
        b.writeU16(1);
        writeReport(b, 8, 0x10, "老对手");
        b.writeU16(2);
    }));
    EXPECT_EQ(uids(4), (std::vector<unsigned long long>{12, 10, 8}));
    EXPECT_EQ(mail()->queryMailUnRead(kmMailsTableArena), 2);
}

TEST_F(MailDataTest, DisplayTexts) {
    mail();
    connect();
    Mail plain = m(1, "只是文字");
    Mail noName = m(2, "你好");
    noName.kind = 5;
    Mail gift = m(3, "礼物");
    gift.attachFlag = 1;
    gift.items = {{9001, 2}};
    gift.pets = {{65000, 1}};
    ASSERT_TRUE(mails(2, 0, {plain, noName, gift}));
    EXPECT_EQ(mail()->queryMailRbfContent(1), "只是文字");
    // Kind 5 wraps the text in colour tags and puts the name line first, even when the name is
    // empty. Mail 1 with kind 1 is shown bare.
    EXPECT_EQ(mail()->queryMailRbfContent(2), "[color=ff0000][/color][br][color=ffffff]你好[/color]");
    // An unknown item and pet template: empty names, counts in id order, items first.
    EXPECT_EQ(mail()->queryMailRbfContent(3), "礼物:2;:1;");
    EXPECT_EQ(mail()->queryMailRbfContent(99), "");

    // Reports: 0x50 both numbers, 0x10 value B, 0x30 value A; a template that
    // does not match its values is shown as written (no read past them).
    dirs_->writeResource("config/description/email_description.xml",
                         "<e><e id=\"80\" des=\"%s|%d|%d\"/><e id=\"16\" des=\"%s|%d\"/><e id=\"48\" des=\"%s|%d\"/>"
                         "<e id=\"32\" des=\"%s%s%n%99999d\"/></e>\n");
    // Needed again here: the table was already used for the texts above and would not pick up the
    // rewritten file.
    QX_DescriptionCommonTable::destroyInstance();
    // All four reports carry the same values, 3 and 40000, so their texts differ only through the
    // flags. The template ids are the flags in decimal: 0x50 is 80, 0x10 is 16, 0x30 is 48 and
    // 0x20 is 32.
    ASSERT_TRUE(replyWith(11502, [](QX_MsgBuffer& b) {
        b.writeU8(4);
        b.writeU8(1);
        b.writeU16(4);
        writeReport(b, 101, 0x50, "甲", 3, 40000);
        writeReport(b, 102, 0x10, "乙", 3, 40000);
        writeReport(b, 103, 0x30, "丙", 3, 40000);
        writeReport(b, 104, 0x20, "丁", 3, 40000);
        b.writeU16(0);
    }));
    EXPECT_EQ(mail()->queryMailTabel(104), 4);
    // A uid that no table holds is reported as table 2, the same fallback the delete request uses.
    EXPECT_EQ(mail()->queryMailTabel(105), 2);
    EXPECT_EQ(mail()->queryMailRbfContent(101), "甲|3|40000");
    EXPECT_EQ(mail()->queryMailRbfContent(102), "乙|40000");
    EXPECT_EQ(mail()->queryMailRbfContent(103), "丙|3");
    // The template asks for more than the report offers, so it is returned untouched and its
    // specifiers are never run.
    EXPECT_EQ(mail()->queryMailRbfContent(104), "%s%s%n%99999d");
}

TEST_F(MailDataTest, RepliesPlayTheStoredFightWithNamesByFlags) {
    mail();
    connect();
    // The uids 0x70 and 0x71 differ only in bit 7 of their flags: 0xD0 is 0x50 with that bit set.
    // It decides whose name comes first.
    ASSERT_TRUE(reports(4, {{0x70, 0xD0}, {0x71, 0x50}}));
    std::string first, second;
    unsigned long long uid = 0;
    unsigned char table = 0, kind = 9;
    // kind starts at 9 so that the expected 0 can only come from the hook.
    int type = 0;
    // Notes what the manager passes and still builds the real scene, so the test can follow the
    // battle onto the director. It captures locals by reference and must not be called after the
    // test ends.
    QX_MailData::replayScene.install([&](recvfight* record, const char* a, const char* b, unsigned long long u,
                                         unsigned char t, unsigned char k) -> kite::Scene* {
        first = a;
        second = b;
        uid = u;
        table = t;
        kind = k;
        type = record->getFightType();
        return QX_SceneGame::scene(record, a, b, u, t, k);
    });
    auto replay = [&](unsigned short flag) {
        return replyWith(11521, [flag](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.writeU16(flag);
            // With flag 0 the reply ends here and carries no record.
            if (flag == 0) return;
            for (unsigned char byte : fightRecordBytes()) b.writeU8(byte);
        });
    };
    // Flag 0: nothing, pending 0.
    QX_MailData::sendhist_replay(static_cast<unsigned char>(4), 0x71ULL);
    ASSERT_TRUE(replay(0));
    EXPECT_EQ(mail()->getPendingUid(), 0u);
    // type is still 0, so the scene hook was not called.
    EXPECT_EQ(type, 0);

    const size_t scenes = kite::Director::getInstance()->sceneCount();
    QX_MailData::sendhist_replay(static_cast<unsigned char>(4), 0x70ULL);
    ASSERT_TRUE(replay(1));
    EXPECT_EQ(first, kOwnName);
    EXPECT_EQ(second, "对手");
    EXPECT_EQ(uid, 0x70u);
    EXPECT_EQ(table, 4);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(mail()->getPendingUid(), 0u);
    // The new scene is counted only after a step of the main loop; the pop below gets its own step
    // for the same reason.
    step();
    EXPECT_EQ(kite::Director::getInstance()->sceneCount(), scenes + 1);
    EXPECT_NE(QX_SceneGame::runningBattle(), nullptr);
    kite::Director::getInstance()->popScene();
    step();

    // Bit 7 clear: the opponent first.
    QX_MailData::sendhist_replay(static_cast<unsigned char>(4), 0x71ULL);
    ASSERT_TRUE(replay(1));
    EXPECT_EQ(first, "对手");
    EXPECT_EQ(second, kOwnName);

    // Expired.
    clearBoxes();
    QX_MailData::sendhist_replay(static_cast<unsigned char>(4), 0x71ULL);
    // Result 2 comes alone, with no flag behind it, and still has to clear the pending uid.
    ASSERT_TRUE(reply(11521, {2}));
    EXPECT_EQ(toastText(), "该战报已过期, 需要刷新页面");
    EXPECT_EQ(mail()->getPendingUid(), 0u);
    // Puts the usual hooks back in place of the lambda, whose captured locals are about to go.
    QX_GameHooks::install();
}

TEST_F(MailDataTest, AReplayOfNoMailIsTheRuleFightsByItsHistory) {
    mail();
    connect();
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    // Clears the slot first, so that the interface made here is the one the manager finds.
    registry->removeFunction(QX_RuleFightInterface::kFunctionType);
    QX_RuleFightInterface* rule = new QX_RuleFightInterface();
    registry->insertFunction(QX_RuleFightInterface::kFunctionType, rule);
    Hist* hist = new Hist();
    hist->setHistUID(0x500);
    hist->setName("规则对手");
    rule->getRuleInfo()->addHist(hist);
    // Gives up the creating reference; the rule info's list keeps the history alive for the
    // replays below.
    hist->release();
    int calls = 0;
    std::string first, second;
    unsigned long long uid = 0;
    unsigned char table = 0, kind = 0;
    QX_MailData::replayScene.install([&](recvfight*, const char* a, const char* b, unsigned long long u,
                                         unsigned char t, unsigned char k) -> kite::Scene* {
        ++calls;
        first = a;
        second = b;
        uid = u;
        table = t;
        kind = k;
        // No scene is needed here: the test looks only at the arguments and the number of calls.
        return nullptr;
    });
    auto replay = [&] {
        return replyWith(11521, [](QX_MsgBuffer& b) {
            b.writeU8(1);
            b.writeU16(1);
            for (unsigned char byte : fightRecordBytes()) b.writeU8(byte);
        });
    };
    // Without a history of the interface's replay uid: nothing.
    rule->setFightReplayUID(0x600);
    // 0x999 is in no table, which sends the reply down the rule fight's path. The history is
    // looked up by the interface's own uid 0x600, and only 0x500 exists.
    QX_MailData::sendhist_replay(static_cast<unsigned char>(5), 0x999ULL);
    ASSERT_TRUE(replay());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(mail()->getPendingUid(), 0u);
    // With one: its name first, its uid, table 5, replay kind 5.
    rule->setFightReplayUID(0x500);
    QX_MailData::sendhist_replay(static_cast<unsigned char>(5), 0x999ULL);
    ASSERT_TRUE(replay());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first, "规则对手");
    EXPECT_EQ(second, kOwnName);
    // The uid passed on is the history's 0x500, not the 0x999 that was requested.
    EXPECT_EQ(uid, 0x500u);
    EXPECT_EQ(table, 5);
    EXPECT_EQ(kind, 5);
    QX_GameHooks::install();
    // Drops the registry together with the rule interface put into it, so later tests start with a
    // new one.
    QX_FunctionMgr::destroyInstance();
}

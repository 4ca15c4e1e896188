// The server list: selection after a list, the recent-server file, the
// class-wide selected id, and the login state a list read keeps.
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "QX_ServerList.h"
#include "TempDirs.h"
#include "kite/services/FileSystem.h"

namespace {

// Gives each test its own writable directory for the recent-server file, and helpers to write that
// file, read it back and build a list reply. The tests work on the shared instance, so the file
// and the instance are the two places where state can persist.
class ServerListTest : public qxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dirs_.reset(new qxtest::TempDirs());
    }
    // The directories go last, so they still exist while the engine shuts down.
    void TearDown() override {
        EngineTest::TearDown();
        dirs_.reset();
    }

    std::string path() const { return dirs_->writable() + "serverlist"; }
    // The file is a run of native 32-bit integers, a count followed by that many server ids, the
    // most recent first.
    void writeWords(const std::vector<int32_t>& words) const {
        ASSERT_TRUE(kite::FileSystem::writeFile(path(), words.data(), words.size() * sizeof(int32_t)));
    }
    // Bytes that do not fill a whole word are left out by the division. An empty result skips the
    // copy, because the vectors may then have no storage to point at.
    std::vector<int32_t> readWords() const {
        std::vector<unsigned char> data;
        kite::FileSystem::readFile(path(), data);
        std::vector<int32_t> words(data.size() / sizeof(int32_t));
        if (!words.empty()) std::memcpy(words.data(), data.data(), words.size() * sizeof(int32_t));
        return words;
    }
    static Json::Value reply(const std::string& servers, const std::string& ticket = "tk") {
        Json::Value v;
        v["result"] = 0;
        v["server_list"] = servers;
        v["login_ticket"] = ticket;
        v["login_history"] = "1,";
        return v;
    }
    static QX_ServerList* list() { return QX_ServerList::getInstance(); }

    // The first record has id 3 and the highest id, 9, stands second, so choosing the first record
    // and choosing the highest id give different answers.
    const std::string servers_ = "2,甲,3,10.0.0.3,9003\n0,乙,9,10.0.0.9,9009\n1,丙,7,10.0.0.7,9007";
    std::unique_ptr<qxtest::TempDirs> dirs_;
};

// With no recent ids to go by, the list picks the highest id, copies that server's address into
// the selection fields and writes the id to the file as the words 1, 9.
TEST_F(ServerListTest, WithoutAFileTheHighestIdIsSelectedAndRemembered) {
    ASSERT_TRUE(list()->initList(reply(servers_, "ticket-1")));
    EXPECT_EQ(list()->getServerCount(), 3);
    EXPECT_EQ(QX_ServerList::getNowServerID(), 9);
    EXPECT_EQ(list()->getSelectServerId(), 9u);
    EXPECT_EQ(list()->getNowServerName(), "乙");
    EXPECT_EQ(list()->m_strSelectIp, "10.0.0.9");
    EXPECT_EQ(list()->m_nSelectPort, 9009);
    EXPECT_EQ(list()->m_strLoginTicket, "ticket-1");
    EXPECT_EQ(readWords(), (std::vector<int32_t>{1, 9}));
    EXPECT_EQ(list()->getServerListByIndex(0)->name, "甲");
    // Valid indexes are 0 to 2 here, and those outside give null.
    EXPECT_EQ(list()->getServerListByIndex(3), nullptr);
    EXPECT_EQ(list()->getServerListByIndex(-1), nullptr);
    EXPECT_EQ(list()->getServerListByID(7)->status, 1);
    EXPECT_EQ(list()->getServerListByID(8), nullptr);
    EXPECT_EQ(list()->getLatestServerIDByIndex(0), 9);
    // Only one id is remembered, so the second place answers -1.
    EXPECT_EQ(list()->getLatestServerIDByIndex(1), -1);
    // A file that went away is written again, even with nothing new to remember.
    kite::FileSystem::removeFile(path());
    list()->setSelectInfo();
    EXPECT_EQ(readWords(), (std::vector<int32_t>{1, 9}));
}

TEST_F(ServerListTest, RecentIdsMoveToTheFront) {
    writeWords({2, 7, 3});
    ASSERT_TRUE(list()->initList(reply(servers_)));
    EXPECT_EQ(QX_ServerList::getNowServerID(), 7);  // the first recent id
    EXPECT_EQ(readWords(), (std::vector<int32_t>{2, 7, 3}));  // the first id again: no change
    // At most two ids are kept. Adding 3 to 7, 3 moves it forward and gives 3, 7. Adding 9 then
    // gives 9, 3 and pushes 7 out. Adding 9 once more changes nothing, so an id is not held twice.
    list()->addRecentlyServerId(3);
    list()->saveRecentlyServerList();
    EXPECT_EQ(readWords(), (std::vector<int32_t>{2, 3, 7}));
    list()->addRecentlyServerId(9);
    list()->saveRecentlyServerList();
    EXPECT_EQ(readWords(), (std::vector<int32_t>{2, 9, 3}));
    list()->addRecentlyServerId(9);
    EXPECT_EQ(list()->getLatestServerIDByIndex(0), 9);
    EXPECT_EQ(list()->getLatestServerIDByIndex(1), 3);
}

// The first recent id, 42, is not in the list. The selection then goes to the first record, id 3,
// not to the other recent id or the highest one, and the remembered ids are replaced by that
// single id.
TEST_F(ServerListTest, AVanishedRecentIdFallsBackToTheFirstRecord) {
    writeWords({2, 42, 9});
    ASSERT_TRUE(list()->initList(reply(servers_)));
    EXPECT_EQ(QX_ServerList::getNowServerID(), 3);
    EXPECT_EQ(list()->getRecentCount(), 1);
    EXPECT_EQ(readWords(), (std::vector<int32_t>{1, 3}));
}

TEST_F(ServerListTest, ABadFileReadsAsEmpty) {
    struct Case {
        const char* name;
        std::vector<int32_t> words;
        // Lets a case end in the middle of a word, which whole integers cannot express.
        size_t cut;  // bytes dropped from the end
    };
    // A count must lie within the two ids the file can hold and be backed by enough bytes. The
    // pair 2, 3 promises two ids and holds one, one byte off 1, 3 leaves 7 of 8 bytes, and two
    // bytes off a lone count leave no count at all.
    std::vector<Case> cases = {
        {"count 3", {3, 3, 7, 9}, 0},
        {"count -1", {-1, 3}, 0},
        {"shorter than its count", {2, 3}, 0},
        {"a cut word", {1, 3}, 1},
        {"no whole count", {1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance per case keeps the recent ids of the case before from standing in for
        // those in the file.
        QX_ServerList::destroyInstance();
        std::vector<unsigned char> bytes(reinterpret_cast<const unsigned char*>(c.words.data()),
                                         reinterpret_cast<const unsigned char*>(c.words.data() + c.words.size()));
        bytes.resize(bytes.size() - c.cut);
        ASSERT_TRUE(kite::FileSystem::writeFile(path(), bytes.data(), bytes.size()));
        ASSERT_TRUE(list()->initList(reply(servers_)));
        EXPECT_EQ(QX_ServerList::getNowServerID(), 9);  // as without a file
        EXPECT_EQ(readWords(), (std::vector<int32_t>{1, 9}));
    }
}

TEST_F(ServerListTest, AFailedListLeavesNoRecordsAndTheSelectionAsItWas) {
    ASSERT_TRUE(list()->initList(reply(servers_)));
    ASSERT_EQ(QX_ServerList::getNowServerID(), 9);
    // The result is 0 here, but an empty server text still makes the list fail.
    EXPECT_FALSE(list()->initList(reply("")));
    EXPECT_FALSE(list()->initList(Json::Value("not an object")));
    EXPECT_EQ(list()->getServerCount(), 0);
    EXPECT_EQ(QX_ServerList::getNowServerID(), 9);
    EXPECT_EQ(list()->m_strSelectIp, "10.0.0.9");
    // The name is looked up in the current records, which are now gone, so a single blank comes
    // back although the id is still set.
    EXPECT_EQ(list()->getNowServerName(), " ");  // no longer in the list
}

// The class-wide id is narrower than the ids in a list: 70000 - 65536 = 4464. The instance and the
// file keep the full 70000, so the two ids agree only up to 65535.
TEST_F(ServerListTest, TheClassWideIdKeepsTheLow16Bits) {
    ASSERT_TRUE(list()->initList(reply("1,big,70000,h,1")));
    EXPECT_EQ(QX_ServerList::m_nSelectServerid, 4464);
    EXPECT_EQ(QX_ServerList::getNowServerID(), 4464);
    EXPECT_EQ(list()->getSelectServerId(), 70000u);
    EXPECT_EQ(readWords(), (std::vector<int32_t>{1, 70000}));
}

TEST_F(ServerListTest, AccessorsAndTheirStartingValues) {
    QX_ServerList* s = list();
    EXPECT_FALSE(s->getisCreateRole());
    EXPECT_FALSE(s->getIsSelectParnter());
    // All bits set marks that nothing is selected yet, while the class-wide id starts at 0.
    EXPECT_EQ(s->getSelectServerId(), 0xFFFFFFFFu);
    EXPECT_FALSE(s->getIsGuest());
    EXPECT_EQ(s->getIsShowCode(), 0);
    EXPECT_EQ(QX_ServerList::getNowServerID(), 0);
    EXPECT_EQ(s->getServerCount(), 0);
    EXPECT_EQ(s->getRecentCount(), 0);
    EXPECT_EQ(s->getLatestServerIDByIndex(0), -1);
    EXPECT_EQ(s->getInviteCode(), "");
    EXPECT_EQ(s->m_strLoginTicket, "");
    EXPECT_EQ(s->m_strSelectIp, "");
    EXPECT_EQ(s->m_nSelectPort, 0);
    EXPECT_EQ(s->m_strAccount, "");
    EXPECT_EQ(s->m_strPassword, "");
    EXPECT_EQ(s->m_nValidTime, 0u);
    EXPECT_EQ(s->m_strAccountID, "");

    // A list read keeps what a login page set before it: a guest's flag and
    // issued password, the flags and the typed invite code.
    s->setisCreateRole(true);
    s->setIsSelectParnter(true);
    s->setIsGuest(true);
    s->setIsShowCode(1);
    s->setInviteCode("ABC");
    s->m_strAccount = "guest-1";
    s->m_strPassword = "issued";
    // The reply carries none of the values set above, so reading it must not reset them.
    ASSERT_TRUE(s->initList(reply(servers_)));
    EXPECT_TRUE(s->getisCreateRole());
    EXPECT_TRUE(s->getIsSelectParnter());
    EXPECT_TRUE(s->getIsGuest());
    EXPECT_EQ(s->getIsShowCode(), 1);
    EXPECT_EQ(s->getInviteCode(), "ABC");
    EXPECT_EQ(s->m_strAccount, "guest-1");
    EXPECT_EQ(s->m_strPassword, "issued");

    // A new login state (dropped at an SDK login) starts from the same values;
    // the selected id lives in the class and stays.
    QX_ServerList::destroyInstance();
    // Has to be fetched again, because the earlier pointer refers to the destroyed instance.
    QX_ServerList* fresh = list();
    EXPECT_FALSE(fresh->getisCreateRole());
    EXPECT_FALSE(fresh->getIsSelectParnter());
    EXPECT_FALSE(fresh->getIsGuest());
    EXPECT_EQ(fresh->getIsShowCode(), 0);
    EXPECT_EQ(fresh->getInviteCode(), "");
    EXPECT_EQ(fresh->getSelectServerId(), 0xFFFFFFFFu);
    EXPECT_EQ(fresh->m_strPassword, "");
    EXPECT_EQ(fresh->getServerCount(), 0);
    // Still the highest id from the list read before the instance was dropped, although the new
    // instance has no selection of its own.
    EXPECT_EQ(QX_ServerList::getNowServerID(), 9);
}

}  // namespace

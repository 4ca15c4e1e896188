// The requests as the account server stand-in journals them, the login key and
// the password digest, and what a missing setting does.
#include <functional>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "QX_AccountProtocol.h"
#include "QX_AccountReplies.h"
#include "QX_HttpSettings.h"
#include "QX_MD5.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"

namespace {

using P = QX_AccountProtocol;

// Lets the tests build expected keys and digests from their plain parts, apart from the protocol's
// own loginKey and passwordDigest.
std::string md5(const std::string& s) { return QX_MD5::hex(s.data(), s.size()); }

class ProtocolTest : public AccountTest {
protected:
    // Sends the call and waits for its reply; the response's status.
    long roundTrip(const QX_HttpCall& call, std::string* body = nullptr) {
        bool done = false;
        // Stays -1 when no reply came while pumping, which keeps that case apart from the 0 of a
        // failed connection.
        long status = -1;
        P::send(call, [&](kite::HttpClient*, kite::HttpResponse* r) {
            done = true;
            status = r->status();
            // Copied inside the callback, the one place where the response is used.
            if (body) *body = r->body();
        });
        // Keeps frames running until the callback has come. This is EXPECT because the ASSERT
        // macros return without a value and do not compile in a function that returns long.
        EXPECT_TRUE(pumpUntil([&] { return done; }));
        return status;
    }
};

TEST_F(ProtocolTest, EveryRequestReachesTheServerAsTabled) {
    const long long now = 1700000000;
    // The clock stands at a quarter of a second past 1700000000; the expected curtime values drop
    // the 250 ms.
    kite::Clock::setFakeMilliseconds(now * 1000 + 250);
    const std::string ps = server_->passwordSalt(), ks = server_->loginKeySalt();
    // accountLogin takes a finished digest and puts it into the key as it is. registration and the
    // new password of guestBind are given as typed and digested while the call is built.
    const std::string accountP = md5("pa ss" + ps);
    // query and body hold the expected text still percent-encoded, as it travels.
    struct Row {
        const char* name;
        QX_HttpCall call;
        const char* tag;
        const char* method;
        std::string path;
        std::string query;
        std::string body;
    };
    // The inputs carry spaces, &, =, + and % on purpose, so that a value left unencoded would
    // change the query: the device id "dev 1&x" must arrive as dev%201%26x. Keys and digests are
    // made from the unencoded text, as in md5("guest7" + "gpw+1" + "1700000000" + salt). Of the
    // two bind rows, only the one passing true sends devid. Clock and device texts are read while
    // this table is built, before the first request goes out.
    std::vector<Row> rows = {
        {"1 server list", P::serverList(68), "get server list", "GET", "/account/server_list",
         "srctype=68&version=1.2.0", ""},
        {"2 sdk login", P::sdkLogin("uid=a+b%"), "get server list", "GET", "/account/logingv",
         "uid=uid%3Da%2Bb%25&devid=dev%201%26x&version=1.2.0", ""},
        {"3 guest", P::guestAccount(), "guest login", "GET", "/account/guest",
         "macaddr=dev%201%26x&devid=dev%201%26x&version=1.2.0", ""},
        {"4 account login", P::accountLogin("玩家&=", accountP), "get server list", "GET", "/account/baseinfo/",
         "account=%E7%8E%A9%E5%AE%B6%26%3D&loginkey=" + md5("玩家&=" + accountP + "1700000000" + ks) +
             "&curtime=1700000000&version=1.2.0",
         ""},
        {"5 registration", P::registration("new user+", "p&w=d%", "138 0000"), "acc create", "POST",
         "/account/create/", "",
         "account=new%20user%2B&password=" + md5("p&w=d%" + ps) + "&phoneNum=138%200000&devid=dev%201%26x"},
        {"6 bind, account window", P::guestBind("guest7", "gpw+1", "新号", "np=1", "5 5", true), "geuest bind", "GET",
         "/account/bind",
         "account=guest7&loginkey=" + md5("guest7gpw+11700000000" + ks) + "&curtime=1700000000&newaccount=" +
             "%E6%96%B0%E5%8F%B7&newpassword=" + md5("np=1" + ps) + "&phoneNum=5%205&devid=dev%201%26x",
         ""},
        {"6 bind, registration page", P::guestBind("guest7", "gpw+1", "n", "np", "", false), "geuest bind", "GET",
         "/account/bind",
         "account=guest7&loginkey=" + md5("guest7gpw+11700000000" + ks) +
             "&curtime=1700000000&newaccount=n&newpassword=" + md5("np" + ps) + "&phoneNum=",
         ""},
        {"7 server selection", P::serverSelect("10001", 3), "send serverid", "GET", "/account/select",
         "accid=10001&serverID=3", ""},
        {"8 update information", P::updateInfo("1024", 68), "version check", "GET", "/account/update_info",
         "package_id=com.quenor.demo&project_id=p%2B1&cversion=1.2.0&rversion=1024&notice_type=1&src_type=68", ""},
        {"9 login notice", P::loginNotice(), "request server notice", "GET", "/notice/notice", "type=1", ""},
        {"10 loading notice", P::loadingNotice(), "loading_notice", "GET", "/notice/loading_notice", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Empties the journal, so the single entry checked below belongs to this row.
        ASSERT_TRUE(server_->reset());
        EXPECT_EQ(row.call.tag, row.tag);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(row.call.post, std::string(row.method) == "POST");
        EXPECT_EQ(roundTrip(row.call), 200);
        std::vector<qxtest::AccountServerProcess::Entry> journal = server_->journal();
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].method, row.method);
        EXPECT_EQ(journal[0].path, row.path);
        EXPECT_EQ(journal[0].query, row.query);
        EXPECT_EQ(journal[0].body, row.body);
    }
}

TEST_F(ProtocolTest, TheLoginKeyChangesAcrossASecondNotWithinOne) {
    // The steps run 100 ms, 950 ms, then 1050 ms after the full second, so only the last one
    // reaches 1700000001.
    kite::Clock::setFakeMilliseconds(1700000000LL * 1000 + 100);
    std::string first = P::accountLogin("player1", "digest").url;
    kite::Clock::advanceMilliseconds(850);
    std::string sameSecond = P::accountLogin("player1", "digest").url;
    kite::Clock::advanceMilliseconds(100);
    std::string nextSecond = P::accountLogin("player1", "digest").url;
    EXPECT_EQ(first, sameSecond);
    EXPECT_NE(first, nextSecond);
    EXPECT_NE(nextSecond.find("curtime=1700000001"), std::string::npos);
    // The parts are joined without separators and the time is written in decimal: "a", "b" and 5
    // give "ab5", followed by the salt.
    EXPECT_EQ(P::loginKey("a", "b", 5), md5("ab5" + server_->loginKeySalt()));
    EXPECT_EQ(P::passwordDigest("123456"), md5("123456" + server_->passwordSalt()));
}

TEST_F(ProtocolTest, PercentEncodingLeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(P::percentEncode("aZ09-._~"), "aZ09-._~");
    // A space becomes %20, not the plus sign of form encoding, and a literal plus becomes %2B, so
    // the two stay distinct.
    EXPECT_EQ(P::percentEncode(" &=+%/?#"), "%20%26%3D%2B%25%2F%3F%23");
    // Encoding works on the UTF-8 bytes, so this one character gives three escapes.
    EXPECT_EQ(P::percentEncode("中"), "%E4%B8%AD");
    // The length is passed because the leading zero byte would otherwise end the text. The byte
    // 0xff must give %FF even where char is signed.
    EXPECT_EQ(P::percentEncode(std::string("\0\xff", 2)), "%00%FF");
}

TEST_F(ProtocolTest, AMissingSettingFailsLikeALostConnectionAndLogsOnlyItsName) {
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    const std::string salt = server_->loginKeySalt();
    // build is a function rather than a finished call, since the request must be made after its
    // setting has been removed.
    struct Case {
        const char* key;
        std::function<QX_HttpCall()> build;
    };
    // Each setting is paired with a request that cannot be built without it.
    std::vector<Case> cases = {
        {QX_HttpSettings::kAccountServer, [] { return P::serverList(68); }},
        {QX_HttpSettings::kLoginKeySalt, [] { return P::accountLogin("player1", "d"); }},
        {QX_HttpSettings::kPasswordSalt, [] { return P::registration("a", "b", "c"); }},
        {QX_HttpSettings::kNoticeServer, [] { return P::loginNotice(); }},
        {QX_HttpSettings::kLoadingNotice, [] { return P::loadingNotice(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Brings back the setting the previous case removed, so one setting at a time is missing.
        server_->useAsSettings();
        store->removeKey(c.key);
        // Opened before the build, so it holds the lines logged while the call is made and while
        // it is sent.
        kite::LogCapture capture;
        QX_HttpCall call = c.build();
        // A missing setting leaves the address empty instead of giving a request with a gap in it.
        EXPECT_EQ(call.url, "");
        EXPECT_TRUE(capture.hasFragment(c.key));
        // The callback still runs for an empty address and reports status 0, so callers need no
        // separate path for this failure.
        EXPECT_EQ(roundTrip(call), 0);
        // Neither salt may appear in a logged line, whichever setting is the missing one.
        for (const std::string& line : capture.texts()) {
            EXPECT_EQ(line.find(salt), std::string::npos);
            EXPECT_EQ(line.find(server_->passwordSalt()), std::string::npos);
        }
    }
}

// The stand-in's own rules, read by the readers and shown by the result texts.
TEST_F(ProtocolTest, TheStandInAnswersEachResultByItsRules) {
    const std::string digest = P::passwordDigest("123456");
    std::string body;

    ASSERT_EQ(roundTrip(P::accountLogin("player1", digest), &body), 200);
    QX_ListReply ok = QX_AccountReplies::readAccountLogin(200, body);
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.accountId, "10001");
    EXPECT_GT(ok.validTime, 0);
    // The history is passed on as sent, with its trailing comma.
    EXPECT_EQ(ok.loginHistory, "1,2,");
    EXPECT_NE(ok.serverList.find("一服"), std::string::npos);
    EXPECT_FALSE(ok.loginTicket.empty());

    // reply is the number of the request as in the table of the first test, and picks both the
    // reader and the family of result texts. The same result can read differently: 1 is an unknown
    // account for reply 4 and an existing one for reply 5.
    struct Row {
        const char* name;
        QX_HttpCall call;
        int reply;
        int result;
        const char* text;
    };
    // The rows share one server state. Success has no text, so the new account expects null, which
    // EXPECT_STREQ tells apart from an empty string.
    std::vector<Row> rows = {
        {"unknown account", P::accountLogin("nobody", digest), 4, 1, "帐号不存在"},
        {"wrong password", P::accountLogin("player1", P::passwordDigest("654321")), 4, 2, "账号或密码不正确"},
        {"unknown sdk uid", P::sdkLogin("stale"), 2, 4, "账号验证超时，请重试"},
        {"account exists", P::registration("player1", "x", ""), 5, 1, "帐号已存在"},
        {"illegal name", P::registration("bad name!", "x", ""), 5, 3, "帐号名称有非法字符"},
        {"new account", P::registration("fresh_1", "x", ""), 5, 0, nullptr},
        {"bind without a guest", P::guestBind("player1", "x", "n2", "y", "", true), 6, 4, "验证失败"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        long status = roundTrip(row.call, &body);
        int result = 0;
        // Registration and bind replies are read as a bare code, the two logins as a list reply
        // whose result is taken.
        if (row.reply == 5 || row.reply == 6) {
            result = QX_AccountReplies::readCode(status, body).result;
        } else {
            result = (row.reply == 2 ? QX_AccountReplies::readSdkLogin(status, body)
                                     : QX_AccountReplies::readAccountLogin(status, body))
                         .result;
        }
        EXPECT_EQ(result, row.result);
        const char* text = QX_AccountReplies::resultText(row.reply, status, result);
        EXPECT_STREQ(text, row.text);
    }

    // A guest account is issued, logs in with its password as issued, and is bound.
    java_->setReturnString(OCandCppHelper::kHelperClass, "getDevID", "device-9");
    ASSERT_EQ(roundTrip(P::guestAccount(), &body), 200);
    QX_GuestReply guest = QX_AccountReplies::readGuest(200, body);
    ASSERT_TRUE(guest.ok);
    ASSERT_FALSE(guest.password.empty());
    // The issued password is passed without passwordDigest; digesting it would give a different
    // login key.
    ASSERT_EQ(roundTrip(P::accountLogin(guest.account, guest.password), &body), 200);
    EXPECT_TRUE(QX_AccountReplies::readAccountLogin(200, body).ok);
    // The bind proves the guest by the same issued password, while "pw" is the new one, still as
    // typed.
    ASSERT_EQ(roundTrip(P::guestBind(guest.account, guest.password, "bound_1", "pw", "", false), &body), 200);
    EXPECT_TRUE(QX_AccountReplies::readCode(200, body).ok);

    java_->setReturnString(OCandCppHelper::kHelperClass, "getDevID", "banned-device");
    ASSERT_EQ(roundTrip(P::guestAccount(), &body), 200);
    QX_GuestReply banned = QX_AccountReplies::readGuest(200, body);
    EXPECT_FALSE(banned.ok);
    EXPECT_STREQ(QX_AccountReplies::resultText(3, 200, banned.result), "被禁止使用游客帐号");
}

// The stand-in checks what the client makes with the salts: a login key with the
// login-key salt, a password digest (of an account whose password its data
// knows) with the password salt; a client with another salt is refused.
TEST_F(ProtocolTest, TheStandInRefusesKeysAndDigestsOfAnotherSalt) {
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    std::string body;
    // The real status goes to the reader, so a lost connection is not taken for a refusal by the
    // server.
    auto loginResult = [&](const char* account, const std::string& digest) {
        const long status = roundTrip(P::accountLogin(account, digest), &body);
        return QX_AccountReplies::readAccountLogin(status, body).result;
    };
    // Digests the typed password with the salt in the settings at that moment, so changing the
    // setting changes what is sent.
    auto registrationResult = [&](const char* account, const char* password) {
        const long status = roundTrip(P::registration(account, password, ""), &body);
        return QX_AccountReplies::readCode(status, body).result;
    };

    server_->useAsSettings();
    // An account given by its typed password: its digest is made with the server's password salt.
    EXPECT_EQ(loginResult("typed", P::passwordDigest("abc123")), 0);
    // The right password digested without the salt is refused with 2, the same result a wrong
    // password gives.
    EXPECT_EQ(loginResult("typed", md5("abc123")), 2);
    // A registration whose password the data knows, digested with the salt, and one that is not.
    EXPECT_EQ(registrationResult("salted_1", "pw2046"), 0);
    // Same password and same salt as the line above, yet refused: the data knows "another1" for
    // this name, as the end of the test shows.
    EXPECT_EQ(registrationResult("salted_2", "pw2046"), 4);
    // The account registered above can log in at once with the same digest.
    EXPECT_EQ(loginResult("salted_1", P::passwordDigest("pw2046")), 0);

    // Another login-key salt: the key of a right password is refused.
    store->setStringForKey(QX_HttpSettings::kLoginKeySalt, server_->loginKeySalt() + "x");
    // The password digest is still right here; the changed key salt alone causes the refusal.
    EXPECT_EQ(loginResult("player1", P::passwordDigest("123456")), 2);
    // Another password salt: the digest of the right password is refused, at login and at registration.
    server_->useAsSettings();
    // The login-key salt was restored just above, so only the password salt differs now.
    store->setStringForKey(QX_HttpSettings::kPasswordSalt, server_->passwordSalt() + "x");
    EXPECT_EQ(loginResult("typed", P::passwordDigest("abc123")), 2);
    // The right password for this name, but its digest carries the wrong salt: 4, as for a wrong
    // password.
    EXPECT_EQ(registrationResult("salted_2", "another1"), 4);
    server_->useAsSettings();
    // The same call succeeds once the salt is back. It gives 0 and not 1, so the two refusals
    // before it created no account.
    EXPECT_EQ(registrationResult("salted_2", "another1"), 0);
}

// The strict reading takes every reply the stand-in gives and every update
// reply the data folders hold.
TEST_F(ProtocolTest, EveryStandInReplyAndDataFileReadsStrictly) {
    const std::string digest = P::passwordDigest("123456");
    std::string body;
    struct Row {
        const char* name;
        QX_HttpCall call;
        std::function<bool(long, const std::string&)> read;  // true: the reply object was read
    };
    // A refusal counts as read here, since it has a result of its own; only a reply that could not
    // be parsed fails.
    auto list = [](const QX_ListReply& r) { return r.result != QX_AccountReplies::kUnreadable; };
    // Rows whose request is meant to be refused test for kUnreadable, while those that must
    // succeed test ok. There is no reset between rows, so the registered name must be new to the
    // server.
    const std::vector<Row> rows = {
        {"server list", P::serverList(68),
         [&](long s, const std::string& b) { return list(QX_AccountReplies::readServerList(s, b)); }},
        {"sdk login", P::sdkLogin("sdk-token-1"),
         [&](long s, const std::string& b) { return list(QX_AccountReplies::readSdkLogin(s, b)); }},
        {"sdk login, unknown", P::sdkLogin("stale"),
         [&](long s, const std::string& b) { return list(QX_AccountReplies::readSdkLogin(s, b)); }},
        {"guest account", P::guestAccount(),
         [](long s, const std::string& b) { return QX_AccountReplies::readGuest(s, b).ok; }},
        {"account login", P::accountLogin("player1", digest),
         [&](long s, const std::string& b) { return list(QX_AccountReplies::readAccountLogin(s, b)); }},
        {"account login, wrong key", P::accountLogin("player1", "x"),
         [&](long s, const std::string& b) { return list(QX_AccountReplies::readAccountLogin(s, b)); }},
        {"registration", P::registration("strict_1", "x", ""),
         [](long s, const std::string& b) { return QX_AccountReplies::readCode(s, b).ok; }},
        {"bind", P::guestBind("player1", "x", "n2", "y", "", true),
         [](long s, const std::string& b) {
             // This bind is refused, as player1 is no guest, so ok would be false although the
             // reply was read.
             return QX_AccountReplies::readCode(s, b).result != QX_AccountReplies::kUnreadable;
         }},
        {"update information", P::updateInfo("12", 68),
         [](long s, const std::string& b) { return QX_AccountReplies::readUpdate(s, b).ok; }},
        {"login notice", P::loginNotice(),
         [](long s, const std::string& b) { return QX_AccountReplies::readNotice(s, b).ok; }},
        {"loading notice", P::loadingNotice(),
         [](long s, const std::string& b) { return QX_AccountReplies::readLoadingNotice(s, b).ok; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const long status = roundTrip(row.call, &body);
        // Refusals also travel with status 200; the difference lies in the body alone.
        EXPECT_EQ(status, 200);
        EXPECT_TRUE(row.read(status, body)) << body;
    }
    // Covers the data set of the tests and the one under tools, so a change to either is checked
    // against the reader.
    for (const std::string& folder :
         {std::string(QX_TEST_FIXTURES) + "/account_server/", std::string(QX_SOURCE_ROOT) + "/tools/account_server/data/"}) {
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(kite::FileSystem::readFile(folder + "update.json", bytes)) << folder;
        // The file goes straight to the reader with a status of 200, without a request to the
        // server.
        EXPECT_TRUE(QX_AccountReplies::readUpdate(200, std::string(bytes.begin(), bytes.end())).ok) << folder;
    }
}

TEST_F(ProtocolTest, ForcedFailuresReachTheReaders) {
    // Replaces the answer of one path with the given status and body; the three forced paths do
    // not disturb each other.
    ASSERT_TRUE(server_->force("/account/server_list", 502, "<html>bad gateway</html>"));
    // The body alone would read as success, result 0, so this case shows that the status must be
    // checked as well.
    ASSERT_TRUE(server_->force("/account/create/", 503, "{\"result\":0}"));
    // The opposite case: the status is fine and only the body is unreadable.
    ASSERT_TRUE(server_->force("/notice/notice", 200, "not json"));
    std::string body;
    long status = roundTrip(P::serverList(68), &body);
    QX_ListReply list = QX_AccountReplies::readServerList(status, body);
    EXPECT_FALSE(list.ok);
    // The text depends on the number of the request, the status and the result together; here the
    // status is 502.
    EXPECT_STREQ(QX_AccountReplies::resultText(1, status, list.result), "服务器列表获取失败");
    status = roundTrip(P::registration("someone", "x", ""), &body);
    EXPECT_EQ(status, 503);
    EXPECT_FALSE(QX_AccountReplies::readCode(status, body).ok);
    // The result passed is 0, so it is the status 503 that yields the connection text.
    EXPECT_STREQ(QX_AccountReplies::resultText(5, status, 0), "服务器连接失败, 请检查网络.");
    status = roundTrip(P::loginNotice(), &body);
    QX_NoticeReply notice = QX_AccountReplies::readNotice(status, body);
    EXPECT_FALSE(notice.ok);
    // With status 200 the failure has to be given as the result, so kUnreadable is what selects
    // this text.
    EXPECT_STREQ(QX_AccountReplies::resultText(9, status, QX_AccountReplies::kUnreadable),
                 "公告服务器连接超时, 请检查网路");
}

}  // namespace

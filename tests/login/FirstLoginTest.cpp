// The first login page against the account server stand-in.
#include <ctime>
#include <sys/stat.h>

#include "LoginFixture.h"
#include "QX_AccountProtocol.h"
#include "QX_ClientSocket.h"
#include "QX_GVMgr.h"
#include "QX_HttpSettings.h"
#include "QX_LayerAccountMgr.h"
#include "QX_LayerFirstLogin.h"
#include "QX_MD5.h"
#include "QX_SceneServerList.h"
#include "QX_ServerList.h"
#include "SourceTypeOverride.h"
#include "kite/base/Log.h"
#include "kite/base/StringObject.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {
// The tags are how findTag() reaches the widgets of the layout built below. They must differ from
// one another, but their values have no other use in these tests.
const int kLoginTag = 11;
const int kServerListTag = 12;
const int kAccountTag = 13;
// The page leaves this text alone when it has no account to show, and the guest test compares the
// label with it.
const char kLayoutLabel[] = "请输入账号";
}  // namespace

class FirstLoginTest : public LoginTest {
protected:
    // Builds a small layout by hand and registers it under the page's layout file name, so it must
    // be done before a page is created. The node names are the ones the page's getters rely on,
    // and the handler names tie the three widgets to the page's methods.
    void SetUp() override {
        LoginTest::SetUp();
        using K = kite::LayoutNodeKind;
        kite::LayoutNodeDesc root = node(K::Node, nullptr);
        kite::LayoutNodeDesc label = node(K::TtfLabel, "LabelAccount");
        label.text = kLayoutLabel;
        root.add(label);
        root.add(node(K::TtfLabel, "ServerID"));
        root.add(node(K::TtfLabel, "ServerName"));
        root.add(node(K::Node, "m_pNodeServerState1"));
        root.add(node(K::Node, "m_pNodeServerState2"));
        root.add(node(K::Node, "m_pNodeServerState3"));
        root.add(node(K::Node, "node_account"));
        root.add(node(K::Node, "m_pNodeServerList"));
        root.add(button("onLoginClicked", kLoginTag, 300, 600));
        kite::LayoutNodeDesc menu = node(K::Menu, nullptr);
        // With the menu at the origin its items keep the positions given to them, measured as if
        // they were children of the root.
        menu.position = kite::Point(0, 0);
        menu.add(item("onClickServerList", kServerListTag, 300, 700));
        menu.add(item("onClickInputAccount", kAccountTag, 300, 800));
        root.add(menu);
        registerLayout(QX_LayerFirstLogin::kLayoutFile, root);
    }

    // Opens the page with a source type; it stays in the running scene.
    QX_LayerFirstLogin* open(int srcType) {
        // Set before create(), as the source type decides how the page starts. With 0 it reads the
        // account file and asks for the server list; with 68 it goes to the SDK login at once. The
        // override stays in place, so a further page made by calling create() in the same test
        // starts the same way.
        qxtest::SourceTypeOverride::set(srcType);
        QX_LayerFirstLogin* page = QX_LayerFirstLogin::create();
        if (page != nullptr) scene()->addChild(page);
        return page;
    }
    void pressLogin(QX_LayerFirstLogin* page) {
        kite::UiTestDriver::pressButton(dynamic_cast<kite::ControlButton*>(findTag(page->getRootNode(), kLoginTag)));
    }
    // Uses the getter that does not create the server panel, so that counting has no effect on the
    // page. A page without a panel has sent nothing and counts as 0.
    int sendVersions(QX_LayerFirstLogin* page) const {
        return page->existingServerList() ? page->existingServerList()->sendVersionCount() : 0;
    }
    std::string label(kite::TtfLabel* l) const { return l ? l->string() : "<none>"; }
    size_t gologins() const { return bridge_->callsTo(QX_GVMgr::sdkClassPath(), "gologin").size(); }

    // A login reply body with the stand-in's three servers.
    static std::string loginBody(int result, const std::string& servers = "2,一服,1,127.0.0.1,9001\n1,三服,3,127.0.0.1,9003") {
        Json::Value v;
        v["result"] = result;
        v["server_list"] = servers;
        v["login_ticket"] = "ticket";
        v["login_history"] = "1,";
        v["accid"] = 4242;
        v["valid_time"] = "99";
        return Json::FastWriter().write(v);
    }
};

TEST_F(FirstLoginTest, AccountFromTheFileLogsInAndStartsTheGameLoginWithoutATouch) {
    writeAccountXml(kPlayer, kPlayerDigest, false);
    // The file is kept as it was so that it can be compared byte for byte after the login, which
    // must not rewrite an account that came from it.
    const std::string before = readFile(accountXmlPath());
    QX_LayerFirstLogin* page = open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isStored());
    EXPECT_EQ(label(page->getAccountLabel()), "player1");
    EXPECT_TRUE(waiting());  // the waiting layer over request 1
    ASSERT_TRUE(settle());
    EXPECT_FALSE(waiting());
    // Request 1 filled the server node: no recent file, the highest id (3, status 1).
    EXPECT_EQ(label(page->getServerNameLabel()), "三服");
    EXPECT_EQ(label(page->getServerIdLabel()), "3区");
    // The state nodes are numbered the other way round from the status: status 1 shows node 3.
    // TheServerNodeByStatus goes through the other values.
    EXPECT_TRUE(page->getStateNode(3)->isVisible());
    EXPECT_FALSE(page->getStateNode(1)->isVisible());
    ASSERT_EQ(served("/account/server_list").size(), 1u);
    EXPECT_EQ(field(served("/account/server_list")[0].query, "srctype"), "0");

    // The capture starts before the press, so it covers both the request, which carries the login
    // key, and the reply, which brings the ticket.
    kite::LogCapture capture;
    // The request's time is a whole second read somewhere between the press and the reply. Taking
    // the clock before and after gives a range that still holds when the second turns over in
    // between.
    const long long from = static_cast<long long>(std::time(nullptr));
    pressLogin(page);
    ASSERT_TRUE(settle());
    const long long to = static_cast<long long>(std::time(nullptr));
    auto logins = served("/account/baseinfo/");
    ASSERT_EQ(logins.size(), 1u);
    const std::string now = field(logins[0].query, "curtime");
    const long long t = std::atoll(now.c_str());
    EXPECT_TRUE(t >= from && t <= to) << now;
    EXPECT_EQ(field(logins[0].query, "account"), "player1");
    // The length is added up separately because the joined string is a temporary with no name. For
    // player1 it is 7 for the account and 32 for the digest, plus the lengths of the time and the
    // salt.
    EXPECT_EQ(field(logins[0].query, "loginkey"),
              QX_MD5::hex((std::string(kPlayer) + kPlayerDigest + now + server_->loginKeySalt()).data(),
                          std::string(kPlayer).size() + 32 + now.size() + server_->loginKeySalt().size()));
    // Reply 0: logged in, the game-server login started with no further touch.
    EXPECT_TRUE(page->isLoggedIn());
    // One version message after a single press: the successful account login went on to the game
    // server by itself. The SDK login below stops before this point and waits for a press.
    EXPECT_EQ(sendVersions(page), 1);
    QX_ServerList* list = QX_ServerList::getInstance();
    EXPECT_EQ(list->m_strAccount, "player1");
    EXPECT_EQ(list->m_strPassword, kPlayerDigest);
    EXPECT_EQ(list->m_strAccountID, "10001");
    EXPECT_FALSE(list->m_strLoginTicket.empty());
    // Port 9003 belongs to server 3, the one shown on the page, so the connection follows the
    // selection and not the first row of the list.
    EXPECT_EQ(QX_ClientSocket::getInstance()->getServerPort(), 9003);
    // An account read from the file is not written again.
    EXPECT_EQ(readFile(accountXmlPath()), before);
    // Searching for an empty string succeeds at position 0, so an empty ticket would make each of
    // these lines fail. The check above that the ticket is not empty tells that case apart from a
    // real leak into the log.
    for (const std::string& line : capture.texts()) {
        EXPECT_EQ(line.find(kPlayerDigest), std::string::npos) << line;
        EXPECT_EQ(line.find(field(logins[0].query, "loginkey")), std::string::npos) << line;
        EXPECT_EQ(line.find(list->m_strLoginTicket), std::string::npos) << line;
    }
    // A second press goes to the game server without HTTP (once the game-server
    // login's waiting layer is gone, as its verdict takes it down).
    QX_Message::sharedQX_Message()->removeALLMessage();
    runFrames(1);
    pressLogin(page);
    runFrames(5);
    // The count rises from 1 to 2 while the number of baseinfo requests stays at 1, so a page that
    // is logged in does not ask the account server again.
    EXPECT_EQ(sendVersions(page), 2);
    EXPECT_EQ(served("/account/baseinfo/").size(), 1u);
}

TEST_F(FirstLoginTest, NoFileAndNoAccountTurnsToTheSdkAsAGuest) {
    QX_LayerFirstLogin* page = open(0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(page->isStored());
    // The label keeps the layout's own text.
    EXPECT_EQ(label(page->getAccountLabel()), kLayoutLabel);
    // With source type 0 the SDK is not called when the page opens. It is the press below, made
    // without an account, that calls it, and the page stays visible meanwhile.
    EXPECT_EQ(gologins(), 0u);
    pressLogin(page);
    EXPECT_TRUE(page->getGuest());
    EXPECT_EQ(gologins(), 1u);
    EXPECT_TRUE(page->getRootNode()->isVisible());
    runFrames(3);
    EXPECT_TRUE(served("/account/baseinfo/").empty());
}

TEST_F(FirstLoginTest, SdkBuildLogsInThroughTheSdkAndWaitsForTheButton) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    // No press was made: with source type 68 opening the page is enough to start the SDK login.
    EXPECT_EQ(gologins(), 1u);
    EXPECT_FALSE(page->getAccountNode()->isVisible());
    kite::LogCapture capture;
    // Plays the part of the SDK's answer. The token goes through QX_GVMgr to the page, which hides
    // itself, raises the waiting layer and sends the token to /account/logingv as uid.
    QX_GVMgr::getInstance()->login(kite::StringObject::create("sdk-token-1"));
    EXPECT_FALSE(page->getRootNode()->isVisible());
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(settle());
    auto sdk = served("/account/logingv");
    ASSERT_EQ(sdk.size(), 1u);
    EXPECT_EQ(field(sdk[0].query, "uid"), "sdk-token-1");
    EXPECT_TRUE(page->isLoggedIn());
    EXPECT_TRUE(page->getRootNode()->isVisible());
    EXPECT_TRUE(page->getServerListNode()->isVisible());
    // Still 0 although the page is logged in: after an SDK login the player may choose a server
    // first, and the press further down sends the version.
    EXPECT_EQ(sendVersions(page), 0);
    QX_ServerList* list = QX_ServerList::getInstance();
    EXPECT_EQ(list->m_strAccount, "sdk-token-1");
    EXPECT_EQ(list->m_strAccountID, "20001");
    // The SDK writer: IsGuest "1", ServerID "-1".
    std::vector<QX_AccountFile::Entry> entries;
    ASSERT_TRUE(QX_AccountFile::read(&entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].account, "sdk-token-1");
    EXPECT_NE(readFile(accountXmlPath()).find("ServerID=\"-1\""), std::string::npos);
    pressLogin(page);
    EXPECT_EQ(sendVersions(page), 1);
    for (const std::string& line : capture.texts()) EXPECT_EQ(line.find("sdk-token-1"), std::string::npos) << line;
}

TEST_F(FirstLoginTest, AGuestAccountLogsInWithItsIssuedPassword) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    kite::LogCapture capture;
    // Starts two requests in a row. The first asks for a guest account, and its reply makes the
    // page log in with that account through /account/baseinfo/, so settle() has to cover both.
    page->onGusetLoginStart();
    ASSERT_TRUE(settle());
    ASSERT_EQ(served("/account/guest").size(), 1u);
    auto logins = served("/account/baseinfo/");
    ASSERT_EQ(logins.size(), 1u);
    const std::string guest = field(logins[0].query, "account");
    // rfind with start position 0 can match just at the beginning, so this is a test for the
    // prefix: 0 when the name starts with "guest", npos otherwise.
    EXPECT_EQ(guest.rfind("guest", 0), 0u) << guest;
    EXPECT_TRUE(page->isStored());
    EXPECT_TRUE(page->isLoggedIn());
    QX_ServerList* list = QX_ServerList::getInstance();
    EXPECT_TRUE(list->getIsGuest() == false);  // the page's guest flag is clear
    EXPECT_EQ(list->m_strAccount, guest);
    // This has to stop the test, because an empty password would be found in each line of the log
    // below and would also equal an empty one in the file.
    ASSERT_FALSE(list->m_strPassword.empty());
    std::vector<QX_AccountFile::Entry> entries;
    ASSERT_TRUE(QX_AccountFile::read(&entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].account, guest);
    EXPECT_EQ(entries[0].password, list->m_strPassword);
    // The file entry is marked as a guest although the server list's flag is clear after the same
    // login; the two are kept separately, and a later start goes by the file.
    EXPECT_TRUE(entries[0].guest);
    for (const std::string& line : capture.texts()) {
        EXPECT_EQ(line.find(list->m_strPassword), std::string::npos) << line;
        EXPECT_EQ(line.find(field(logins[0].query, "loginkey")), std::string::npos) << line;
    }
}

TEST_F(FirstLoginTest, TheGuestAccountRepliesThatFail) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    struct Case {
        long status;
        const char* body;
        const char* text;
    } cases[] = {{500, "", "连接超时, 请检查网路"},
                 {200, "{\"result\":2}", "被禁止使用游客帐号"},
                 {200, "garbage", "被禁止使用游客帐号"}};
    for (const Case& c : cases) {
        // The page is hidden before each reply, so finding it visible afterwards means that this
        // reply brought it back and not an earlier one.
        page->getRootNode()->setVisible(false);
        page->recvGuestAccount(c.status, c.body);
        EXPECT_EQ(shownText(), c.text) << c.body;
        EXPECT_TRUE(page->getRootNode()->isVisible()) << c.body;
    }
    // Gives a login that was started by mistake the time to reach the server before its absence is
    // checked.
    runFrames(3);
    EXPECT_TRUE(served("/account/baseinfo/").empty());
}

TEST_F(FirstLoginTest, SdkAndAccountLoginRepliesThatFail) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    const std::string other = "连接服务器失败, 请确认网络连接";
    // Selects the reply handler. kSdk and kGuestLogin both go to recvSdkLogin and differ in its
    // last argument; kTyped goes to recvAccountLogin.
    enum Kind { kSdk, kGuestLogin, kTyped };
    // The two handlers differ in two ways. Result 4 has its own timeout text on the SDK path but
    // falls under the general failure text for a typed account. The SDK path also shows the page
    // again, while the typed path leaves it as it was. A result of "0" as a string is not taken
    // for the number 0, so it is no login.
    struct Case {
        Kind kind;
        long status;
        std::string body;
        std::string text;
        bool rootShown;
    } cases[] = {
        {kSdk, 200, "{\"result\":1}", "帐号不存在", true},
        {kSdk, 200, "{\"result\":2}", "账号或密码不正确", true},
        {kSdk, 200, "{\"result\":3}", "格式错误", true},
        {kSdk, 200, "{\"result\":4}", "账号验证超时，请重试", true},
        {kSdk, 200, "{\"result\":9}", other, true},
        {kSdk, 200, "not json", other, true},
        {kSdk, 200, "{\"result\":\"0\"}", other, true},
        {kGuestLogin, 200, "{\"result\":4}", "账号验证超时，请重试", true},
        {kTyped, 200, "{\"result\":1}", "帐号不存在", false},
        {kTyped, 200, "{\"result\":2}", "账号或密码不正确", false},
        {kTyped, 200, "{\"result\":3}", "格式错误", false},
        {kTyped, 200, "{\"result\":4}", other, false},
        {kTyped, 200, "{\"result\":9}", other, false},
        {kTyped, 502, "<html>bad gateway</html>", other, false},
        {kTyped, 0, "", other, false},
        {kTyped, 200, "[]", other, false},
    };
    for (const Case& c : cases) {
        page->getRootNode()->setVisible(false);
        if (c.kind == kTyped)
            page->recvAccountLogin(c.status, c.body);
        else
            page->recvSdkLogin(c.status, c.body, c.kind == kGuestLogin);
        EXPECT_EQ(shownText(), c.text) << c.body;
        EXPECT_EQ(page->getRootNode()->isVisible(), c.rootShown) << c.body;
        EXPECT_FALSE(page->isLoggedIn()) << c.body;
    }
    // Checked once after the loop, since a file written by any of the failed replies would still
    // be there.
    EXPECT_FALSE(kite::FileSystem::isRegularFile(accountXmlPath()));
}

TEST_F(FirstLoginTest, AnSdkReplyThatIsNotA200ShowsThePageAndTheLoginNotice) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    page->getRootNode()->setVisible(false);
    // The body says success, but the 503 is judged first, so there is no login. The page then asks
    // for the notice by itself, which is why settle() finds a request that the test did not send.
    page->recvSdkLogin(503, "{\"result\":0}", false);
    EXPECT_TRUE(page->getRootNode()->isVisible());
    EXPECT_FALSE(page->isLoggedIn());
    ASSERT_TRUE(settle());
    ASSERT_EQ(served("/notice/notice").size(), 1u);
    ASSERT_NE(confirmBox(), nullptr);
    EXPECT_STREQ(confirmBox()->getTitleLabel()->string(), "提示:");
    EXPECT_EQ(shownText(), "欢迎来到测试服务器");
    // From here the test server answers the notice path with a 500, so the second request shows
    // the failure text instead of the notice.
    ASSERT_TRUE(server_->force("/notice/notice", 500, ""));
    page->sendhttp_notice_request();
    ASSERT_TRUE(settle());
    EXPECT_EQ(shownText(), "公告服务器连接超时, 请检查网路");
}

TEST_F(FirstLoginTest, ALoginWithAnEmptyServerListIsNoLogin) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    // Remembered because a login that is refused for its server list must not have changed the
    // selected server on the way.
    const int selected = QX_ServerList::m_nSelectServerid;
    page->recvSdkLogin(200, loginBody(0, ""), false);
    EXPECT_EQ(shownText(), "服务器列表获取失败");
    EXPECT_FALSE(page->isLoggedIn());
    EXPECT_EQ(QX_ServerList::m_nSelectServerid, selected);
    page->setAccount("someone");
    // "1,2" has two of the five fields of a row, so it yields no server and the login is refused
    // just like one with an empty list, even though its result is 0.
    page->recvAccountLogin(200, loginBody(0, "1,2"));
    EXPECT_EQ(shownText(), "服务器列表获取失败");
    EXPECT_FALSE(page->isLoggedIn());
    EXPECT_EQ(sendVersions(page), 0);
    EXPECT_FALSE(kite::FileSystem::isRegularFile(accountXmlPath()));
    // Reply 0 with servers logs in (no typed account came from a file: it is written).
    page->recvAccountLogin(200, loginBody(0));
    EXPECT_TRUE(page->isLoggedIn());
    EXPECT_TRUE(kite::FileSystem::isRegularFile(accountXmlPath()));
}

TEST_F(FirstLoginTest, AReplyAfterThePageLeftOnlyLogs) {
    writeAccountXml(kPlayer, kPlayerDigest, false);
    // A weak reference does not keep the page alive and turns null when the page is freed. A plain
    // pointer could not be asked for that at the end.
    kite::WeakRef<QX_LayerFirstLogin> page(open(0));
    ASSERT_TRUE(page.get());
    // The page leaves while its server-list request is still open, so the reply arrives with
    // nobody to take it. It must be logged and dropped without touching the page.
    page.get()->removeFromParent(true);
    kite::LogCapture capture;
    ASSERT_TRUE(settle());
    EXPECT_TRUE(capture.hasFragment("came after the page closed"));
    runFrames(2);
    EXPECT_FALSE(page.get());
}

TEST_F(FirstLoginTest, TheAccountFile) {
    // A typed password in the file is rewritten as its digest on the first read.
    writeAccountXml("小明", "abc123", false);
    // The file is read while the page is being made, so the rewritten entry can be checked
    // straight after this line, without waiting for a reply.
    QX_LayerFirstLogin* page = open(0);
    ASSERT_NE(page, nullptr);
    std::vector<QX_AccountFile::Entry> entries;
    ASSERT_TRUE(QX_AccountFile::read(&entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].account, "小明");
    EXPECT_EQ(entries[0].password, QX_AccountProtocol::passwordDigest("abc123"));
    EXPECT_EQ(page->getPassword(), entries[0].password);
    EXPECT_EQ(readFile(accountXmlPath()).find("abc123"), std::string::npos);
    struct stat st;
    ASSERT_EQ(stat(accountXmlPath().c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and
    // write the file and gives no one else access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readFile(accountXmlPath()).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // A guest's issued password is kept as it is.
    writeAccountXml("guest9", "short", true);
    kite::RefPtr<QX_LayerFirstLogin> second(QX_LayerFirstLogin::create());
    // The guest flag in the file decides: "short" comes back unchanged, while the "abc123" of an
    // ordinary account was turned into its digest above.
    EXPECT_EQ(second->getPassword(), "short");
    EXPECT_TRUE(second->getGuest());
    // An account typed in the account window is written when the window closes.
    page->setAccount("typed1");
    page->setPassword("pw12345");
    // This is what the account window calls as it closes. The page still holds the plain password
    // at that point, and the digest is made on the way to the file.
    page->onAccountMgrReturnBack();
    // The list still holds the first read. Emptying it makes sure that entry 0 below comes from
    // the file as it is now.
    entries.clear();
    ASSERT_TRUE(QX_AccountFile::read(&entries));
    EXPECT_EQ(entries[0].account, "typed1");
    EXPECT_EQ(entries[0].password, QX_AccountProtocol::passwordDigest("pw12345"));
    EXPECT_FALSE(entries[0].guest);
    // Unreadable and hostile files change nothing and reach nothing.
    const char* bad[] = {"", "<<<", "<!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Signature><AccountInfo Account=\"&x;\" Password=\"p\" IsGuest=\"1\"/></Signature>"};
    // The texts are an empty file, one that is not XML, and one that names an external entity. If
    // that entity were expanded, the account would hold the contents of /etc/passwd, where "root"
    // appears, so the check looks for that word.
    for (const char* text : bad) {
        ASSERT_TRUE(kite::FileSystem::writeFile(accountXmlPath(), std::string(text)));
        kite::RefPtr<QX_LayerFirstLogin> other(QX_LayerFirstLogin::create());
        EXPECT_EQ(other->getAccount().find("root"), std::string::npos);
    }
}

TEST_F(FirstLoginTest, ALoginWhoseValidTimeDoesNotFitIn32BitsFailsAndSendsNothing) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    page->setAccount("someone");
    QX_ServerList* list = QX_ServerList::getInstance();
    // Emptied first so that a partly applied login would show: the reply carries the id 4242, and
    // the field must still be empty after the refusal.
    list->m_strAccountID.clear();
    Json::Value v;
    Json::Reader().parse(loginBody(0), v);
    // This is 2^32, one more than an unsigned 32-bit number can hold. Cut down to 32 bits it would
    // turn into 0, so the reply has to be refused as a whole, on the typed path and on the SDK
    // path alike.
    v["valid_time"] = "4294967296";
    kite::LogCapture capture;
    page->recvAccountLogin(200, Json::FastWriter().write(v));
    EXPECT_EQ(shownText(), "连接服务器失败, 请确认网络连接");
    EXPECT_TRUE(capture.hasFragment("valid_time"));
    EXPECT_FALSE(page->isLoggedIn());
    EXPECT_EQ(list->m_strAccountID, "");
    EXPECT_EQ(sendVersions(page), 0);
    page->recvSdkLogin(200, Json::FastWriter().write(v), false);
    EXPECT_EQ(shownText(), "连接服务器失败, 请确认网络连接");
    EXPECT_FALSE(page->isLoggedIn());
    // 2^31 and above, up to 2^32 - 1, is kept whole for 10001.
    v["valid_time"] = "4294967295";
    page->recvAccountLogin(200, Json::FastWriter().write(v));
    EXPECT_TRUE(page->isLoggedIn());
    // 2^32 - 1 is the largest value that fits. Passed through a signed 32-bit number it would
    // become -1, so this also shows that the value stays unsigned on its way into the list.
    EXPECT_EQ(list->m_nValidTime, 4294967295u);
}

TEST_F(FirstLoginTest, WithoutThePasswordSaltTheFileStaysAndTheLoginFails) {
    writeAccountXml("小明", "abc123", false);
    const std::string before = readFile(accountXmlPath());
    // The salt must be gone before the page is opened, because the password from the file is
    // digested at that moment. Without a salt there is no digest, so the file is left alone and
    // the page takes no password.
    kite::SettingsStore::getInstance()->removeKey(QX_HttpSettings::kPasswordSalt);
    kite::LogCapture capture;
    QX_LayerFirstLogin* page = open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(capture.hasFragment("password salt is not set"));
    EXPECT_EQ(readFile(accountXmlPath()), before) << "the typed password is not lost";
    EXPECT_EQ(page->getPassword(), "") << "the page keeps no typed password";
    ASSERT_TRUE(settle());
    pressLogin(page);
    EXPECT_EQ(shownText(), "连接服务器失败, 请确认网络连接");
    // The failure is found before anything is sent, so its text appears at once and no waiting
    // layer is raised. The settle() below confirms that no login request followed.
    EXPECT_FALSE(waiting());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(served("/account/baseinfo/").empty());
    EXPECT_FALSE(page->isLoggedIn());
    EXPECT_EQ(readFile(accountXmlPath()), before);
    // With the salt back, the next start digests it and logs in.
    server_->useAsSettings();
    // A new page reads the file again, as a restart would. The plain password was still in it, so
    // now it can be digested and replaced.
    kite::RefPtr<QX_LayerFirstLogin> next(QX_LayerFirstLogin::create());
    EXPECT_EQ(next->getPassword(), QX_AccountProtocol::passwordDigest("abc123"));
    EXPECT_EQ(readFile(accountXmlPath()).find("abc123"), std::string::npos);
}

TEST_F(FirstLoginTest, AccountLabelCut) {
    // The limit is 8 bytes of UTF-8, cut between whole characters. "ab玩家" is 2 + 6 = 8 and fits.
    // In "abc玩家x" the first four characters take 3 + 3 = 6 bytes and the next would make 9, so
    // "abc玩" is left. An empty account gives the guest text, which is not cut.
    struct Case {
        const char* account;
        const char* shown;
    } cases[] = {{"", "游客体验"},           {"abcdefg", "abcdefg"},   {"abcdefgh", "abcdefgh"},
                 {"abcdefghi", "abcdefgh"}, {"玩家玩家", "玩家"},       {"ab玩家", "ab玩家"},
                 {"abc玩家x", "abc玩"}};
    for (const Case& c : cases) EXPECT_EQ(QX_LayerFirstLogin::accountLabelText(c.account), c.shown) << c.account;
}

TEST_F(FirstLoginTest, TheServerNodeByStatus) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    // Here ids 1, 2 and 3 have the statuses 1, 2 and 5, which show nodes 3, 2 and 1. The id and
    // the status differ in the third row, so mixing up the two fields would be noticed.
    page->recvServerList(200, loginBody(0, "1,甲,1,h1,1\n2,乙,2,h2,2\n5,丙,3,h3,3\n"));
    struct Case {
        int id;
        int shownState;
        const char* name;
    } cases[] = {{1, 3, "甲"}, {2, 2, "乙"}, {3, 1, "丙"}};
    for (const Case& c : cases) {
        // The selection is a static member, so it is changed directly and the page is then told to
        // show it. Exactly one of the three nodes may be visible each time.
        QX_ServerList::m_nSelectServerid = static_cast<unsigned short>(c.id);
        page->resetRecentlyServerNode();
        EXPECT_EQ(label(page->getServerNameLabel()), c.name);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(page->getStateNode(i)->isVisible(), i == c.shownState) << c.id;
    }
    // A server not in the list changes nothing.
    QX_ServerList::m_nSelectServerid = 77;
    page->resetRecentlyServerNode();
    // The name is still that of server 3, the last one selected in the loop: an unknown id leaves
    // the old label in place instead of clearing it.
    EXPECT_EQ(label(page->getServerNameLabel()), "丙");
}

TEST_F(FirstLoginTest, ServerPanelAndAccountWindowOpenOverThePage) {
    QX_LayerFirstLogin* page = open(68);
    ASSERT_NE(page, nullptr);
    kite::UiTestDriver::pressMenuItem(dynamic_cast<kite::MenuItem*>(findTag(page->getRootNode(), kServerListTag)));
    ASSERT_NE(page->existingServerList(), nullptr);
    EXPECT_TRUE(page->existingServerList()->isVisible());
    EXPECT_FALSE(page->getRootNode()->isVisible());
    // Going back hides the server panel without destroying it and shows the page again, so the
    // account button is pressed from the same state as the first one.
    page->existingServerList()->onBackClicked(nullptr);
    EXPECT_FALSE(page->existingServerList()->isVisible());
    EXPECT_TRUE(page->getRootNode()->isVisible());
    kite::UiTestDriver::pressMenuItem(dynamic_cast<kite::MenuItem*>(findTag(page->getRootNode(), kAccountTag)));
    ASSERT_NE(page->existingAccountMgr(), nullptr);
    EXPECT_TRUE(page->existingAccountMgr()->isVisible());
    EXPECT_FALSE(page->getRootNode()->isVisible());
    // Panel 0, the one for an existing account, is the tab the window starts on.
    EXPECT_TRUE(page->existingAccountMgr()->getPanel(0)->isVisible());
}

TEST_F(FirstLoginTest, TheWaitingIndicatorRaisedInInitBlocksThePagesButtons) {
    // The account build raises the indicator over its server-list request before its own menus register.
    QX_LayerFirstLogin* page = open(0);
    ASSERT_NE(page, nullptr);
    // The test has to stop if the indicator is not up, since the presses below would then open
    // both windows for a different reason than the one tested.
    ASSERT_TRUE(waiting());
    auto pressItem = [&](int tag) {
        kite::UiTestDriver::pressMenuItem(dynamic_cast<kite::MenuItem*>(findTag(page->getRootNode(), tag)));
    };
    pressItem(kAccountTag);
    pressItem(kServerListTag);
    // The getters do not create anything, so null means that neither press got through to its
    // handler. The page is visible throughout, so it is the indicator and not a hidden page that
    // stops them.
    EXPECT_EQ(page->existingAccountMgr(), nullptr);
    EXPECT_EQ(page->existingServerList(), nullptr);
    EXPECT_TRUE(page->getRootNode()->isVisible());
    // Once the reply takes the indicator down, the same press answers.
    ASSERT_TRUE(settle());
    ASSERT_FALSE(waiting());
    pressItem(kAccountTag);
    EXPECT_NE(page->existingAccountMgr(), nullptr);
}

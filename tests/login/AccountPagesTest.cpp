// The account window and the registration page: input checks, the
// registration and binding requests as the stand-in receives them, replies.
#include "LoginFixture.h"
#include "QX_AccountProtocol.h"
#include "QX_LayerAccountMgr.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LayerRoleDetail.h"
#include "QX_MD5.h"
#include "QX_MsgBuffer.h"
#include "QX_SceneMain.h"
#include "QX_SceneRegist.h"
#include "QX_ServerList.h"
#include "QX_TutorialMgr.h"
#include "SourceTypeOverride.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutLoaderLibrary.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/MenuItem.h"

namespace {

// Another window under the role detail panel's tag (a publisher page, say): counts its redraws.
class CountingDetail : public QX_ResWindow {
public:
    KITE_CREATE(CountingDetail)
    void onResetWnd() override { ++resets; }
    // The binding test reads this after a successful reply and expects 0. The class is a
    // QX_ResWindow but not a QX_LayerRoleDetail, so a page that redrew whatever sits under the tag
    // would raise it to 1.
    int resets = 0;
};

}  // namespace

// Two ways of driving the pages are mixed here. Some tests press and then let the test server
// answer, which covers the request as sent; others hand a status and body, or a message buffer,
// straight to the reply handler, which covers replies the server would not normally give.
class AccountPagesTest : public LoginTest {
protected:
    // The source type is overridden before create(), so that the page is built under it. The scene
    // holds the page afterwards and callers get a plain pointer, null when create() failed, which
    // they assert on before use.
    QX_LayerFirstLogin* openPage() {
        qxtest::SourceTypeOverride::set(68);
        QX_LayerFirstLogin* page = QX_LayerFirstLogin::create();
        if (page != nullptr) scene()->addChild(page);
        return page;
    }
    // The tag decides what a commit on the page does: 0 registers a new account,
    // QX_SceneRegist::kBindTag binds the current guest to one. The returned pointer is not to be
    // used once a successful reply has closed the page.
    QX_SceneRegist* openRegist(int tag) {
        QX_SceneRegist* page = QX_SceneRegist::create(tag);
        if (page != nullptr) scene()->addChild(page, 4);
        return page;
    }
    // A guest account issued by the stand-in, as the server list holds it after a guest login.
    bool issueGuest(std::string* account, std::string* password) {
        // The reply comes later than the send, so the callback fills the caller's strings and
        // raises this flag last; pumpUntil below waits for the flag, and the strings are read
        // after that.
        bool done = false;
        QX_AccountProtocol::send(QX_AccountProtocol::guestAccount(), [&](kite::HttpClient*, kite::HttpResponse* r) {
            Json::Value v;
            Json::Reader().parse(r->body(), v);
            *account = v["account"].asString();
            *password = v["password"].asString();
            done = true;
        });
        if (!pumpUntil([&] { return done; })) return false;
        // The guest goes into the shared server list because the binding requests take the old
        // account and its password from there. The guest flag is set as well, so that a test can
        // see a successful bind clear it.
        QX_ServerList::getInstance()->m_strAccount = *account;
        QX_ServerList::getInstance()->m_strPassword = *password;
        QX_ServerList::getInstance()->setIsGuest(true);
        // In jsoncpp a missing member reads as an empty string, so a reply object without an
        // account ends here as false instead of as a guest with no name.
        return !account->empty();
    }
    static std::string md5(const std::string& s) { return QX_MD5::hex(s.data(), s.size()); }
    // Presses the visible widget of the page that calls its declared handler.
    static bool pressHandler(QX_LayerFirstLogin* page, const char* name) {
        // The handler is looked up by its declared name and the first match decides. Going through
        // the declaration means the press reaches the handler by way of its widget, so a button
        // that is hidden or not wired makes the test fail, which a direct call would not show.
        for (const kite::LayoutDeclaration::Handler& h : QX_LayerFirstLogin::declaration().handlers()) {
            if (h.name != name) continue;
            auto* item = dynamic_cast<kite::MenuItem*>(kite::UiTestDriver::widgetFor(page, page, h, true));
            // The cast gives null both when no widget was found and when the widget is not a menu
            // item; either way false is returned and nothing is pressed.
            if (item == nullptr) return false;
            kite::UiTestDriver::pressMenuItem(item);
            return true;
        }
        return false;
    }
};

// Each row is typed into the window and into the page, and both must refuse it. The rows also fix
// the order of the checks: with password and confirmation both empty, the text is the one about
// the password, so the password is looked at first.
TEST_F(AccountPagesTest, OneCheckTableForBothPages) {
    // The window is not added to the scene here, so this reference is what keeps it alive through
    // the frames run further down.
    kite::RefPtr<QX_LayerAccountMgr> window(QX_LayerAccountMgr::create());
    ASSERT_TRUE(window);
    QX_SceneRegist* regist = openRegist(0);
    ASSERT_NE(regist, nullptr);
    // The window and the page have separate text columns because the illegal-character message
    // differs in its comma: a narrow one with a space in the window, a full-width one on the page.
    // The window's title is set just for the illegal-character rows and empty for the others. The
    // last row, abc123 against ABC123, shows that the comparison minds the case.
    struct Case {
        const char* account;
        const char* password;
        const char* confirm;
        const char* windowText;
        const char* windowTitle;
        const char* pageText;
    } cases[] = {
        {"", "abc123", "abc123", "账号不能为空.", "", "账号不能为空."},
        {"大坏蛋", "abc123", "abc123", "含有非法字符, 请修改您的名字", "错误", "含有非法字符，请修改您的名字"},
        {"user1", "", "", "密码不能为空.", "", "密码不能为空."},
        {"user1", "abc 123", "abc 123", "密码只能用数字和字母", "错误", "密码只能用数字和字母"},
        {"user1", "abc中文", "abc中文", "密码只能用数字和字母", "错误", "密码只能用数字和字母"},
        {"user1", "abc123", "", "密码确认不能为空.", "", "密码确认不能为空."},
        {"user1", "abc123", "ABC123", "密码不匹配.", "", "密码不匹配."},
    };
    for (const Case& c : cases) {
        window->box("NewAccount")->setText(c.account);
        window->box("NewPassword1")->setText(c.password);
        window->box("NewPassword2")->setText(c.confirm);
        window->box("MobilephoneNumber")->setText("");
        window->onCommitClicked(nullptr, 0);
        ASSERT_NE(confirmBox(), nullptr) << c.account;
        EXPECT_STREQ(confirmBox()->getTextLabel()->string(), c.windowText) << c.account << "/" << c.password;
        EXPECT_STREQ(confirmBox()->getTitleLabel()->string(), c.windowTitle) << c.account;
        regist->getAccountBox()->setText(c.account);
        regist->getPasswordBox()->setText(c.password);
        regist->getPassword2Box()->setText(c.confirm);
        regist->onCommitClicked(nullptr, 0);
        EXPECT_EQ(shownText(), c.pageText) << c.account << "/" << c.password;
    }
    // A request sent by mistake would need some frames to reach the server, so they are run before
    // the journal is read. An empty journal then means that no refused row was sent.
    runFrames(3);
    EXPECT_TRUE(server_->journal().empty());
    // An empty phone passes the checks.
    std::string account, password, confirm, phone = "x";
    window->box("NewAccount")->setText("user1");
    window->box("NewPassword1")->setText("Abc123");
    window->box("NewPassword2")->setText("Abc123");
    EXPECT_TRUE(window->checkRegistAccount(&account, &password, &confirm, &phone));
    // The variable starts as "x", so an empty value here proves that the check wrote the box's
    // text into it and did not just leave it alone.
    EXPECT_EQ(phone, "");
}

TEST_F(AccountPagesTest, TheWindowBindsTheGuestWithItsDeviceId) {
    std::string guest, guestPassword;
    ASSERT_TRUE(issueGuest(&guest, &guestPassword));
    QX_LayerFirstLogin* page = openPage();
    ASSERT_NE(page, nullptr);
    QX_LayerAccountMgr* window = page->getSceneAccountMgr();
    ASSERT_NE(window, nullptr);
    // The tag has to be in place before the commit: it is what marks this as binding a guest, and
    // the commit is then expected as one /account/bind request.
    window->setTag(QX_LayerAccountMgr::kBindTag);
    window->box("NewAccount")->typeText("newuser9");
    window->box("NewPassword1")->typeText("abc123");
    window->box("NewPassword2")->typeText("abc123");
    window->onCommitClicked(nullptr, 0);
    // Checked before settle(), because the waiting layer is up just while the request is under
    // way.
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(settle());
    auto binds = served("/account/bind");
    ASSERT_EQ(binds.size(), 1u);
    const std::string q = binds[0].query;
    EXPECT_EQ(field(q, "account"), guest);
    EXPECT_EQ(field(q, "newaccount"), "newuser9");
    EXPECT_EQ(field(q, "newpassword"), QX_AccountProtocol::passwordDigest("abc123"));
    EXPECT_EQ(field(q, "phoneNum"), "");
    EXPECT_EQ(field(q, "devid"), "device-7");
    // The key is built from the guest's old account and password, not from the new ones, joined
    // without separators and followed by the time and the salt. The time is taken out of the
    // request itself, so the check does not depend on the clock.
    EXPECT_EQ(field(q, "loginkey"), md5(guest + guestPassword + field(q, "curtime") + server_->loginKeySalt()));
    // Reply 0: the guest flag is cleared and the page takes the new account.
    EXPECT_FALSE(QX_ServerList::getInstance()->getIsGuest());
    EXPECT_EQ(page->getAccount(), "newuser9");
    EXPECT_EQ(page->getPassword(), QX_AccountProtocol::passwordDigest("abc123"));
    EXPECT_FALSE(window->isVisible());
    std::vector<QX_AccountFile::Entry> entries;
    ASSERT_TRUE(QX_AccountFile::read(&entries));
    EXPECT_EQ(entries[0].account, "newuser9");
}

TEST_F(AccountPagesTest, TheRegistrationPageRegistersAndBinds) {
    // Registration: a POST with the digest and the device id.
    QX_SceneRegist* regist = openRegist(0);
    ASSERT_NE(regist, nullptr);
    // Opening the page registers its layout loader and marks its dialog state. The same two are
    // checked again after the page has closed, where both must be undone.
    EXPECT_TRUE(kite::LayoutLoaderLibrary::shared()->hasLoader(QX_SceneRegist::kLoaderName));
    EXPECT_TRUE(QX_TutorialMgr::getInstance()->getModelDilogState("QX_SceneRegist"));
    regist->getAccountBox()->typeText("fresh01");
    regist->getPasswordBox()->typeText("pass99");
    regist->getPassword2Box()->typeText("pass99");
    regist->getPhoneBox()->typeText("13800000000");
    QX_LayerRoleDetail* detail = QX_LayerRoleDetail::create();
    scene()->addChild(detail, 0, QX_SceneRegist::kRoleDetailTag);
    // Holding the old row layer also keeps its address in use. Without the reference the rebuilt
    // layer could be allocated at the same address, and the pointer comparison below would fail
    // although the redraw took place.
    kite::RefPtr<kite::Node> rowsBefore(detail->getRowLayer());  // a redraw rebuilds the rows
    regist->onCommitClicked(nullptr, 0);
    ASSERT_TRUE(settle());
    auto creates = served("/account/create/");
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].method, "POST");
    // This request is a POST, so its fields are looked up in the body; the binding further down
    // carries them in the query.
    EXPECT_EQ(field(creates[0].body, "account"), "fresh01");
    EXPECT_EQ(field(creates[0].body, "password"), QX_AccountProtocol::passwordDigest("pass99"));
    EXPECT_EQ(field(creates[0].body, "phoneNum"), "13800000000");
    EXPECT_EQ(field(creates[0].body, "devid"), "device-7");
    // Reply 0: account.xml with the digest, the page closed, the detail window redrawn.
    std::vector<QX_AccountFile::Entry> entries;
    ASSERT_TRUE(QX_AccountFile::read(&entries));
    EXPECT_EQ(entries[0].account, "fresh01");
    EXPECT_EQ(entries[0].password, QX_AccountProtocol::passwordDigest("pass99"));
    EXPECT_FALSE(entries[0].guest);
    EXPECT_NE(readFile(accountXmlPath()).find("ServerID=\"-1\""), std::string::npos);
    EXPECT_NE(detail->getRowLayer(), rowsBefore.get());
    // The panel has to leave the scene here, since the second half puts another window under the
    // same tag and a lookup by tag must find that one.
    detail->removeFromParent(true);
    runFrames(2);
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getModelDilogState("QX_SceneRegist"));
    EXPECT_FALSE(kite::LayoutLoaderLibrary::shared()->hasLoader(QX_SceneRegist::kLoaderName));

    // Binding from the registration page: no device id.
    std::string guest, guestPassword;
    ASSERT_TRUE(issueGuest(&guest, &guestPassword));
    regist = openRegist(QX_SceneRegist::kBindTag);
    ASSERT_NE(regist, nullptr);
    EXPECT_TRUE(regist->getShowRoleInfoPanel());
    // Under the same tag, a window that is not the panel is not redrawn.
    auto* other = CountingDetail::create();
    scene()->addChild(other, 0, QX_SceneRegist::kRoleDetailTag);
    regist->getAccountBox()->typeText("bound01");
    regist->getPasswordBox()->typeText("pass77");
    regist->getPassword2Box()->typeText("pass77");
    regist->onCommitClicked(nullptr, 0);
    ASSERT_TRUE(settle());
    auto binds = served("/account/bind");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(field(binds[0].query, "account"), guest);
    EXPECT_EQ(field(binds[0].query, "newaccount"), "bound01");
    EXPECT_EQ(binds[0].query.find("devid"), std::string::npos);
    EXPECT_FALSE(QX_ServerList::getInstance()->getIsGuest());
    EXPECT_EQ(other->resets, 0);
}

// The replies are handed straight to the two handlers, so no request is sent and each status and
// body is exactly the one in the row. Both pages must show the same text for it.
TEST_F(AccountPagesTest, RegistrationRepliesOfBothPages) {
    QX_LayerFirstLogin* page = openPage();
    ASSERT_NE(page, nullptr);
    QX_LayerAccountMgr* window = page->getSceneAccountMgr();
    QX_SceneRegist* regist = openRegist(0);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(regist, nullptr);
    struct Case {
        // The status is judged before the body: the last row has result 0, yet its 500 makes it a
        // connection failure. A body that is not JSON ends in the same text as the unknown result
        // 9.
        long status;
        const char* body;
        const char* text;
    } cases[] = {{200, "{\"result\":1}", "帐号已存在"},      {200, "{\"result\":2}", "格式错误"},
                 {200, "{\"result\":3}", "帐号名称有非法字符"}, {200, "{\"result\":4}", "验证失败"},
                 {200, "{\"result\":9}", "未知错误"},        {200, "<html>", "未知错误"},
                 {500, "{\"result\":0}", "服务器连接失败, 请检查网络."}};
    // Set so that a reply wrongly taken for a success would show, since a successful bind clears
    // the flag. After the loop it must still be set, the page still attached and no account file
    // written.
    QX_ServerList::getInstance()->setIsGuest(true);
    for (const Case& c : cases) {
        window->recvhttp_regist_account(c.status, c.body);
        EXPECT_EQ(shownText(), c.text) << c.body;
        regist->onHttpMsgRecv(c.status, c.body);
        EXPECT_EQ(shownText(), c.text) << c.body;
        if (c.status != 200) {
            EXPECT_STREQ(confirmBox()->getTitleLabel()->string(), "错误");
        }
    }
    EXPECT_TRUE(QX_ServerList::getInstance()->getIsGuest());
    EXPECT_NE(regist->parent(), nullptr);
    EXPECT_FALSE(kite::FileSystem::isRegularFile(accountXmlPath()));
}

TEST_F(AccountPagesTest, TheRegistrationBoxesDropTheSixPerEmSpaceAndLogNoText) {
    QX_SceneRegist* regist = openRegist(0);
    ASSERT_NE(regist, nullptr);
    EXPECT_TRUE(regist->getPasswordBox()->isPassword());
    EXPECT_EQ(regist->getAccountBox()->inputMode(), 7);
    // The bytes E2 80 86 are U+2006 in UTF-8. The literal is split before the c because c is a hex
    // digit and would otherwise be read as part of the escape \x86. One space in the middle and
    // one at the end are both dropped, which leaves "abc".
    regist->getAccountBox()->typeText("ab\xE2\x80\x86" "c\xE2\x80\x86");
    EXPECT_STREQ(regist->getAccountBox()->text(), "abc");
    kite::LogCapture capture;
    regist->getPasswordBox()->typeText("topsecret8");
    regist->getPassword2Box()->typeText("topsecret8");
    regist->getAccountBox()->typeText("someone");
    regist->onCommitClicked(nullptr, 0);
    ASSERT_TRUE(settle());
    // This shows that the editing was logged while the capture ran. Without it the loop below
    // could pass on an empty log and prove nothing.
    EXPECT_TRUE(capture.hasFragment("DidEnd"));
    const std::string digest = QX_AccountProtocol::passwordDigest("topsecret8");
    for (const std::string& line : capture.texts()) {
        EXPECT_EQ(line.find("topsecret8"), std::string::npos) << line;
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
    }
}

TEST_F(AccountPagesTest, TheAccountWindowTabsAndTheExistingAccount) {
    QX_LayerFirstLogin* page = openPage();
    ASSERT_NE(page, nullptr);
    // The account is set before the window is opened, because opening it copies the page's account
    // into the ExistAccount box.
    page->setAccount("player1");
    page->setGuest(true);
    // Opened as the player opens it: the page's account button.
    EXPECT_EQ(page->existingAccountMgr(), nullptr);
    ASSERT_TRUE(pressHandler(page, "onClickInputAccount"));
    // existingAccountMgr() reports a window that has already been made and does not make one: null
    // before the press, this window after it.
    QX_LayerAccountMgr* window = page->existingAccountMgr();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_STREQ(window->box("ExistAccount")->text(), "player1");
    EXPECT_STREQ(window->box("ExistPassword")->text(), "");
    EXPECT_TRUE(window->box("ExistPassword")->isPassword());
    // Each tab method is paired with the index of the panel it must show. The order 1, 2, 0 makes
    // each call a real change and ends on the existing-account panel, which the rest of the test
    // fills in.
    struct Tab {
        void (QX_LayerAccountMgr::*open)(kite::Object*);
        int index;
    } tabs[] = {{&QX_LayerAccountMgr::onNewAccountRegist, 1},
                {&QX_LayerAccountMgr::onChangePassword, 2},
                {&QX_LayerAccountMgr::onExistAccountLogin, 0}};
    for (const Tab& t : tabs) {
        (window->*t.open)(nullptr);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(window->getPanel(i)->isVisible(), i == t.index);
            // The button of the open tab is disabled and the other two are enabled, so the open
            // tab cannot be pressed again.
            EXPECT_EQ(window->getTabButton(i)->isEnabled(), i != t.index);
        }
    }
    window->box("ExistPassword")->setText("");
    window->onFilledAccountClick(nullptr, 0);
    EXPECT_EQ(shownText(), "账号和密码不能为空");
    window->box("ExistPassword")->typeText("123456");
    window->onFilledAccountClick(nullptr, 0);
    // The window hands the typed 123456 to the page as its digest, not as plain text. It also
    // clears the guest flag set at the start.
    EXPECT_EQ(page->getPassword(), kPlayerDigest);
    EXPECT_FALSE(page->getGuest());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(page->getRootNode()->isVisible());
    EXPECT_EQ(std::string(page->getAccountLabel()->string()), "player1");
    // The guest button turns the page to the SDK as a guest.
    window->onBackClicked(nullptr, 0);
    EXPECT_TRUE(page->getGuest());
}

TEST_F(AccountPagesTest, TheRegistrationPagesLoginVerdictOpensTheHomeSceneOnResultOne) {
    QX_SceneRegist* page = openRegist(0);
    ASSERT_NE(page, nullptr);
    kite::Scene* before = scene();
    // The buffer is filled byte by byte, so the test itself fixes the order on the wire: the
    // result is two bytes with the high one first.
    auto verdict = [](std::vector<unsigned char> bytes) {
        QX_MsgBuffer b;
        for (unsigned char c : bytes) b.writeU8(c);
        return b;
    };
    kite::LogCapture log;
    // One byte is half of the two-byte result. The handler must notice the cut and log it, and
    // must not take the lone 0 for a result.
    QX_MsgBuffer cut = verdict({0x00});
    page->onLoginReply(&cut);
    EXPECT_TRUE(log.hasFragment("the login verdict is cut before its result"));
    page->onLoginReply(nullptr);
    // 256 travels as 01 00. Read with the bytes swapped it would be 1, the one result that opens
    // the home scene, so this value guards the byte order.
    for (unsigned short result : {0, 2, 5, 256}) {
        QX_MsgBuffer other = verdict({static_cast<unsigned char>(result >> 8), static_cast<unsigned char>(result)});
        page->onLoginReply(&other);
    }
    // A scene change takes effect on the next step, so the step comes before the comparison;
    // otherwise an unwanted change would go unnoticed.
    step();
    EXPECT_EQ(scene(), before) << "no other result changes the scene";
    QX_MsgBuffer ok = verdict({0x00, 0x01});
    page->onLoginReply(&ok);
    step();
    ASSERT_NE(scene(), before);
    EXPECT_NE(dynamic_cast<QX_SceneMain*>(scene()->childByTag(QX_ResWindow::kHomeLayerTag)), nullptr);
}

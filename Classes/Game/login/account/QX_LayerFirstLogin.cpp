#include "QX_LayerFirstLogin.h"

#include <cstdio>
#include <vector>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_AccountFile.h"
#include "QX_AccountProtocol.h"
#include "QX_AccountReplies.h"
#include "QX_ClientSocket.h"
#include "QX_GVMgr.h"
#include "QX_LayerAccountMgr.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_SceneServerList.h"
#include "QX_ServerList.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/HttpClient.h"
#include "kite/ui/ControlButton.h"

bool QX_LayerFirstLogin::m_bSkipLogin = false;

namespace {

const float kWaitSeconds = 15.0f;
const float kSdkWaitSeconds = 600.0f;
const char kListFailed[] = "服务器列表获取失败";

QX_Message* messages() { return QX_Message::sharedQX_Message(); }

// The sub-window kept in the slot: built and pushed over the page on first use;
// null (with a log line) when it cannot be built.
template <class W>
W* subWindow(QX_ResWindow* page, kite::RefPtr<W>& slot, const char* what) {
    if (!slot) {
        slot = W::create();
        if (!slot) {
            QX_LOG("QX_LayerFirstLogin: %s cannot be built", what);
            return nullptr;
        }
        page->pushWindow(slot.get(), false);
    }
    return slot.get();
}

}  // namespace

QX_LayerFirstLogin::QX_LayerFirstLogin() {
    QX_GVMgr::getInstance()->registDelegate(this);
    if (QX_ClientSocket::isAlive()) QX_ClientSocket::destroyInstance();
}

QX_LayerFirstLogin::~QX_LayerFirstLogin() {
    if (QX_GVMgr::isAlive()) QX_GVMgr::getInstance()->unregistDelegate(this);
}

const kite::LayoutDeclaration& QX_LayerFirstLogin::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerFirstLogin>()
            .member("m_pGuest", &QX_LayerFirstLogin::m_pGuest)
            .on("onGusetLoginClicked")
            .member("LabelAccount", &QX_LayerFirstLogin::LabelAccount)
            .member("ServerID", &QX_LayerFirstLogin::ServerID)
            .member("ServerName", &QX_LayerFirstLogin::ServerName)
            .member("m_pNodeServerState1", &QX_LayerFirstLogin::m_pNodeServerState1)
            .member("m_pNodeServerState2", &QX_LayerFirstLogin::m_pNodeServerState2)
            .member("m_pNodeServerState3", &QX_LayerFirstLogin::m_pNodeServerState3)
            .member("node_account", &QX_LayerFirstLogin::node_account)
            .member("m_pNodeServerList", &QX_LayerFirstLogin::m_pNodeServerList)
            .menuHandler("onClickInputAccount", &QX_LayerFirstLogin::onClickInputAccount)
            .menuHandler("onClickInputAccountGuest", &QX_LayerFirstLogin::onClickInputAccountGuest)
            .menuHandler("onClickServerList", &QX_LayerFirstLogin::onClickServerList)
            .controlHandler("onGusetLoginClicked", &QX_LayerFirstLogin::onGusetLoginClicked)
            .controlHandler("onLoginClicked", &QX_LayerFirstLogin::onLoginClicked)
            .controlHandler("onLoginClicked1", &QX_LayerFirstLogin::onLoginClicked1)
            .controlHandler("onLoginClicked2", &QX_LayerFirstLogin::onLoginClicked2)
            .build();
    return decl;
}

bool QX_LayerFirstLogin::usesAccountLogin(int srcType) { return srcType == 0 || srcType == 1 || srcType == 65; }

bool QX_LayerFirstLogin::init() {
    if (!QX_ResWindow::init()) return false;
    QX_LOG("QX_LayerFirstLogin: the first login page opens");
    root_ = loadResource(kLayoutFile);
    if (root_) addChild(root_.get());
    NSGameHelper::setShown(node_account, false);
    NSGameHelper::setShown(m_pNodeServerList, false);
    if (usesAccountLogin(NSGameHelper::getSrcType())) {
        loadAccount();
        NSGameHelper::setShown(node_account, true);
        NSGameHelper::setShown(m_pNodeServerList, true);
        sendhttp_getServerList();
        messages()->showMessage("", kWaitSeconds);
    } else if (!m_bSkipLogin && !loggedIn_) {
        onSdkLogin();
    }
    return true;
}

kite::Node* QX_LayerFirstLogin::getStateNode(int i) const {
    switch (i) {
        case 1: return m_pNodeServerState1;
        case 2: return m_pNodeServerState2;
        case 3: return m_pNodeServerState3;
        default: return nullptr;
    }
}

void QX_LayerFirstLogin::setPassword(const char* typed) {
    password_ = QX_AccountProtocol::passwordDigest(typed ? typed : "");
}

void QX_LayerFirstLogin::showRoot(bool shown) { NSGameHelper::setShown(root_.get(), shown); }

bool QX_LayerFirstLogin::inRunningScene(const char* reply) const {
    kite::Director* director = kite::Director::existing();
    kite::Scene* running = director ? director->runningScene() : nullptr;
    for (const kite::Node* n = this; n != nullptr; n = n->parent()) {
        if (n == running) return true;
    }
    QX_LOG("QX_LayerFirstLogin: the %s reply came after the page closed; ignored", reply);
    return false;
}

// ---- Requests

void QX_LayerFirstLogin::sendhttp_getServerList() {
    QX_AccountProtocol::send(QX_AccountProtocol::serverList(NSGameHelper::getSrcType()), this,
                             KITE_HTTP_CALL(QX_LayerFirstLogin::onHttpServerList));
}

void QX_LayerFirstLogin::onSdkLogin() {
    messages()->removeALLMessage();
    QX_GVMgr::getInstance()->goLogin();
}

void QX_LayerFirstLogin::onLoginStart(const char* uid) {
    sdkUid_ = uid ? uid : "";
    messages()->showMessage(" ", kSdkWaitSeconds);
    showRoot(false);
    QX_AccountProtocol::send(QX_AccountProtocol::sdkLogin(sdkUid_), this,
                             KITE_HTTP_CALL(QX_LayerFirstLogin::onHttpSdkLogin));
}

void QX_LayerFirstLogin::onGusetLoginStart() {
    messages()->showMessage(" ", kSdkWaitSeconds);
    showRoot(false);
    QX_AccountProtocol::send(QX_AccountProtocol::guestAccount(), this,
                             KITE_HTTP_CALL(QX_LayerFirstLogin::onHttpGuestAccount));
}

void QX_LayerFirstLogin::sendhttp_account_verify() {
    if (account_.empty()) {
        messages()->showMessage("账号不能为空!");
        return;
    }
    if (!guest_ && !QX_AccountFile::isDigest(password_)) {
        // An account logs in with its password digest only; none could be made
        // (the password salt is not set).
        QX_LOG("QX_LayerFirstLogin: the account has no password digest (is the password salt set?); the login fails");
        messages()->removeALLMessage();
        messages()->showMessage(QX_AccountReplies::resultText(4, 0, QX_AccountReplies::kUnreadable, false));
        return;
    }
    QX_AccountProtocol::send(QX_AccountProtocol::accountLogin(account_, password_), this,
                             KITE_HTTP_CALL(QX_LayerFirstLogin::onHttpAccountLogin));
}

void QX_LayerFirstLogin::sendhttp_notice_request() {
    QX_AccountProtocol::send(QX_AccountProtocol::loginNotice(), this, KITE_HTTP_CALL(QX_LayerFirstLogin::onHttpNotice));
}

// ---- HTTP adapters

void QX_LayerFirstLogin::onHttpServerList(kite::HttpClient*, kite::HttpResponse* r) {
    if (r != nullptr && inRunningScene("server list")) recvServerList(r->status(), r->body());
}

void QX_LayerFirstLogin::onHttpSdkLogin(kite::HttpClient*, kite::HttpResponse* r) {
    if (r != nullptr && inRunningScene("SDK login")) recvSdkLogin(r->status(), r->body(), false);
}

void QX_LayerFirstLogin::onHttpGuestSdkLogin(kite::HttpClient*, kite::HttpResponse* r) {
    if (r != nullptr && inRunningScene("guest login")) recvSdkLogin(r->status(), r->body(), true);
}

void QX_LayerFirstLogin::onHttpGuestAccount(kite::HttpClient*, kite::HttpResponse* r) {
    if (r != nullptr && inRunningScene("guest account")) recvGuestAccount(r->status(), r->body());
}

void QX_LayerFirstLogin::onHttpAccountLogin(kite::HttpClient*, kite::HttpResponse* r) {
    if (r != nullptr && inRunningScene("account login")) recvAccountLogin(r->status(), r->body());
}

void QX_LayerFirstLogin::onHttpNotice(kite::HttpClient*, kite::HttpResponse* r) {
    if (r != nullptr && inRunningScene("notice")) recvNotice(r->status(), r->body());
}

// ---- Replies

void QX_LayerFirstLogin::recvServerList(long status, const std::string& body) {
    messages()->removeALLMessage();
    const QX_ListReply reply = QX_AccountReplies::readServerList(status, body);
    if (!reply.ok || !QX_ServerList::getInstance()->initList(reply.json)) {
        messages()->showMessage(kListFailed);
        return;
    }
    NSGameHelper::setShown(serverList_.get(), false);
    resetRecentlyServerNode();
}

QX_ServerList* QX_LayerFirstLogin::takeServerList(const QX_ListReply& reply) {
    QX_ServerList* list = QX_ServerList::getInstance();
    if (list->initList(reply.json)) return list;
    messages()->showMessage(kListFailed);
    showRoot(true);
    return nullptr;
}

void QX_LayerFirstLogin::recvSdkLogin(long status, const std::string& body, bool afterGuest) {
    messages()->removeALLMessage();
    if (status != 200) {
        showRoot(true);
        QX_LOG("couldn't connect to the account server.");
        sendhttp_notice_request();
        return;
    }
    const QX_ListReply reply = afterGuest ? QX_AccountReplies::readAccountLogin(status, body)
                                          : QX_AccountReplies::readSdkLogin(status, body);
    if (!reply.ok) {
        const char* text = QX_AccountReplies::resultText(2, status, reply.result, afterGuest);
        if (text != nullptr) messages()->showMessage(text);
        showRoot(true);
        return;
    }
    // A login without servers is no login: nothing is stored, nothing started.
    QX_ServerList* list = takeServerList(reply);
    if (list == nullptr) return;
    resetRecentlyServerNode();
    list->m_strAccountID = reply.accountId;
    list->m_nValidTime = reply.validTime;
    if (QX_ClientSocket::isAlive()) {
        QX_LOG("socket is old");
        QX_ClientSocket::destroyInstance();
    } else {
        QX_LOG("socket is new");
    }
    setDefaultServerInfo();
    list->m_strAccount = sdkUid_;
    list->setIsGuest(guest_);
    createAccInfo(sdkUid_, list->m_strPassword);
    messages()->removeALLMessage();
    if (guest_) {
        startGameLogin();
        return;
    }
    loggedIn_ = true;
    NSGameHelper::setShown(m_pNodeServerList, true);
    showRoot(true);
}

void QX_LayerFirstLogin::recvGuestAccount(long status, const std::string& body) {
    const QX_GuestReply reply = QX_AccountReplies::readGuest(status, body);
    if (status != 200) {
        messages()->removeALLMessage();
        messages()->showMessage("连接超时, 请检查网路");
        showRoot(true);
        return;
    }
    if (!reply.ok) {
        messages()->removeALLMessage();
        messages()->showMessage("被禁止使用游客帐号");
        showRoot(true);
        return;
    }
    stored_ = true;
    QX_ServerList* list = QX_ServerList::getInstance();
    list->setIsGuest(true);
    sdkUid_ = reply.account;
    list->m_strPassword = reply.password;
    QX_AccountProtocol::send(QX_AccountProtocol::accountLogin(reply.account, reply.password), this,
                             KITE_HTTP_CALL(QX_LayerFirstLogin::onHttpGuestSdkLogin));
}

void QX_LayerFirstLogin::recvAccountLogin(long status, const std::string& body) {
    messages()->removeALLMessage();
    const QX_ListReply reply = QX_AccountReplies::readAccountLogin(status, body);
    if (!reply.ok) {
        const char* text = QX_AccountReplies::resultText(4, status, reply.result, false);
        if (text != nullptr) messages()->showMessage(text);
        return;
    }
    QX_ServerList* list = takeServerList(reply);
    if (list == nullptr) return;
    list->m_strAccountID = reply.accountId;
    resetRecentlyServerNode();
    setDefaultServerInfo();
    list->m_strAccount = account_;
    list->m_strPassword = password_;
    list->m_strLoginTicket = reply.loginTicket;
    list->m_nValidTime = reply.validTime;
    list->setIsGuest(guest_);
    if (!stored_) saveAccount();
    loggedIn_ = true;
    showRoot(true);
    NSGameHelper::setShown(m_pNodeServerList, true);
    if (usesAccountLogin(NSGameHelper::getSrcType())) onLoginClicked(nullptr, 0);
}

void QX_LayerFirstLogin::recvNotice(long status, const std::string& body) {
    const QX_NoticeReply reply = QX_AccountReplies::readNotice(status, body);
    if (!reply.ok) {
        messages()->showMessage("公告服务器连接超时, 请检查网路");
        return;
    }
    messages()->showMessage("提示:", reply.text.c_str(), "确定");
}

// ---- Login button and the SDK

void QX_LayerFirstLogin::startGameLogin() {
    QX_SceneServerList* layer = getSceneServerList();
    if (layer == nullptr) return;
    layer->setVisible(false);
    layer->sendversion();
}

void QX_LayerFirstLogin::onLoginClicked(kite::Object*, unsigned int) {
    if (loggedIn_) {
        startGameLogin();
        return;
    }
    if (!usesAccountLogin(NSGameHelper::getSrcType())) {
        onSdkLogin();
        return;
    }
    if (!account_.empty()) {
        messages()->showMessage("", kWaitSeconds);
        sendhttp_account_verify();
        return;
    }
    guest_ = true;
    onSdkLogin();
    showRoot(true);
}

void QX_LayerFirstLogin::onGusetLoginClicked(kite::Object*, unsigned int) { onSdkLogin(); }

// ---- Sub-windows

QX_SceneServerList* QX_LayerFirstLogin::getSceneServerList() {
    return subWindow(this, serverList_, "the server list");
}

QX_LayerAccountMgr* QX_LayerFirstLogin::getSceneAccountMgr() {
    return subWindow(this, accountMgr_, "the account window");
}

void QX_LayerFirstLogin::onClickServerList(kite::Object*) {
    NSGameHelper::setShown(getSceneServerList(), true);
    showRoot(false);
}

void QX_LayerFirstLogin::onClickInputAccount(kite::Object*) {
    if (QX_LayerAccountMgr* window = getSceneAccountMgr()) {
        window->setVisible(true);
        // Now under the page: the redraw finds it and fills in its account.
        window->onResetWnd();
    }
    showRoot(false);
}

void QX_LayerFirstLogin::onServerNodeTouched(kite::Node*) {
    NSGameHelper::setShown(serverList_.get(), false);
    showRoot(true);
    QX_ServerList* list = QX_ServerList::getInstance();
    list->addRecentlyServerId(QX_ServerList::m_nSelectServerid);
    list->saveRecentlyServerList();
    resetRecentlyServerNode();
}

void QX_LayerFirstLogin::onServerListClosed(kite::Object*) {
    NSGameHelper::setShown(serverList_.get(), false);
    showRoot(true);
}

void QX_LayerFirstLogin::onAccountMgrReturnBack() {
    saveAccount();
    NSGameHelper::setShown(accountMgr_.get(), false);
    showRoot(true);
    resetAccount();
}

QX_LayerFirstLogin* QX_LayerFirstLogin::above(kite::Node* node) {
    for (kite::Node* n = node; n != nullptr; n = n->parent()) {
        if (QX_LayerFirstLogin* page = dynamic_cast<QX_LayerFirstLogin*>(n)) return page;
    }
    return nullptr;
}

void QX_LayerFirstLogin::chooseServer(int id, kite::Node* from) {
    kite::RefPtr<kite::Node> hold(from);
    QX_ServerList::m_nSelectServerid = static_cast<unsigned short>(id);
    if (const QX_ServerRecord* server = QX_ServerList::getInstance()->getServerListByID(id)) {
        QX_ClientSocket* socket = QX_ClientSocket::getInstance();
        socket->setServerIP(server->ip.c_str());
        socket->setServerPort(server->port);
    }
    if (QX_LayerFirstLogin* page = above(from)) {
        page->onServerNodeTouched(from);
    } else {
        QX_LOG("QX_LayerFirstLogin: a server was chosen with no login page above");
    }
}

void QX_LayerFirstLogin::closeAccountMgr() {
    NSGameHelper::setShown(accountMgr_.get(), false);
    showRoot(true);
}

// ---- Labels

std::string QX_LayerFirstLogin::accountLabelText(const std::string& account) {
    if (account.empty()) return "游客体验";
    if (account.size() <= 7) return account;
    size_t cut = 8;
    if (cut >= account.size()) return account;
    // Step back over continuation bytes so a character is never split.
    while (cut > 0 && (static_cast<unsigned char>(account[cut]) & 0xC0) == 0x80) --cut;
    return account.substr(0, cut);
}

void QX_LayerFirstLogin::resetAccount() { NSGameHelper::setText(LabelAccount, accountLabelText(account_)); }

void QX_LayerFirstLogin::resetRecentlyServerNode() {
    const int id = QX_ServerList::m_nSelectServerid;
    if (id == 0) return;
    const QX_ServerRecord* server = QX_ServerList::getInstance()->getServerListByID(id);
    if (server == nullptr) return;
    NSGameHelper::setText(ServerName, server->name);
    char text[32];
    std::snprintf(text, sizeof(text), "%d区", server->id);
    NSGameHelper::setText(ServerID, text);
    NSGameHelper::setShown(m_pNodeServerState1, false);
    NSGameHelper::setShown(m_pNodeServerState2, false);
    NSGameHelper::setShown(m_pNodeServerState3, false);
    if (server->status == 1) {
        NSGameHelper::setShown(m_pNodeServerState3, true);
    } else if (server->status == 2) {
        NSGameHelper::setShown(m_pNodeServerState2, true);
    } else {
        NSGameHelper::setShown(m_pNodeServerState1, true);
    }
}

void QX_LayerFirstLogin::setDefaultServerInfo() {
    QX_ServerList* list = QX_ServerList::getInstance();
    QX_ClientSocket* socket = QX_ClientSocket::getInstance();
    socket->setServerIP(list->m_strSelectIp.c_str());
    socket->setServerPort(list->m_nSelectPort);
}

// ---- account.xml

void QX_LayerFirstLogin::saveAccount() {
    QX_AccountFile::Entry entry;
    entry.account = account_;
    entry.password = password_;
    entry.guest = guest_;
    QX_AccountFile::write(entry, false);
}

void QX_LayerFirstLogin::createAccInfo(const std::string& account, const std::string& password) {
    QX_AccountFile::Entry entry;
    entry.account = account;
    entry.password = password;
    entry.guest = true;
    QX_AccountFile::write(entry, true);
}

void QX_LayerFirstLogin::loadAccount() {
    std::vector<QX_AccountFile::Entry> entries;
    if (!QX_AccountFile::read(&entries)) return;
    bool rewrite = false;
    for (const QX_AccountFile::Entry& entry : entries) {
        account_ = entry.account;
        guest_ = entry.guest;
        if (!entry.guest && !QX_AccountFile::isDigest(entry.password)) {
            // A typed password was stored: keep its digest only. Without the
            // salt no digest can be made: the file stays as it is (its password
            // would be lost), and the page holds none, so that login fails.
            password_ = QX_AccountProtocol::passwordDigest(entry.password);
            if (password_.empty()) QX_LOG("QX_LayerFirstLogin: the password salt is not set; account.xml is left as it is");
            else rewrite = true;
        } else {
            password_ = entry.password;
        }
    }
    if (rewrite) saveAccount();
    stored_ = true;
    resetAccount();
}

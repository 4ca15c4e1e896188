// The first login page: logs the player in over HTTP (through the platform
// SDK, or with the account of account.xml or of the account window), shows
// the server the player will enter, opens the server panel, and starts the
// game-server login when the login button is pressed after a successful
// HTTP login.
//
// Source types 0, 1 and 65 use the account login of this page; every other
// source type (68 in this build) uses the SDK login.
//
// Credentials: the page keeps the password value of the login key only (an
// account's password digest, a guest's issued password); a typed password is
// digested in setPassword at once. No log line carries an account's password,
// digest, key or the SDK uid.
//
// Requests retain the page until their replies ran; a reply that arrives
// after the page left the running scene only logs.
#pragma once

#include <string>

#include "QX_GVLoginListener.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ControlButton;
class HttpClient;
class HttpResponse;
class TtfLabel;
}  // namespace kite

class QX_LayerAccountMgr;
class QX_ServerList;
class QX_SceneServerList;
struct QX_ListReply;

class QX_LayerFirstLogin : public QX_ResWindow,
                           public QX_GVLoginListener,
                           public kite::DeclaredLayout<QX_LayerFirstLogin> {
public:
    KITE_CREATE(QX_LayerFirstLogin)
    QX_LayerFirstLogin();
    ~QX_LayerFirstLogin() override;
    bool init() override;

    static const kite::LayoutDeclaration& declaration();

    virtual const std::string& getAccount() const { return account_; }
    virtual void setAccount(const char* account) { account_ = account ? account : ""; }
    // The password value (digest or a guest's issued password).
    virtual const std::string& getPassword() const { return password_; }
    // A typed password: kept as its digest only.
    virtual void setPassword(const char* typed);

    // ---- Logins
    void onLoginStart(const char* uid) override;
    void onLoginStart(const char*, const char*) {}
    void onLoginStart(const char*, const char*, const char*) {}
    void onLoginStart(const char*, const char*, const char*, const char*) {}
    void onGusetLoginStart();
    void onSdkLogin();
    void sendhttp_getServerList();
    void sendhttp_account_verify();
    void sendhttp_notice_request();

    // ---- Reply handlers (any status, any body)
    void recvServerList(long status, const std::string& body);
    // Replies 2, and 4 after an issued guest account.
    void recvSdkLogin(long status, const std::string& body, bool afterGuest);
    void recvGuestAccount(long status, const std::string& body);
    // Reply 4 of a typed account.
    void recvAccountLogin(long status, const std::string& body);
    void recvNotice(long status, const std::string& body);

    // ---- Server panel and account window
    void onServerNodeTouched(kite::Node* node);
    void onServerListClosed(kite::Object* sender);
    void onAccountMgrReturnBack();
    // Hides the account window and shows the page, the account unchanged.
    void closeAccountMgr();
    QX_SceneServerList* getSceneServerList();
    QX_LayerAccountMgr* getSceneAccountMgr();

    void resetAccount();
    void resetRecentlyServerNode();
    void setDefaultServerInfo();

    // ---- account.xml
    void saveAccount();
    void createAccInfo(const std::string& account, const std::string& password);
    void loadAccount();

    // ---- Layout handlers
    void onClickInputAccount(kite::Object* sender);
    void onClickInputAccountGuest(kite::Object*) {}
    void onClickServerList(kite::Object* sender);
    void onGusetLoginClicked(kite::Object* sender, unsigned int events);
    void onLoginClicked(kite::Object* sender, unsigned int events);
    void onLoginClicked1(kite::Object*, unsigned int) {}
    void onLoginClicked2(kite::Object*, unsigned int) {}

    // ---- Flags
    bool getGuest() const { return guest_; }
    void setGuest(bool guest) { guest_ = guest; }
    bool isStored() const { return stored_; }
    bool isLoggedIn() const { return loggedIn_; }
    kite::Node* getRootNode() const { return root_.get(); }
    QX_SceneServerList* existingServerList() const { return serverList_.get(); }
    QX_LayerAccountMgr* existingAccountMgr() const { return accountMgr_.get(); }
    kite::TtfLabel* getAccountLabel() const { return LabelAccount; }
    kite::TtfLabel* getServerIdLabel() const { return ServerID; }
    kite::TtfLabel* getServerNameLabel() const { return ServerName; }
    kite::Node* getStateNode(int i) const;
    kite::Node* getAccountNode() const { return node_account; }
    kite::Node* getServerListNode() const { return m_pNodeServerList; }

    // The account label's text for an account: "游客体验" when empty, at most
    // 8 bytes cut at a character boundary when longer than 7 bytes.
    static std::string accountLabelText(const std::string& account);
    // Source types 0, 1 and 65 log in with an account; every other with the SDK.
    static bool usesAccountLogin(int srcType);

    // The first login page among the node's ancestors (the node included), or null.
    static QX_LayerFirstLogin* above(kite::Node* node);
    // A server chosen on the panel: it becomes the class-wide selected id; the
    // socket gets its host and port when it is in the list; then the page
    // above `from` runs onServerNodeTouched.
    static void chooseServer(int id, kite::Node* from);

    static bool m_bSkipLogin;
    static constexpr const char* kLayoutFile = "res/login_layer_defult.ccbi";

private:
    // HTTP adapters.
    void onHttpServerList(kite::HttpClient* client, kite::HttpResponse* response);
    void onHttpSdkLogin(kite::HttpClient* client, kite::HttpResponse* response);
    void onHttpGuestSdkLogin(kite::HttpClient* client, kite::HttpResponse* response);
    void onHttpGuestAccount(kite::HttpClient* client, kite::HttpResponse* response);
    void onHttpAccountLogin(kite::HttpClient* client, kite::HttpResponse* response);
    void onHttpNotice(kite::HttpClient* client, kite::HttpResponse* response);
    // False (logged) when the page is no longer in the running scene.
    bool inRunningScene(const char* reply) const;
    void showRoot(bool shown);
    // The server list filled from a login's reply; null (the failure said, the page shown again) when
    // the reply has no list.
    QX_ServerList* takeServerList(const QX_ListReply& reply);
    void startGameLogin();

    std::string account_;
    std::string password_;
    std::string sdkUid_;
    bool guest_ = false;
    bool stored_ = false;
    bool loggedIn_ = false;
    kite::RefPtr<kite::Node> root_;
    kite::RefPtr<QX_SceneServerList> serverList_;
    kite::RefPtr<QX_LayerAccountMgr> accountMgr_;

    kite::ControlButton* m_pGuest = nullptr;
    kite::TtfLabel* LabelAccount = nullptr;
    kite::TtfLabel* ServerID = nullptr;
    kite::TtfLabel* ServerName = nullptr;
    kite::Node* m_pNodeServerState1 = nullptr;
    kite::Node* m_pNodeServerState2 = nullptr;
    kite::Node* m_pNodeServerState3 = nullptr;
    kite::Node* node_account = nullptr;
    kite::Node* m_pNodeServerList = nullptr;
};

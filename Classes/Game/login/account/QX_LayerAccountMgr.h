// The account window of the first login page: three tabs (existing account,
// new account, change password). It hands a typed account back to the page
// or registers a new account with the account server (request 5; with the
// tag 105, the binding of the guest account, request 6 with the device id).
//
// Typed passwords go to the page (which keeps their digest only) or into the
// requests as digests; no log line carries a box's text.
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class EditBox;
class HttpClient;
class HttpResponse;
class MenuItem;
}  // namespace kite

class QX_LayerFirstLogin;

class QX_LayerAccountMgr : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerAccountMgr> {
public:
    KITE_CREATE(QX_LayerAccountMgr)
    bool init() override;

    static const kite::LayoutDeclaration& declaration();

    // Existing-account tab, filled with the page's account.
    void onResetWnd() override;

    // Tabs.
    void onExistAccountLogin(kite::Object* sender);
    void onNewAccountRegist(kite::Object* sender);
    void onChangePassword(kite::Object* sender);

    // Buttons.
    void onFilledAccountClick(kite::Object* sender, unsigned int events);
    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onBackClicked(kite::Object* sender, unsigned int events);
    void onChangeAffirmClicked(kite::Object*, unsigned int) {}
    void onReturnBack(kite::Object* sender, unsigned int events);

    // The new-account checks; fills the four texts; true when they pass.
    bool checkRegistAccount(std::string* account, std::string* password, std::string* password2, std::string* phone);
    void sendhttp_regist_account(const std::string& account, const std::string& password, const std::string& phone);
    void sendhttp_regist_account_guest(const std::string& account, const std::string& password,
                                       const std::string& phone);
    // The reply of both (any status, any body).
    void recvhttp_regist_account(long status, const std::string& body);

    kite::EditBox* box(const char* name) const;
    kite::Node* getPanel(int tab) const;
    kite::MenuItem* getTabButton(int tab) const;

    static constexpr const char* kLayoutFile = "res/login_layer_account.ccbi";
    static constexpr int kBindTag = 105;

private:
    void switchTab(int tab);
    void onHttpRegist(kite::HttpClient* client, kite::HttpResponse* response);
    QX_LayerFirstLogin* page();

    kite::Node* node_exist_login = nullptr;
    kite::Node* node_account_regist = nullptr;
    kite::Node* node_change_password = nullptr;
    kite::EditBox* ExistAccount = nullptr;
    kite::EditBox* ExistPassword = nullptr;
    kite::EditBox* NewAccount = nullptr;
    kite::EditBox* NewPassword1 = nullptr;
    kite::EditBox* NewPassword2 = nullptr;
    kite::EditBox* MobilephoneNumber = nullptr;
    kite::EditBox* ChangeOfAccount = nullptr;
    kite::EditBox* ChangeOfPassword1 = nullptr;
    kite::EditBox* ChangeOfPassword2 = nullptr;
    kite::EditBox* ChangeOfPasswordAffirm = nullptr;
    kite::MenuItem* menuimage_login = nullptr;
    kite::MenuItem* menuimage_register = nullptr;
    kite::MenuItem* menuimage_resetpw = nullptr;
};

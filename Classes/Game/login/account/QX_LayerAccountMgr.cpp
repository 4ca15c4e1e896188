#include "QX_LayerAccountMgr.h"

#include <cstring>

#include "NSGameHelperNodes.h"
#include "OCandCppHelper.h"
#include "QX_AccountProtocol.h"
#include "QX_AccountReplies.h"
#include "QX_LayerFirstLogin.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_RegistCheck.h"
#include "QX_RegistReply.h"
#include "QX_ServerList.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/HttpClient.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/MenuItem.h"

namespace {

const float kRegistWaitSeconds = 30.0f;

QX_Message* messages() { return QX_Message::sharedQX_Message(); }

std::string textOf(const kite::EditBox* box) { return box != nullptr ? box->text() : std::string(); }

void setPasswordBox(kite::EditBox* box) {
    if (box != nullptr) box->setInputFlag(kite::EditBoxInputFlag::Password);
}

}  // namespace

const kite::LayoutDeclaration& QX_LayerAccountMgr::declaration() {
    typedef QX_LayerAccountMgr W;
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<W>()
            .member("node_exist_login", &W::node_exist_login)
            .member("node_account_regist", &W::node_account_regist)
            .member("node_change_password", &W::node_change_password)
            .member("ExistAccount", &W::ExistAccount)
            .member("ExistPassword", &W::ExistPassword)
            .member("NewAccount", &W::NewAccount)
            .member("NewPassword1", &W::NewPassword1)
            .member("NewPassword2", &W::NewPassword2)
            .member("MobilephoneNumber", &W::MobilephoneNumber)
            .member("ChangeOfAccount", &W::ChangeOfAccount)
            .member("ChangeOfPassword1", &W::ChangeOfPassword1)
            .member("ChangeOfPassword2", &W::ChangeOfPassword2)
            .member("ChangeOfPasswordAffirm", &W::ChangeOfPasswordAffirm)
            .member("menuimage_login", &W::menuimage_login)
            .on("onExistAccountLogin")
            .member("menuimage_register", &W::menuimage_register)
            .on("onNewAccountRegist")
            .member("menuimage_resetpw", &W::menuimage_resetpw)
            .on("onChangePassword")
            .menuHandler("onExistAccountLogin", &W::onExistAccountLogin)
            .menuHandler("onNewAccountRegist", &W::onNewAccountRegist)
            .menuHandler("onChangePassword", &W::onChangePassword)
            .controlHandler("onFilledAccountClick", &W::onFilledAccountClick)
            .controlHandler("onCommitClicked", &W::onCommitClicked)
            .controlHandler("onBackClicked", &W::onBackClicked)
            .controlHandler("onChangeAffirmClicked", &W::onChangeAffirmClicked)
            .controlHandler("onReturnBack", &W::onReturnBack)
            .build();
    return decl;
}

bool QX_LayerAccountMgr::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    onResetWnd();
    setPasswordBox(ExistPassword);
    setPasswordBox(NewPassword1);
    setPasswordBox(NewPassword2);
    setPasswordBox(ChangeOfPassword1);
    setPasswordBox(ChangeOfPassword2);
    setPasswordBox(ChangeOfPasswordAffirm);
    return true;
}

QX_LayerFirstLogin* QX_LayerAccountMgr::page() { return QX_LayerFirstLogin::above(parent()); }

kite::EditBox* QX_LayerAccountMgr::box(const char* name) const {
    struct Entry {
        const char* name;
        kite::EditBox* box;
    } boxes[] = {{"ExistAccount", ExistAccount},         {"ExistPassword", ExistPassword},
                 {"NewAccount", NewAccount},             {"NewPassword1", NewPassword1},
                 {"NewPassword2", NewPassword2},         {"MobilephoneNumber", MobilephoneNumber},
                 {"ChangeOfAccount", ChangeOfAccount},   {"ChangeOfPassword1", ChangeOfPassword1},
                 {"ChangeOfPassword2", ChangeOfPassword2}, {"ChangeOfPasswordAffirm", ChangeOfPasswordAffirm}};
    for (const Entry& e : boxes) {
        if (name != nullptr && std::strcmp(e.name, name) == 0) return e.box;
    }
    return nullptr;
}

kite::Node* QX_LayerAccountMgr::getPanel(int tab) const {
    return tab == 0 ? node_exist_login : tab == 1 ? node_account_regist : tab == 2 ? node_change_password : nullptr;
}

kite::MenuItem* QX_LayerAccountMgr::getTabButton(int tab) const {
    return tab == 0 ? menuimage_login : tab == 1 ? menuimage_register : tab == 2 ? menuimage_resetpw : nullptr;
}

void QX_LayerAccountMgr::onResetWnd() {
    switchTab(0);
    QX_LayerFirstLogin* owner = page();
    if (ExistAccount != nullptr) ExistAccount->setText(owner != nullptr ? owner->getAccount().c_str() : "");
    if (ExistPassword != nullptr) ExistPassword->setText("");
}

// ---- Tabs

void QX_LayerAccountMgr::switchTab(int tab) {
    for (int i = 0; i < 3; ++i) {
        NSGameHelper::setShown(getPanel(i), i == tab);
        NSGameHelper::setEnabled(getTabButton(i), i != tab);
    }
}

void QX_LayerAccountMgr::onExistAccountLogin(kite::Object*) { switchTab(0); }

void QX_LayerAccountMgr::onNewAccountRegist(kite::Object*) { switchTab(1); }

void QX_LayerAccountMgr::onChangePassword(kite::Object*) { switchTab(2); }

// ---- Buttons

void QX_LayerAccountMgr::onFilledAccountClick(kite::Object*, unsigned int) {
    const std::string account = textOf(ExistAccount);
    const std::string password = textOf(ExistPassword);
    if (account.empty() || password.empty()) {
        messages()->showMessage("账号和密码不能为空");
        return;
    }
    QX_LayerFirstLogin* owner = page();
    if (owner == nullptr) {
        QX_LOG("QX_LayerAccountMgr: no login page to hand the account to");
        return;
    }
    kite::RefPtr<QX_LayerFirstLogin> holdPage(owner);
    owner->setAccount(account.c_str());
    owner->setPassword(password.c_str());
    owner->setGuest(false);
    owner->onAccountMgrReturnBack();
}

bool QX_LayerAccountMgr::checkRegistAccount(std::string* account, std::string* password, std::string* password2,
                                            std::string* phone) {
    const std::string a = textOf(NewAccount);
    const std::string p1 = textOf(NewPassword1);
    const std::string p2 = textOf(NewPassword2);
    const std::string ph = textOf(MobilephoneNumber);
    if (account) *account = a;
    if (password) *password = p1;
    if (password2) *password2 = p2;
    if (phone) *phone = ph;
    const QX_RegistCheck::Result result = QX_RegistCheck::check(a, p1, p2);
    if (const char* line = QX_RegistCheck::logLine(result)) QX_LOG("%s", line);
    switch (result) {
        case QX_RegistCheck::kOk: return true;
        case QX_RegistCheck::kEmptyAccount: messages()->showMessage("", "账号不能为空.", "确定"); break;
        case QX_RegistCheck::kDirtyAccount: messages()->showMessage("错误", "含有非法字符, 请修改您的名字", "确定"); break;
        case QX_RegistCheck::kEmptyPassword: messages()->showMessage("", "密码不能为空.", "确定"); break;
        case QX_RegistCheck::kBadPasswordChar: messages()->showMessage("错误", "密码只能用数字和字母", "确定"); break;
        case QX_RegistCheck::kEmptyConfirm: messages()->showMessage("", "密码确认不能为空.", "确定"); break;
        case QX_RegistCheck::kPasswordsDiffer: messages()->showMessage("", "密码不匹配.", "确定"); break;
    }
    return false;
}

void QX_LayerAccountMgr::onCommitClicked(kite::Object*, unsigned int) {
    std::string account, password, password2, phone;
    if (!checkRegistAccount(&account, &password, &password2, &phone)) {
        QX_LOG("Input error!");
        return;
    }
    messages()->showMessage("", kRegistWaitSeconds);
    if (tag() == kBindTag) {
        sendhttp_regist_account_guest(account, password, phone);
    } else {
        sendhttp_regist_account(account, password, phone);
    }
}

void QX_LayerAccountMgr::sendhttp_regist_account(const std::string& account, const std::string& password,
                                                 const std::string& phone) {
    QX_AccountProtocol::send(QX_AccountProtocol::registration(account, password, phone), this,
                             KITE_HTTP_CALL(QX_LayerAccountMgr::onHttpRegist));
}

void QX_LayerAccountMgr::sendhttp_regist_account_guest(const std::string& account, const std::string& password,
                                                       const std::string& phone) {
    QX_ServerList* list = QX_ServerList::getInstance();
    QX_AccountProtocol::send(
        QX_AccountProtocol::guestBind(list->m_strAccount, list->m_strPassword, account, password, phone, true), this,
        KITE_HTTP_CALL(QX_LayerAccountMgr::onHttpRegist));
}

void QX_LayerAccountMgr::onHttpRegist(kite::HttpClient*, kite::HttpResponse* response) {
    if (response == nullptr) return;
    if (page() == nullptr) {
        QX_LOG("QX_LayerAccountMgr: the registration reply came after the window closed; ignored");
        return;
    }
    recvhttp_regist_account(response->status(), response->body());
}

void QX_LayerAccountMgr::recvhttp_regist_account(long status, const std::string& body) {
    if (!QX_RegistReply::accept(status, body)) return;
    QX_LayerFirstLogin* owner = page();
    if (owner == nullptr) return;
    kite::RefPtr<QX_LayerFirstLogin> holdPage(owner);
    owner->setAccount(textOf(NewAccount).c_str());
    owner->setPassword(textOf(NewPassword1).c_str());
    owner->setGuest(false);
    owner->onAccountMgrReturnBack();
}

void QX_LayerAccountMgr::onBackClicked(kite::Object*, unsigned int) {
    QX_LayerFirstLogin* owner = page();
    if (owner == nullptr) return;
    kite::RefPtr<QX_LayerFirstLogin> holdPage(owner);
    owner->setGuest(true);
    owner->onSdkLogin();
}

void QX_LayerAccountMgr::onReturnBack(kite::Object*, unsigned int) {
    QX_LayerFirstLogin* owner = page();
    if (owner != nullptr) owner->closeAccountMgr();
}

#include "QX_SceneRegist.h"

#include "NSGameHelper.h"
#include "QX_AccountFile.h"
#include "QX_AccountProtocol.h"
#include "QX_AccountReplies.h"
#include "QX_LayerRoleDetail.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_RegistCheck.h"
#include "QX_RegistReply.h"
#include "QX_SceneMain.h"
#include "QX_ServerList.h"
#include "QX_TutorialMgr.h"
#include "kite/layout/LayoutLoaderLibrary.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/HttpClient.h"

namespace {

const float kRegistWaitSeconds = 30.0f;

QX_Message* messages() { return QX_Message::sharedQX_Message(); }

std::string textOf(const kite::EditBox* box) { return box != nullptr ? box->text() : std::string(); }

void setUpBox(kite::EditBox* box, kite::EditBoxDelegate* delegate) {
    if (box == nullptr) return;
    box->setFontColor(kite::Color3B::white());
    box->setDelegate(delegate);
}

}  // namespace

QX_SceneRegist::QX_SceneRegist() = default;

QX_SceneRegist::~QX_SceneRegist() {
    if (!built_) return;
    kite::LayoutLoaderLibrary::shared()->unregisterLoader(kLoaderName);
    QX_TutorialMgr::getInstance()->SetModelDilogState(kLoaderName, false);
}

const kite::LayoutDeclaration& QX_SceneRegist::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_SceneRegist>()
            .member("Account", &QX_SceneRegist::Account)
            .member("Password", &QX_SceneRegist::Password)
            .member("Password2", &QX_SceneRegist::Password2)
            .member("MobilephoneNumber", &QX_SceneRegist::MobilephoneNumber)
            .menuHandler("onCloseClick", &QX_SceneRegist::onCloseClick)
            .controlHandler("onCommitClicked", &QX_SceneRegist::onCommitClicked)
            .build();
    return decl;
}

bool QX_SceneRegist::init(int tag) {
    setTag(tag);
    built_ = true;
    QX_TutorialMgr::getInstance()->SetModelDilogState(kLoaderName, true);
    return init();
}

bool QX_SceneRegist::init() {
    if (!QX_ResWindow::init()) return false;
    setShowRoleInfoPanel(true);
    if (!built_) return true;
    kite::LayoutLoaderLibrary::shared()->registerLoader(kLoaderName, [] { return QX_SceneRegist::createUnbuilt(); });
    kite::Node* root = loadResource(tag() == kBindTag ? kBindLayout : kRegistLayout);
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    if (root != nullptr) addChild(root);
    setUpBox(Account, this);
    if (Account != nullptr) Account->setInputMode(7);
    setUpBox(Password, this);
    if (Password != nullptr) {
        Password->setInputFlag(kite::EditBoxInputFlag::Password);
        Password->setInputMode(kite::EditBoxInputMode::SingleLine);
    }
    setUpBox(Password2, this);
    if (Password2 != nullptr) {
        Password2->setInputFlag(kite::EditBoxInputFlag::Password);
        Password2->setInputMode(kite::EditBoxInputMode::SingleLine);
    }
    setUpBox(MobilephoneNumber, this);
    return true;
}

void QX_SceneRegist::onNodeLoaded(kite::Node*, kite::LayoutReader*) { QX_LOG("QX_SceneRegist: layout loaded"); }

// ---- Edit boxes

void QX_SceneRegist::editBoxEditingDidBegin(kite::EditBox* box) {
    QX_LOG("editBox %p DidBegin !", static_cast<void*>(box));
}

void QX_SceneRegist::editBoxEditingDidEnd(kite::EditBox* box) {
    QX_LOG("editBox %p DidEnd !", static_cast<void*>(box));
    if (box == nullptr) return;
    const std::string text = box->text();
    const std::string stripped = NSGameHelper::withoutSixPerEmSpaces(text);
    if (stripped != text) box->setText(stripped.c_str());
}

void QX_SceneRegist::editBoxTextChanged(kite::EditBox* box, const std::string&) {
    // The text may be a password: it is not logged.
    QX_LOG("editBox %p TextChanged", static_cast<void*>(box));
}

void QX_SceneRegist::editBoxReturn(kite::EditBox* box) { QX_LOG("editBox %p was returned !", static_cast<void*>(box)); }

// ---- Commit

void QX_SceneRegist::onCommitClicked(kite::Object*, unsigned int) {
    const std::string account = textOf(Account);
    const std::string password = textOf(Password);
    const std::string password2 = textOf(Password2);
    const QX_RegistCheck::Result result = QX_RegistCheck::check(account, password, password2);
    if (const char* line = QX_RegistCheck::logLine(result)) QX_LOG("%s", line);
    switch (result) {
        case QX_RegistCheck::kOk: break;
        case QX_RegistCheck::kEmptyAccount: messages()->showMessage("账号不能为空."); return;
        case QX_RegistCheck::kDirtyAccount: messages()->showMessage("含有非法字符，请修改您的名字"); return;
        case QX_RegistCheck::kEmptyPassword: messages()->showMessage("密码不能为空."); return;
        case QX_RegistCheck::kBadPasswordChar: messages()->showMessage("密码只能用数字和字母"); return;
        case QX_RegistCheck::kEmptyConfirm: messages()->showMessage("密码确认不能为空."); return;
        case QX_RegistCheck::kPasswordsDiffer: messages()->showMessage("密码不匹配."); return;
    }
    const std::string phone = textOf(MobilephoneNumber);
    messages()->showMessage("", kRegistWaitSeconds);
    if (tag() == kBindTag) {
        QX_ServerList* list = QX_ServerList::getInstance();
        QX_AccountProtocol::send(
            QX_AccountProtocol::guestBind(list->m_strAccount, list->m_strPassword, account, password, phone, false),
            this, KITE_HTTP_CALL(QX_SceneRegist::onHttpRegist));
    } else {
        QX_AccountProtocol::send(QX_AccountProtocol::registration(account, password, phone), this,
                                 KITE_HTTP_CALL(QX_SceneRegist::onHttpRegist));
    }
}

void QX_SceneRegist::onHttpRegist(kite::HttpClient*, kite::HttpResponse* response) {
    if (response == nullptr) return;
    if (parent() == nullptr) {
        QX_LOG("QX_SceneRegist: the registration reply came after the page closed; ignored");
        return;
    }
    onHttpMsgRecv(response->status(), response->body());
}

void QX_SceneRegist::onHttpMsgRecv(long status, const std::string& body) {
    if (!QX_RegistReply::accept(status, body)) return;
    createAccInfo();
    onBackClicked(nullptr);
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    // The role detail panel (tag 789) shows the account state: redraw it. Other windows
    // carry the same tag (the publisher pages): only the panel is redrawn.
    if (QX_LayerRoleDetail* detail =
            scene ? dynamic_cast<QX_LayerRoleDetail*>(scene->childByTag(kRoleDetailTag)) : nullptr)
        detail->dirty();
}

void QX_SceneRegist::createAccInfo() {
    QX_AccountFile::Entry entry;
    entry.account = textOf(Account);
    entry.password = QX_AccountProtocol::passwordDigest(textOf(Password));
    entry.guest = QX_ServerList::getInstance()->getIsGuest();
    QX_AccountFile::write(entry, true);
}

void QX_SceneRegist::onCloseClick(kite::Object* sender) { onBackClicked(sender); }

void QX_SceneRegist::onBackClicked(kite::Object*) {
    removeFromParent(true);
}

void QX_SceneRegist::onLoginReply(QX_MsgBuffer* buffer) {
    unsigned short result = 0;
    if (buffer == nullptr || !buffer->readU16(&result)) {
        QX_LOG("QX_SceneRegist: the login verdict is cut before its result");
        return;
    }
    if (result != 1) return;
    kite::Director* director = kite::Director::existing();
    kite::Scene* home = director != nullptr ? QX_SceneMain::scene() : nullptr;
    if (home != nullptr) director->replaceScene(home);
}

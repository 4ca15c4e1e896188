#include "QX_SceneServerList.h"

#include "NSDebugSpace.h"
#include "QX_AccountProtocol.h"
#include "QX_ClientSocket.h"
#include "QX_DEMgr.h"
#include "QX_GameLogin.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LayerServerPanel.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_SceneLoading.h"
#include "QX_SceneRoleCreate.h"
#include "QX_SceneRoleDemoFight.h"
#include "QX_ServerList.h"
#include "SocketResponse.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

// The layer reads no layout of its own: its members stay empty and "onCloseClick"
// is reached only through the panel's close button.
const kite::LayoutDeclaration& QX_SceneServerList::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_SceneServerList>()
                                                    .member("ServerList", &QX_SceneServerList::ServerList)
                                                    .member("CellSize", &QX_SceneServerList::CellSize)
                                                    .build();
    return decl;
}

bool QX_SceneServerList::init() {
    if (!QX_ResWindow::init()) return false;
    QX_LayerServerPanel* panel = QX_LayerServerPanel::create();
    panel_ = panel;
    if (panel != nullptr) addChild(panel);
    return true;
}

kite::Scene* QX_SceneServerList::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    if (QX_SceneServerList* layer = create()) s->addChild(layer);
    setTestScene(s, "QX_SceneServerList");
    return s;
}

void QX_SceneServerList::sendversion() {
    ++sendVersionCount_;
    registerVersionReply();
    QX_Message::sharedQX_Message()->showMessage("登陆中...", QX_GameLogin::kWaitSeconds);
    QX_GameLogin::sendVersion();
    http_sendserver_info(QX_ServerList::m_nSelectServerid);
}

void QX_SceneServerList::registerVersionReply() { versionReply_.start(); }

void QX_SceneServerList::registerLoginReply() { loginReply_.start(); }

void QX_SceneServerList::sendaccount_login() {
    registerLoginReply();
    QX_Message::sharedQX_Message()->showMessage("登陆中...", QX_GameLogin::kWaitSeconds);
    QX_GameLogin::sendAccountLogin();
}

void QX_SceneServerList::http_sendserver_info(int serverId) {
    QX_ServerList::m_nSelectServerid = static_cast<unsigned short>(serverId);
    QX_AccountProtocol::send(QX_AccountProtocol::serverSelect(QX_ServerList::getInstance()->m_strAccountID, serverId),
                             [](kite::HttpClient*, kite::HttpResponse*) {});  // its reply is not read
}

void QX_SceneServerList::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) {
        QX_LOG("QX_SceneServerList::onMsgRecv: a reply without a message id");
        return;
    }
    if (id == QX_GameLogin::kVersionReplyId) recvVersion(b);
    else if (id == QX_GameLogin::kLoginReplyId) recvAccountLogin(b);
}

void QX_SceneServerList::recvVersion(QX_MsgBuffer* b) {
    versionReply_.stop();
    const unsigned char result = QX_GameLogin::readVersionResult(b);
    if (result == 1) {
        sendaccount_login();
    } else if (result == 2) {
        forcedUpdate_ = true;
        QX_GameLogin::showForcedUpdate(this, KITE_OBJECT_CALL(QX_SceneServerList::goUpdate));
    }
}

void QX_SceneServerList::recvAccountLogin(QX_MsgBuffer* b) {
    loginReply_.stop();
    if (forcedUpdate_) return;
    if (!QX_GameLogin::readLoginResult(b, "QX_SceneServerList")) return;
    QX_Message* messages = QX_Message::sharedQX_Message();
    // Every value the verdict needs is read before anything changes.
    unsigned char hasRole = 0, partner = 0, code = 0;
    if (!b->readU8(&hasRole) || !b->readU8(&partner)) {
        QX_LOG("QX_SceneServerList: the login verdict is cut before its role facts");
        messages->showMessage(QX_GameLogin::loginErrorText(0));
        return;
    }
    const bool needsCode = hasRole == 0 || partner != 0;
    if (needsCode && !b->readU8(&code)) code = 0;

    QX_ClientSocket::getInstance()->canAutoConnect(1);
    QX_ServerList* list = QX_ServerList::getInstance();
    list->setisCreateRole(hasRole != 0);
    if (hasRole != 0) list->setIsSelectParnter(partner != 0);
    if (needsCode) list->setIsShowCode(code == 2 ? 1 : 0);
    kite::Director* director = kite::Director::getInstance();
    if (hasRole != 0 && partner == 0) {
        director->replaceScene(QX_SceneRoleCreate::scene());
    } else if (hasRole != 0) {
        director->replaceScene(QX_SceneLoading::scene());
    } else if (QX_SceneRoleDemoFight* fight = QX_SceneRoleDemoFight::create()) {
        if (kite::Scene* running = director->runningScene()) running->addChild(fight);
        fight->start();
    } else {
        QX_GameLogin::replaceRootWith(QX_SceneRoleCreate::scene());
    }
    QX_DEMgr::getInstance()->login(list->m_strAccountID, list->getNowServerName());
}

void QX_SceneServerList::goUpdate(kite::Object*) { QX_GameLogin::goUpdate(); }

void QX_SceneServerList::onBackClicked(kite::Object* sender) {
    for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
        if (QX_LayerFirstLogin* page = dynamic_cast<QX_LayerFirstLogin*>(n)) {
            page->onServerListClosed(sender);
            return;
        }
    }
    QX_LOG("QX_SceneServerList: no first login page to return to");
}

void QX_SceneServerList::onCloseClick(kite::Object* sender, unsigned int) { onBackClicked(sender); }

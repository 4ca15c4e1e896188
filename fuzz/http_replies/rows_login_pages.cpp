// HTTP reply rows of the login pages: every reply handler of the first login
// page, the login background, the account window and the registration page,
// and the account file reader. A reply a handler answers with a new request
// (no server address is set: it fails at once) runs to its end too.
#include <vector>

#include "HttpReplyTable.h"
#include "NSGameHelper.h"
#include "QX_AccountFile.h"
#include "QX_LayerAccountMgr.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LoginBackground.h"
#include "QX_SceneRegist.h"
#include "SourceTypeOverride.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/services/HttpClient.h"

namespace {

QX_LayerFirstLogin* page() {
    qxtest::SourceTypeOverride::set(68);
    QX_LayerFirstLogin* p = QX_LayerFirstLogin::create();
    if (p != nullptr) kite::Director::getInstance()->runningScene()->addChild(p);
    return p;
}

// Runs the replies of requests the handler sent, then clears the scene.
void settle() {
    kite::Director* d = kite::Director::getInstance();
    for (int i = 0; i < 50 && kite::HttpClient::existing() && kite::HttpClient::existing()->inFlightCount() > 0; ++i)
        d->step(1.0f / 60.0f);
    d->runningScene()->removeAllChildren(true);
}

}  // namespace

QX_HTTP_REPLY_FUZZ_ROW("login: account file", [](const std::string& body) {
    std::vector<QX_AccountFile::Entry> entries;
    QX_AccountFile::parse(body.data(), body.size(), &entries);
    kite::FileSystem::writeFile(QX_AccountFile::path(), body);
    if (QX_LayerFirstLogin* p = page()) p->loadAccount();
    kite::FileSystem::removeFile(QX_AccountFile::path());
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: account login (typed account)", [](const std::string& body) {
    if (QX_LayerFirstLogin* p = page()) {
        p->setAccount("fuzz");
        p->recvAccountLogin(200, body);
    }
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: account window registration", [](const std::string& body) {
    if (QX_LayerFirstLogin* p = page())
        if (QX_LayerAccountMgr* w = p->getSceneAccountMgr()) w->recvhttp_regist_account(200, body);
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: guest account", [](const std::string& body) {
    if (QX_LayerFirstLogin* p = page()) p->recvGuestAccount(200, body);
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: guest login", [](const std::string& body) {
    if (QX_LayerFirstLogin* p = page()) p->recvSdkLogin(200, body, true);
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: loading notice", [](const std::string& body) {
    kite::RefPtr<QX_LoginBackground> b(QX_LoginBackground::create(false));
    if (b) {
        if (kite::Node* root = b->loadResource(QX_LoginBackground::kLayoutFile)) b->addChild(root);
        b->onLoadingNoticeReply(200, body);
    }
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: login notice", [](const std::string& body) {
    if (QX_LayerFirstLogin* p = page()) p->recvNotice(200, body);
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: registration page", [](const std::string& body) {
    if (QX_SceneRegist* r = QX_SceneRegist::create(QX_SceneRegist::kBindTag)) {
        kite::Director::getInstance()->runningScene()->addChild(r, 4);
        r->onHttpMsgRecv(200, body);
    }
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: sdk login", [](const std::string& body) {
    if (QX_LayerFirstLogin* p = page()) p->recvSdkLogin(200, body, false);
    settle();
});

QX_HTTP_REPLY_FUZZ_ROW("login: server list", [](const std::string& body) {
    if (QX_LayerFirstLogin* p = page()) p->recvServerList(200, body);
    settle();
});

// Arbitrary replies for the login pages' HTTP reply handlers and arbitrary
// bytes for the account file reader, under a choice of HTTP statuses. The rows
// of fuzz_http_replies give the same handlers their bodies with status 200
// alone; this target adds the failed answers (status 0 for a lost connection,
// 302, 404, 500), which take each handler's error path.
//
// Input: one byte choosing the handler (modulo their number), one byte
// choosing the HTTP status, then the body. Each input builds its pages anew on
// a running scene (declared layouts, no servers: a request a handler sends
// fails as a lost connection on a later frame and its reply runs too), then
// the scene is cleared.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdlib.h>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "NSGameHelper.h"
#include "QX_AccountFile.h"
#include "QX_LayerAccountMgr.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LoginBackground.h"
#include "QX_SceneRegist.h"
#include "SourceTypeOverride.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/services/HttpClient.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

typedef std::function<void(long status, const std::string& body)> Handler;

QX_LayerFirstLogin* page() {
    QX_LayerFirstLogin* p = QX_LayerFirstLogin::create();
    if (p != nullptr) kite::Director::getInstance()->runningScene()->addChild(p);
    return p;
}

const std::vector<Handler>& handlers() {
    static const std::vector<Handler> h = {
        [](long s, const std::string& b) { if (auto* p = page()) p->recvServerList(s, b); },
        [](long s, const std::string& b) { if (auto* p = page()) p->recvSdkLogin(s, b, false); },
        [](long s, const std::string& b) { if (auto* p = page()) p->recvSdkLogin(s, b, true); },
        [](long s, const std::string& b) { if (auto* p = page()) p->recvGuestAccount(s, b); },
        [](long s, const std::string& b) {
            if (auto* p = page()) {
                p->setAccount("fuzz");
                p->recvAccountLogin(s, b);
            }
        },
        [](long s, const std::string& b) { if (auto* p = page()) p->recvNotice(s, b); },
        [](long s, const std::string& b) {
            kite::RefPtr<QX_LoginBackground> bg(QX_LoginBackground::create(false));
            if (bg) {
                if (kite::Node* root = bg->loadResource(QX_LoginBackground::kLayoutFile)) bg->addChild(root);
                bg->onLoadingNoticeReply(s, b);
            }
        },
        [](long s, const std::string& b) {
            if (auto* p = page())
                if (QX_LayerAccountMgr* w = p->getSceneAccountMgr()) w->recvhttp_regist_account(s, b);
        },
        [](long s, const std::string& b) {
            if (QX_SceneRegist* r = QX_SceneRegist::create(s == 200 ? 105 : 0)) {
                kite::Director::getInstance()->runningScene()->addChild(r, 4);
                r->onHttpMsgRecv(s, b);
            }
        },
        [](long, const std::string& b) {
            // The account file as the page reads it at start.
            std::vector<QX_AccountFile::Entry> entries;
            QX_AccountFile::parse(b.data(), b.size(), &entries);
            kite::FileSystem::writeFile(QX_AccountFile::path(), b);
            if (auto* p = page()) p->loadAccount();
        },
    };
    return h;
}

const long kStatuses[] = {200, 0, 404, 500, 302};

void setUp() {
    kite::setLogSilenced(true);
    const std::string folder = qxfuzz::makeOwnFolder("qx_fuzz_login_");
    if (!folder.empty()) kite::FileSystem::getInstance()->setWritablePath(folder);
    kite::LayoutReader::setDeclaredLayoutMode(true);
    qxtest::SourceTypeOverride::set(68);
    kite::HeadlessScreen::start();
    kite::Director::getInstance()->step(1.0f / 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size < 2) return 0;
    const std::vector<Handler>& h = handlers();
    const long status = kStatuses[data[1] % (sizeof(kStatuses) / sizeof(kStatuses[0]))];
    const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    kite::Director* d = kite::Director::getInstance();
    h[data[0] % h.size()](status, body);
    // Replies of requests the handler sent (no server: they fail at once) run too.
    for (int i = 0; i < 50 && kite::HttpClient::getInstance()->inFlightCount() > 0; ++i) d->step(1.0f / 60);
    d->runningScene()->removeAllChildren(true);
    d->step(1.0f / 60);
    kite::AutoreleasePool::drain();
    return 0;
}

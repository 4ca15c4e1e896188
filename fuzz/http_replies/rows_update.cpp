// HTTP reply rows of the update check: the update information reply, the
// patch-list reply and the patch-list text, read by an update system whose
// delegate records nothing. The boxes they raise are cleared with the scene.
#include "HttpReplyTable.h"
#include "QX_UpdateSystem.h"
#include "QuietUpdateDelegate.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {

template <class F>
void withUpdateSystem(F f) {
    kite::RefPtr<qxfuzz::QuietUpdateDelegate> quiet =
        kite::RefPtr<qxfuzz::QuietUpdateDelegate>::adopt(new qxfuzz::QuietUpdateDelegate());
    QX_UpdateSystem* system = QX_UpdateSystem::getInstance();
    system->setDelegate(quiet.get());
    f(system);
    QX_UpdateSystem::destroyInstance();
    kite::Director::getInstance()->runningScene()->removeAllChildren(true);
}

}  // namespace

QX_HTTP_REPLY_FUZZ_ROW("update: update information", [](const std::string& body) {
    withUpdateSystem([&](QX_UpdateSystem* s) { s->handleUpdateCheck(200, body); });
});

QX_HTTP_REPLY_FUZZ_ROW("update: patch list reply", [](const std::string& body) {
    withUpdateSystem([&](QX_UpdateSystem* s) { s->handleRequestPatch(200, body); });
});

QX_HTTP_REPLY_FUZZ_ROW("update: patch list text", [](const std::string& body) {
    withUpdateSystem([&](QX_UpdateSystem* s) {
        s->resolvUrlPatch(body);
        s->ready4Patch();
    });
});

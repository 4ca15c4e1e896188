// Reply fuzz rows of the game-server login, the loading layer, role creation
// and the demo fight.
#include "QX_LayerSelectMonster.h"
#include "QX_SceneLoading.h"
#include "QX_SceneRoleCreate.h"
#include "QX_SceneRoleDemoFight.h"
#include "QX_SceneServerList.h"
#include "ReplyTable.h"
#include "kite/scene/Scene.h"

namespace {

// Returns the layer already held and in the scene, so that a row can add the one registration it
// is about. The two rows using it each register a different reply, which keeps the version step
// and the login step apart.
QX_SceneServerList* serverList(replyfuzz::Context& c) {
    QX_SceneServerList* layer = QX_SceneServerList::create();
    c.scene()->addChild(c.hold(layer));
    return layer;
}

// A loading layer that has not started: only the registrations of the row.
QX_SceneLoading* idleLoading(replyfuzz::Context& c) {
    QX_SceneLoading* layer = new QX_SceneLoading();
    // Hands the reference from new to the autorelease pool. The scene takes its own reference in
    // addChild, so the layer outlives the pool's release and must not be released by hand here.
    layer->autorelease();
    c.scene()->addChild(c.hold(layer));
    return layer;
}

// Used in two ways: the name check row needs the returned window to register one more reply, while
// the other rows drop the pointer and rely on what the window sets up when it is created.
QX_SceneRoleCreate* roleCreate(replyfuzz::Context& c) {
    QX_SceneRoleCreate* window = QX_SceneRoleCreate::create();
    c.scene()->addChild(c.hold(window));
    return window;
}

}  // namespace

// The registration is called directly, so the row gets a layer that listens for 12302 without
// going through the step that normally leads there.
QX_REPLY_FUZZ_ROW(12302, "server list after the version was sent",
                  [](replyfuzz::Context& c) { serverList(c)->registerVersionReply(); });
QX_REPLY_FUZZ_ROW(10002, "server list after the account login was sent",
                  [](replyfuzz::Context& c) { serverList(c)->registerLoginReply(); });
// The same registration call serves this row and the next. Each row delivers one id, so the
// version reply and the login reply each need their own row even though the setup is identical.
QX_REPLY_FUZZ_ROW(12302, "loading layer on a reconnect", [](replyfuzz::Context& c) { idleLoading(c)->registerLoginReplies(); });
QX_REPLY_FUZZ_ROW(10002, "loading layer on a reconnect", [](replyfuzz::Context& c) { idleLoading(c)->registerLoginReplies(); });
// The daily list has a registration call of its own, separate from the one that the rows below
// share, so 11002 reaches a layer on which registerLoadReplies was not called.
QX_REPLY_FUZZ_ROW(11002, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerDailyListReply(); });
// From here to 10140 the rows share one setup and differ only in the id delivered. Each starts
// from a layer that has not begun loading, so the reply under test is not preceded by the others
// of the group. An id added to registerLoadReplies is not covered here until it gets a row as
// well.
QX_REPLY_FUZZ_ROW(10102, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10402, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10602, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10605, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10412, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10202, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10513, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10711, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10702, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10802, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10902, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10154, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(12008, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10519, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10638, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10303, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10140, "loading layer counting", [](replyfuzz::Context& c) { idleLoading(c)->registerLoadReplies(); });
QX_REPLY_FUZZ_ROW(10017, "role creation after a name check",
                  [](replyfuzz::Context& c) { roleCreate(c)->registerNameCheckReply(); });
// No extra registration follows, unlike the name check row above, so this row and the next depend
// on creation alone to make the window listen.
QX_REPLY_FUZZ_ROW(10004, "role creation", [](replyfuzz::Context& c) { roleCreate(c); });
QX_REPLY_FUZZ_ROW(10183, "role creation", [](replyfuzz::Context& c) { roleCreate(c); });
// The claim reply is registered by hand after the window is in the scene. The 10185 row below
// leaves this call out, because it tests the window as it stands before a claim.
QX_REPLY_FUZZ_ROW(10183, "starter-pet window after a claim", [](replyfuzz::Context& c) {
    QX_LayerSelectMonster* window = QX_LayerSelectMonster::create();
    c.scene()->addChild(c.hold(window));
    window->registerClaimReply();
});
QX_REPLY_FUZZ_ROW(10185, "starter-pet window", [](replyfuzz::Context& c) {
    c.scene()->addChild(c.hold(QX_LayerSelectMonster::create()));
});
// The same id as the row above with a different owner: here the demo fight scene receives 10185,
// not the starter-pet window.
QX_REPLY_FUZZ_ROW(10185, "demo fight", [](replyfuzz::Context& c) { c.scene()->addChild(c.hold(QX_SceneRoleDemoFight::create())); });

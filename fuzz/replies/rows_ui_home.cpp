// Reply rows of the home scene: the home layer (invite check, ignored push),
// the home window's level push and the entrances' redraw replies.
#include "FunctionEntryBuild.h"
#include "QX_BackpackInterface.h"
#include "QX_ChangeCoinInterface.h"
#include "QX_CommandFormation.h"
#include "QX_CommandFriend.h"
#include "QX_LayerHome.h"
#include "QX_NodeBackpackEntry.h"
#include "QX_NodeBigWorldEntry.h"
#include "QX_NodeBudokanEntry.h"
#include "QX_NodeChangeCoinEntry.h"
#include "QX_NodeEmailEntry.h"
#include "QX_NodeFormationEntry.h"
#include "QX_NodeFriendEntry.h"
#include "QX_SceneMain.h"
#include "QX_ServerList.h"
#include "ReplyTable.h"
#include "kite/scene/Scene.h"

namespace {

// Puts the layer on the scene at z-order 0 under tag 101; the two home-layer rows below differ
// only in whether an invite code is set first.
void homeLayer(replyfuzz::Context& c) { c.scene()->addChild(QX_SceneMain::create(), 0, 101); }

// The order matters: with the code set after homeLayer, the layer would be built without it and
// would not listen for the reply this row feeds.
void homeLayerWaitingForInvite(replyfuzz::Context& c) {
    QX_ServerList::getInstance()->setInviteCode("ABC");  // the layer listens for 11821 when built with a code
    homeLayer(c);
}

// Builds an entrance from a default-constructed Interface, which buildEntry turns into the Entry
// node; when that yields null, the scene gets no entrance.
template <class Interface, class Entry>
void entryOf(replyfuzz::Context& c) {
    Interface* function = c.hold(new Interface());
    // Gives up the reference that came with new. The context's hold has to come first, since it
    // keeps the object alive for buildEntry.
    function->release();
    if (Entry* entry = NSGameFunction::buildEntry<Entry>(function)) c.scene()->addChild(entry);
}

void formation(replyfuzz::Context& c) { entryOf<QX_CommandFormation, QX_NodeFormationEntry>(c); }
void friends(replyfuzz::Context& c) { entryOf<QX_CommandFriend, QX_NodeFriendEntry>(c); }
void backpack(replyfuzz::Context& c) { entryOf<QX_BackpackInterface, QX_NodeBackpackEntry>(c); }

}  // namespace

QX_REPLY_FUZZ_ROW(QX_SceneMain::kInviteReplyId, "home layer, invite code sent", homeLayerWaitingForInvite);
QX_REPLY_FUZZ_ROW(QX_SceneMain::kIgnoredPushId, "home layer", homeLayer);
// The window goes straight onto the scene, without a QX_SceneMain around it.
QX_REPLY_FUZZ_ROW(QX_LayerHome::kLevelPushId, "home window", [](replyfuzz::Context& c) {
    if (QX_LayerHome* home = QX_LayerHome::create()) c.scene()->addChild(home);
});
QX_REPLY_FUZZ_ROW(10107, "big-world entry unit", [](replyfuzz::Context& c) {
    if (QX_NodeBigWorldEntry* entry = QX_NodeBigWorldEntry::create()) c.scene()->addChild(entry);
});
// Id 10107 is also fed to the big-world unit above, so an id alone does not identify a row; the
// label tells them apart.
QX_REPLY_FUZZ_ROW(10107, "formation entrance", formation);
QX_REPLY_FUZZ_ROW(10408, "formation entrance", formation);
QX_REPLY_FUZZ_ROW(10412, "formation entrance", formation);
QX_REPLY_FUZZ_ROW(10613, "backpack entrance", backpack);
QX_REPLY_FUZZ_ROW(10614, "backpack entrance", backpack);
QX_REPLY_FUZZ_ROW(10619, "backpack entrance", backpack);
// These seven ids also have friend manager rows in rows_social.cpp. Here the scene holds an
// entrance node, and this builder adds no friends.
QX_REPLY_FUZZ_ROW(11712, "friends entrance", friends);
QX_REPLY_FUZZ_ROW(11713, "friends entrance", friends);
QX_REPLY_FUZZ_ROW(11715, "friends entrance", friends);
QX_REPLY_FUZZ_ROW(11717, "friends entrance", friends);
QX_REPLY_FUZZ_ROW(11743, "friends entrance", friends);
QX_REPLY_FUZZ_ROW(11745, "friends entrance", friends);
QX_REPLY_FUZZ_ROW(11746, "friends entrance", friends);
// Braces do not shield the comma between the template arguments from the preprocessor, so the
// macro has to accept its builder as variadic arguments.
QX_REPLY_FUZZ_ROW(10106, "coin-change icon", [](replyfuzz::Context& c) {
    entryOf<QX_ChangeCoinInterface, QX_NodeChangeCoinEntry>(c);
});
// Built from the number 105 with a null first argument, so unlike entryOf there is no Interface
// object to hold.
QX_REPLY_FUZZ_ROW(11421, "mail icon", [](replyfuzz::Context& c) {
    QX_NodeEmailEntry* entry = NSGameFunction::buildTypedEntry<QX_NodeEmailEntry>(nullptr, 105);
    if (entry) c.scene()->addChild(entry);
});
QX_REPLY_FUZZ_ROW(11302, "crystal-tower banner", [](replyfuzz::Context& c) {
    if (QX_NodeBudokanEntry* banner = QX_NodeBudokanEntry::create()) c.scene()->addChild(banner);
});

/*
 * Ties the runner's entrance and window to its requests and keeps the VIP level that the server
 * answers with. The open flag lives in the settings store, not in this object, so the static
 * isRunnerOpen works without an instance.
 */
#include "QX_AdventureEntry.h"

#include "FunctionEntryBuild.h"
#include "QX_AdventureEntranceWnd.h"
#include "QX_LayerRuningCool.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_Request.h"
#include "kite/services/SettingsStore.h"

QX_AdventureEntry::QX_AdventureEntry() {
    replies_.start();
    // Clears a true left in the store, which would make the entrance ignore every click.
    kite::SettingsStore::getInstance()->setBoolForKey(kOpenKey, false);
}

bool QX_AdventureEntry::isRunnerOpen() { return kite::SettingsStore::getInstance()->boolForKey(kOpenKey, false); }

void QX_AdventureEntry::onLoadingScene() { sendexplore_auto_explore_check(); }

bool QX_AdventureEntry::sendexplore_auto_explore_check() { return QX_Request::send(kAdventureInfo); }

bool QX_AdventureEntry::sendexplor_one() { return QX_Request::send(kExploreOne); }

NSGameFunction::CCFunctionWnd* QX_AdventureEntry::createEntryDialog() {
    return NSGameFunction::buildEntry<QX_AdventureEntranceWnd>(this);
}

QX_ResWindow* QX_AdventureEntry::createFunctionDialog() { return NSGameFunction::buildEntry<QX_LayerRuningCool>(this); }

void QX_AdventureEntry::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr || messageId != kAdventureInfo.replyId) return;
    unsigned char vip = 0;
    // An empty reply leaves autoVip_ at its earlier value, 0 at first.
    if (!buffer->readU8(&vip)) {
        QX_LOG("QX_AdventureEntry: the auto-mode VIP reply is empty");
        return;
    }
    autoVip_ = vip;
}

#include "QX_CommandHome.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerHome.h"
#include "QX_NodeHomeEntry.h"

NSGameFunction::CCFunctionWnd* QX_CommandHome::createEntryDialog() {
    return NSGameFunction::buildEntry<QX_NodeHomeEntry>(this);
}

QX_ResWindow* QX_CommandHome::createFunctionDialog() { return QX_LayerHome::create(); }

void QX_CommandHome::onEntryClicked(kite::Object* sender) {
    // As the base: called directly, and the shown window may free the sender's.
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<QX_CommandHome> self(this);
    goFunctionHome();
}

#include "QX_ResearchInstituteInterface.h"

#include "QX_NodeResearchInstituteEntry.h"

NSGameFunction::CCFunctionWnd* QX_ResearchInstituteInterface::createEntryDialog() {
    return QX_NodeResearchInstituteEntry::create();
}

void QX_ResearchInstituteInterface::onEntryClicked(kite::Object* sender) {
    // As the base: called directly, and the shown window may free the sender's.
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<QX_ResearchInstituteInterface> self(this);
    openPastLevelGate(kLockedText);  // no tutorial step here
}

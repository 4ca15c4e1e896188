#include "QX_ResearchInstituteInterface.h"

#include <cstdio>

#include "QX_BaseHooks.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionItem.h"
#include "QX_Message.h"
#include "QX_NodeResearchInstituteEntry.h"

NSGameFunction::CCFunctionWnd* QX_ResearchInstituteInterface::createEntryDialog() {
    return QX_NodeResearchInstituteEntry::create();
}

void QX_ResearchInstituteInterface::onEntryClicked(kite::Object* sender) {
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<QX_ResearchInstituteInterface> self(this);
    QX_FunctionItem* item = QX_FunctionConfigure::getInstance()->queryFunctionItemByType(kFunctionType);
    if (item == nullptr) return;
    if (QX_BaseHooks::roleLevel() < item->getNeedLevel()) {
        char text[128];
        std::snprintf(text, sizeof(text), kLockedText, static_cast<int>(item->getNeedLevel()));
        QX_Message::sharedQX_Message()->showMessage(text);
        return;
    }
    if (QX_ResWindow* window = createFunctionDialog()) replaceMainSceneSubLayer(window);
}

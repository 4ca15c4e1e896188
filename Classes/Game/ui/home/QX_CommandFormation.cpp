#include "QX_CommandFormation.h"

#include <cstdio>

#include "FunctionEntryBuild.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionItem.h"
#include "QX_LayerPetCommand.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_NodeFormationEntry.h"
#include "QX_RoleData.h"
#include "QX_TutorialMgr.h"

NSGameFunction::CCFunctionWnd* QX_CommandFormation::createEntryDialog() {
    return NSGameFunction::buildEntry<QX_NodeFormationEntry>(this);
}

QX_ResWindow* QX_CommandFormation::createFunctionDialog() { return QX_LayerPetCommand::create(windowMode_); }

void QX_CommandFormation::onEntryClicked(kite::Object* sender) {
    // As the base: called directly, and the shown window may free the sender's.
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<QX_CommandFormation> self(this);
    QX_TutorialMgr::getInstance()->completeOpenStep();
    windowMode_ = kClickWindowMode;
    if (QX_ResWindow* window = createFunctionDialog()) {
        replaceMainSceneSubLayer(window);
        return;
    }
    QX_FunctionItem* item = QX_FunctionConfigure::getInstance()->queryFunctionItemByType(kFunctionType);
    if (item == nullptr) return;
    // The toast speaks of a level still to come: a player past it hears nothing.
    if (QX_RoleData::getInstance()->getLevel() >= item->getNeedLevel()) {
        QX_LOG("QX_CommandFormation: the formation window cannot be built");
        return;
    }
    char text[128];
    std::snprintf(text, sizeof(text), kNoWindowText, static_cast<int>(item->getNeedLevel()));
    QX_Message::sharedQX_Message()->showMessage(text);
}

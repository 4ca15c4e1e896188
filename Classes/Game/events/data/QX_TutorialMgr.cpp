/*
 * Keeps the open-dialog flag and the open state of named windows, sends the guide state request,
 * and answers the step queries with fixed values.
 */
#include "QX_TutorialMgr.h"

#include "QX_Request.h"
#include "kite/base/Singletons.h"

void QX_TutorialMgr::trigpetComplete() { hasTutorialDialog_ = false; }

bool QX_TutorialMgr::canTrigpetByTagID(int) const { return false; }

int QX_TutorialMgr::GataOpenSkip() const { return 0; }

const QX_TutorialTemplete* QX_TutorialMgr::getTempleteByID(int) const { return nullptr; }

// A later call for the same name replaces its state; a closed window stays in the table as false.
void QX_TutorialMgr::SetModelDilogState(const char* name, bool open) {
    if (name == nullptr) return;
    modelDialogs_[name] = open;
}

bool QX_TutorialMgr::getModelDilogState(const char* name) const {
    if (name == nullptr) return false;
    auto it = modelDialogs_.find(name);
    return it != modelDialogs_.end() && it->second;
}

bool QX_TutorialMgr::sendrole_get_guide_state() {
    getInstance();
    return QX_Request::send(kGuideState);
}

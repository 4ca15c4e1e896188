/*
 * Answers the tutorial queries with fixed results: no tag triggers, the skip value is 0 and no
 * template is found. Completion just clears the dialog flag.
 */
#include "QX_TutorialMgr.h"

#include "kite/base/Singletons.h"

void QX_TutorialMgr::trigpetComplete() { hasTutorialDialog_ = false; }

bool QX_TutorialMgr::canTrigpetByTagID(int) const { return false; }

int QX_TutorialMgr::GataOpenSkip() const { return 0; }

const QX_TutorialTemplete* QX_TutorialMgr::getTempleteByID(int) const { return nullptr; }

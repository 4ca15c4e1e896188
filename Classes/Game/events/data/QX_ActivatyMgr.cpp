/*
 * Records the given entry as the locked one, replacing the one before.
 */
#include "QX_ActivatyMgr.h"

#include "kite/scene/Node.h"

void QX_ActivatyMgr::lockEntry(kite::Node* entry) { locked_ = entry; }

/*
 * Holds the one player record and ties its release to the singleton reset.
 */
#include "QX_RoleData.h"

#include "kite/base/Singletons.h"

namespace {
QX_RoleData* g_roleData = nullptr;
}

QX_RoleData* QX_RoleData::getInstance() {
    if (g_roleData == nullptr) {
        g_roleData = new QX_RoleData();
        kite::Singletons::registerReset("QX_RoleData", [] { QX_RoleData::destroyInstance(); });
    }
    return g_roleData;
}

void QX_RoleData::destroyInstance() {
    QX_RoleData* record = g_roleData;
    // Cleared before the release, so a getInstance call made during destruction cannot return the
    // dying record.
    g_roleData = nullptr;
    if (record != nullptr) record->release();
}

/*
 * Builds the hub's entrance and window, and counts the living activity interfaces, derived ones
 * included, so that the shared activity manager lasts as long as they do.
 */
#include "QX_CommandActivaty.h"

#include "QX_ActivatyMainLayer.h"
#include "QX_ActivatyMgr.h"
#include "QX_NodeActivatyEntry.h"

namespace {
int g_activityInterfaces = 0;
}

QX_CommandActivaty::QX_CommandActivaty() {
    ++g_activityInterfaces;
    QX_ActivatyMgr::getInstance();
}

QX_CommandActivaty::~QX_CommandActivaty() {
    // With three interfaces alive the count goes 3, 2, 1, 0, and only the step to 0 destroys the
    // manager.
    if (--g_activityInterfaces == 0) QX_ActivatyMgr::destroyInstance();
}

int QX_CommandActivaty::liveCount() { return g_activityInterfaces; }

NSGameFunction::CCFunctionWnd* QX_CommandActivaty::createEntryDialog() { return QX_NodeActivatyEntry::create(); }

QX_ResWindow* QX_CommandActivaty::createFunctionDialog() {
    QX_ActivatyMainLayer* hub = QX_ActivatyMainLayer::create();
    if (hub == nullptr) return nullptr;
    hub->setDataSource(this);
    hub->setShowActivatyID(0);
    return hub;
}

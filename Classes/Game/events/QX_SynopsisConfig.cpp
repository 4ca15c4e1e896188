/*
 * Manages the life of the single story configuration: made on first use, released by
 * destroyInstance(), and made afresh by the next getInstance().
 */
#include "QX_SynopsisConfig.h"

#include "kite/base/Singletons.h"

namespace {
QX_SynopsisConfig* g_instance = nullptr;
}

QX_SynopsisConfig* QX_SynopsisConfig::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_SynopsisConfig();
        kite::Singletons::registerReset("QX_SynopsisConfig", [] { QX_SynopsisConfig::destroyInstance(); });
    }
    return g_instance;
}

void QX_SynopsisConfig::destroyInstance() {
    QX_SynopsisConfig* instance = g_instance;
    // Cleared before the release, so nothing can fetch the old object through getInstance() while
    // it goes.
    g_instance = nullptr;
    if (instance != nullptr) instance->release();
}

bool QX_SynopsisConfig::isAlive() { return g_instance != nullptr; }

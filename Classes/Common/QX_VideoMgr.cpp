#include "QX_VideoMgr.h"

#include "AppDelegate.h"
#include "QX_Log.h"
#include "kite/base/Singletons.h"

namespace {

QX_VideoMgr* g_videoMgr = nullptr;

void toLogin() {
    if (AppDelegate* app = AppDelegate::current()) app->goLogin();
    else QX_LOG("QX_VideoMgr: no application delegate");
}

}  // namespace

QX_VideoMgr* QX_VideoMgr::getInstance() {
    if (g_videoMgr == nullptr) {
        g_videoMgr = new QX_VideoMgr();
        kite::Singletons::registerReset("QX_VideoMgr", [] { QX_VideoMgr::destroyInstance(); });
    }
    return g_videoMgr;
}

void QX_VideoMgr::destroyInstance() {
    QX_VideoMgr* old = g_videoMgr;
    g_videoMgr = nullptr;
    if (old) old->release();
}

void QX_VideoMgr::playVideo() { toLogin(); }

void QX_VideoMgr::onFinishVideo() { toLogin(); }

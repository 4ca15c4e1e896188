/*
 * Sends both video callbacks through one helper to the login screens, and only logs when there is
 * no application delegate.
 */
#include "QX_VideoMgr.h"

#include "AppDelegate.h"
#include "QX_Log.h"
#include "kite/base/Singletons.h"

namespace {

void toLogin() {
    if (AppDelegate* app = AppDelegate::current()) app->goLogin();
    else QX_LOG("QX_VideoMgr: no application delegate");
}

}  // namespace

void QX_VideoMgr::playVideo() { toLogin(); }

void QX_VideoMgr::onFinishVideo() { toLogin(); }

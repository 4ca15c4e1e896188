/*
 * Turns a click on an activity button into a feature window shown in the hub. Binding fills both
 * the base's weak handle and a typed one, and takes the activity id from the feature. Drawing and
 * clicking each look the feature up again and stop when it is gone.
 */
#include "QX_FunctionEntery2ActivatyEntery.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ActivityHub.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_FunctionItem.h"
#include "kite/render/SpriteFrameCache.h"

bool QX_FunctionEntery2ActivatyEntery::init() {
    if (!CCFunctionWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    NSGameHelper::setShown(m_pChoose, false);
    NSGameHelper::setShown(m_pNodeEffect, false);
    // Draws something only if a feature was bound before init; otherwise the layout's own name and
    // icon stay.
    onInitializedWnd();
    return true;
}

bool QX_FunctionEntery2ActivatyEntery::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    // The base handle is set even when the cast below fails; the false result then tells the
    // caller that the binding was refused.
    storeDataSource(dataSource);
    return setFunction(dynamic_cast<NSGameFunction::CCFunctionInterface*>(dataSource));
}

bool QX_FunctionEntery2ActivatyEntery::setFunction(NSGameFunction::CCFunctionInterface* function) {
    // Assigned before the null test, so a null argument unbinds the previous feature and later
    // clicks do nothing.
    function_ = function;
    if (function == nullptr) return false;
    activityId_ = function->getActivityID();
    return true;
}

void QX_FunctionEntery2ActivatyEntery::onInitializedWnd() {
    NSGameFunction::CCFunctionInterface* function = function_.get();
    QX_FunctionItem* item = function ? QX_FunctionEntranceWnd::functionItemOf(function->getFunctionType()) : nullptr;
    if (item == nullptr) return;
    NSGameHelper::setText(m_pName, item->getFunctionName());
    QX_FunctionConfigure::getInstance()->loadResource2SpriteCache();
    const std::string picture = item->getEnableFile();
    if (!picture.empty() && kite::SpriteFrameCache::getInstance()->hasFrame(picture))
        NSGameHelper::setSpriteFrameWithFrameCache(m_pIcon.get(), picture.c_str());
}

void QX_FunctionEntery2ActivatyEntery::onEntranceClicked(kite::Object*) { enter(); }

void QX_FunctionEntery2ActivatyEntery::enter() {
    NSGameFunction::CCFunctionInterface* function = function_.get();
    if (function == nullptr) return;
    // Building the window runs the feature's own code, so the interface is held until the click is
    // finished.
    kite::RefPtr<NSGameFunction::CCFunctionInterface> hold(function);
    QX_ResWindow* window = function->createFunctionDialog();
    kite::WeakInterface<QX_ActivityHub>::Call hub = hubCall();
    // Either one missing ends the click before the hub's list, window or current button has
    // changed.
    if (window == nullptr || !hub) return;
    kite::RefPtr<QX_ResWindow> holdWindow(window);
    hub->movetoShow(activityId_);
    hub->setCurActivaty(window);
    hub->lockEntry(this);
}

/*
 * Loads the popup's layout, connects its two buttons and remembers the feature it speaks for. A
 * derived tip calls initTip() with its layout name; while the layout loads, button names are
 * resolved through onResolveMenuHandler() to the table in declaration().
 */
#include "QX_FunctionUnlockTip.h"

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "QX_FunctionConfigure.h"
#include "QX_LayerUnTouchable.h"

const kite::LayoutDeclaration& QX_FunctionUnlockTip::declaration() {
    // Built once and shared by all tips. The entries point to virtual methods, so a click reaches
    // the version of the concrete tip.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_FunctionUnlockTip>()
                                                    .menuHandler("onGoIndexClick", &QX_FunctionUnlockTip::onGoIndexClick)
                                                    .menuHandler("onCloseClick", &QX_FunctionUnlockTip::onCloseClick)
                                                    .build();
    return decl;
}

QX_FunctionUnlockTip::~QX_FunctionUnlockTip() { function_.reset(); }

bool QX_FunctionUnlockTip::initTip(const char* layout, const char* who, bool blocked) {
    if (!QX_ResWindow::init()) return false;
    if (layout == nullptr || !QX_FunctionConfigure::isSafeResourceName(layout, who)) return false;
    kite::Node* root = loadResource(layout);
    if (root == nullptr) return false;
    if (blocked) {
        // Added before the layout so that it lies underneath and leaves the tip's own buttons on
        // top; if none is made, the tip still appears.
        if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    }
    addChild(root);
    return true;
}

void QX_FunctionUnlockTip::setFunctionInterface(NSGameFunction::CCFunctionInterface* function) { function_ = function; }

// May be null once the registry has let the interface go, so test it at each use.
NSGameFunction::CCFunctionInterface* QX_FunctionUnlockTip::getFunctionInterface() const { return function_.get(); }

kite::ObjectHandler QX_FunctionUnlockTip::onResolveMenuHandler(kite::Object* target, const char* handlerName) {
    if (target != this || handlerName == nullptr) return nullptr;
    return declaration().menuHandler(handlerName);
}

/*
 * Shows one of two rule layouts, picked by kind, above a touch blocker, until its close button
 * pops the window.
 */
#include "QX_LayerComposeRule.h"

#include "NSGameHelper.h"
#include "QX_LayerUnTouchable.h"

const kite::LayoutDeclaration& QX_LayerComposeRule::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_LayerComposeRule>()
                                                    .menuHandler("onClosedClicked", &QX_LayerComposeRule::onClosedClicked)
                                                    .build();
    return decl;
}

QX_LayerComposeRule* QX_LayerComposeRule::create(int kind) { return kite::createAutoreleased<QX_LayerComposeRule>(kind); }

bool QX_LayerComposeRule::init(int kind) {
    if (!QX_ResWindow::init()) return false;
    kind_ = kind;
    // The blocker is added only once the layout has loaded, so touches are not blocked without a
    // close button on screen; added first, it lies beneath the layout.
    if (kite::Node* root = loadResource(layoutOf(kind))) {
        if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
        addChild(root);
    }
    onResetWnd();
    return true;
}

void QX_LayerComposeRule::onClosedClicked(kite::Object*) { popWindow(false); }

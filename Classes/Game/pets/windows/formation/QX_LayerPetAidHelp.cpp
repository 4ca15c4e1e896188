/*
 * Puts the help layout on top of an emptied message box that serves as its backdrop, and pops the
 * window when the layout's close handler runs.
 */
#include "QX_LayerPetAidHelp.h"

#include "QX_MessageBox3.h"
#include "kite/scene/Director.h"

const kite::LayoutDeclaration& QX_LayerPetAidHelp::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_LayerPetAidHelp>()
                                                    .menuHandler("onCloseClicked", &QX_LayerPetAidHelp::onCloseClicked)
                                                    .build();
    return decl;
}

bool QX_LayerPetAidHelp::init() {
    if (!QX_ResWindow::init()) return false;
    // The box goes in first so that the layout is drawn above it. If no box can be made the window
    // opens without one, while an unreadable layout makes init fail.
    if (QX_MessageBox3* backdrop = QX_MessageBox3::create()) {
        backdrop->removeAllChildren();
        backdrop->setTouchPriority(0);
        backdrop->setTouchEnabled(true);
        const kite::Size size = kite::Director::getInstance()->winSize();
        backdrop->setPosition(size.width / 2, size.height / 2);
        addChild(backdrop);
    }
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

void QX_LayerPetAidHelp::onCloseClicked(kite::Object*) { popWindow(false); }

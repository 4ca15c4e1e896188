/*
 * Shows one of three popup layouts over a translucent grey shade with a touch-blocking layer, and
 * closes on either button. Confirming first passes the stored index up the parent chain to the
 * enclosing pet-selection window; cancelling passes nothing. The index is fixed in init() and
 * selects both the layout file and the declaration that binds the button handlers, so the two stay
 * matched.
 */
#include "QX_LayerSelectPetConfirm.h"

#include "NSGameHelper.h"
#include "QX_LayerSelectMonster.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "kite/scene/ColorLayer.h"
#include "kite/scene/Director.h"

namespace {
const char* const kLayouts[] = {"res/gui_role_petconfirm1.ccbi", "res/gui_role_petconfirm2.ccbi",
                                "res/gui_role_petconfirm3.ccbi"};
}

const kite::LayoutDeclaration& QX_LayerSelectPetConfirm::declaration(unsigned short index) {
    auto build = [] {
        return kite::LayoutDeclaration::Builder<QX_LayerSelectPetConfirm>()
            .controlHandler("onConfirmClicked", &QX_LayerSelectPetConfirm::onConfirmClicked)
            .controlHandler("onCancelClicked", &QX_LayerSelectPetConfirm::onCancelClicked)
            .build();
    };
    static const kite::LayoutDeclaration decls[] = {build(), build(), build()};
    return decls[index > 2 ? 0 : index];
}

const kite::LayoutDeclaration* QX_LayerSelectPetConfirm::layoutDeclaration() const { return &declaration(index_); }

bool QX_LayerSelectPetConfirm::init(unsigned short index) {
    if (index > 2 || !QX_ResWindow::init()) return false;
    // Set before the load because layoutDeclaration() answers from index_; with the default still
    // in place it would give the entry for 0.
    index_ = index;
    kite::Node* root = loadResource(kLayouts[index]);
    const kite::Size win = kite::Director::getInstance()->winSize();
    if (kite::ColorLayer* shade = kite::ColorLayer::create(kite::Color4B(68, 68, 68, 68), win.width, win.height)) {
        if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) shade->addChild(blocker);
        addChild(shade);
    }
    if (root != nullptr) addChild(root);
    return true;
}

void QX_LayerSelectPetConfirm::goGeneralStep(unsigned short index) {
    for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
        if (QX_LayerSelectMonster* window = dynamic_cast<QX_LayerSelectMonster*>(n)) {
            window->goGeneralStep(index);
            return;
        }
    }
    QX_LOG("QX_LayerSelectPetConfirm: no starter-pet window above");
}

void QX_LayerSelectPetConfirm::onConfirmClicked(kite::Object*, unsigned int) {
    // The step comes before the pop because the search for the window starts at parent(), so this
    // popup must still be attached.
    goGeneralStep(index_);
    popWindow(false);
}

void QX_LayerSelectPetConfirm::onCancelClicked(kite::Object*, unsigned int) {
    popWindow(false);
}

/*
 * Opens the registration page on the running scene; the page itself comes from the
 * registrationPage hook, so this row needs no knowledge of the login code.
 */
#include "QX_NodeUnitRegist.h"

#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"

QX_Hook<kite::Node*()> QX_NodeUnitRegist::registrationPage{"QX_NodeUnitRegist::registrationPage"};

const kite::LayoutDeclaration& QX_NodeUnitRegist::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeUnitRegist>()
        .member("size", &QX_NodeUnitRegist::size)
        .controlHandler("onRegistClick", &QX_NodeUnitRegist::onRegistClick)
        .build();
    return decl;
}

bool QX_NodeUnitRegist::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    return true;
}
void QX_NodeUnitRegist::onRegistClick(kite::Object*, unsigned int) {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    // Checked before the hook is called, so no page is made without a scene to hold it.
    if (scene == nullptr) return;
    // A null page means there is nothing to offer, and the press has no effect.
    if (kite::Node* page = registrationPage()) scene->addChild(page, 4);
}

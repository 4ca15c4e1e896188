// Smoke rows of the feature framework: the two unlock tips.
#include "SmokeTable.h"

#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionArenaTip.h"
#include "QX_ResWindow.h"
#include "kite/scene/Scene.h"

QX_SMOKE_WINDOW(QX_FunctionActivatedTip, "", [](smoke::Context& c) -> kite::Node* {
    QX_FunctionActivatedTip* tip = QX_FunctionActivatedTip::create("res/function_activate_tip.ccbi");
    // The row puts the tip into the scene itself, so the node it returns already has a parent.
    if (tip != nullptr) c.scene()->addChild(tip, 4);
    return tip;
});
QX_SMOKE_WINDOW(QX_FunctionArenaTip, "", [](smoke::Context& c) -> kite::Node* {
    // This tip is pushed onto a window instead of added to the scene, so a base window has to be
    // in the scene first.
    QX_ResWindow* base = QX_ResWindow::create();
    c.scene()->addChild(base);
    QX_FunctionArenaTip* tip = QX_FunctionArenaTip::create("res/function_arena_tip.ccbi");
    if (tip != nullptr) base->pushWindow(tip, false);
    return tip;
});

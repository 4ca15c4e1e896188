// Smoke rows of the feature framework's unlock tips.
#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionArenaTip.h"
#include "QX_FunctionUnlockTip.h"
#include "SmokeTable.h"

// The layout is requested as a fixture under the same path that create receives; change both
// together. The tip is shown over the home scene.
QX_SMOKE_WINDOW(QX_FunctionActivatedTip, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("res/function_activate_tip.ccbi");
    return QX_FunctionActivatedTip::create("res/function_activate_tip.ccbi");
}).scene(smoke::homeScene);

QX_SMOKE_WINDOW(QX_FunctionArenaTip, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("res/function_activate_tip.ccbi");
    return QX_FunctionArenaTip::create("res/function_activate_tip.ccbi");
}).scene(smoke::homeScene);

// The tips' shared base, as the unlock tip.
QX_SMOKE_WINDOW(QX_FunctionUnlockTip, "the unlock tip", [](smoke::Context& c) -> kite::Node* {
    // The base is covered through a derived tip, so the object made here is a
    // QX_FunctionActivatedTip.
    c.useFixture("res/function_activate_tip.ccbi");
    return QX_FunctionActivatedTip::create("res/function_activate_tip.ccbi");
}).scene(smoke::homeScene);

// Smoke rows of the shared helpers' windows: the rule window and the
// developers' nine-slice test window.
#include "SmokeTable.h"

#include "QX_LayerFunctionRule.h"
#include "QX_LayerScale9SpriteTest.h"

QX_SMOKE_WINDOW(QX_LayerFunctionRule, "", [](smoke::Context&) -> kite::Node* { return QX_LayerFunctionRule::create(1); });
QX_SMOKE_WINDOW(QX_LayerScale9SpriteTest, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerScale9SpriteTest::create();
});

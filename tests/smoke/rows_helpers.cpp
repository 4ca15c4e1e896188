// Smoke rows of the shared widgets: the rule window and the nine-slice test window.
#include "QX_LayerFunctionRule.h"
#include "QX_LayerScale9SpriteTest.h"
#include "SmokeTable.h"

QX_SMOKE_WINDOW(QX_LayerFunctionRule, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/rules.xml");
    return QX_LayerFunctionRule::create(401);
});

QX_SMOKE_WINDOW(QX_LayerScale9SpriteTest, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerScale9SpriteTest::create();
});

// Smoke rows of login and player.
#include "QX_LayerRoleInfoHeader.h"
#include "SmokeTable.h"

QX_SMOKE_WINDOW(QX_LayerRoleInfoHeader, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerRoleInfoHeader::create();
}).scene(smoke::homeScene);

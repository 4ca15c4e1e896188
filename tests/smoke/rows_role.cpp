// Smoke rows of the role windows: the detail panel with its settings rows, the
// level-up popup, the VIP pages, the rename dialog and the head chooser.
#include "SmokeTable.h"

#include "TempDirs.h"

#include "QX_Audio.h"
#include "QX_ChangeHead.h"
#include "QX_DataShowPic.h"
#include "QX_LayerChangeName.h"
#include "QX_LayerRoleDetail.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_LayerVipInfo.h"
#include "QX_NodeUnit91.h"
#include "QX_NodeUnitClearCache.h"
#include "QX_NodeUnitCode.h"
#include "QX_NodeUnitFAQ.h"
#include "QX_NodeUnitInvite.h"
#include "QX_NodeUnitLogout.h"
#include "QX_NodeUnitMusic.h"
#include "QX_NodeUnitRegist.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"

// The head chooser and the rename dialog cover the panel: a fresh panel for every handler.
QX_SMOKE_WINDOW(QX_LayerRoleDetail, "", [](smoke::Context&) -> kite::Node* { return QX_LayerRoleDetail::create(); })
    .scene(smoke::homeScene)
    .freshWindowPerHandler()
    .hidden({"onCmdClicked"});

QX_SMOKE_WINDOW(QX_NodeUnitCode, "", [](smoke::Context&) -> kite::Node* { return QX_NodeUnitCode::create(); });
// With music and sound on, the "on" buttons are hidden.
QX_SMOKE_WINDOW(QX_NodeUnitMusic, "music and sound on", [](smoke::Context&) -> kite::Node* {
    QX_Audio::getInstance()->setBackGrondOpen(true);
    QX_Audio::getInstance()->setEffectsoundOpen(true);
    return QX_NodeUnitMusic::create();
}).freshWindowPerHandler().hidden({"onMusicOnClick", "onSoundOnClick"});
QX_SMOKE_WINDOW(QX_NodeUnitMusic, "music and sound off", [](smoke::Context&) -> kite::Node* {
    QX_Audio::getInstance()->setBackGrondOpen(false);
    QX_Audio::getInstance()->setEffectsoundOpen(false);
    return QX_NodeUnitMusic::create();
}).freshWindowPerHandler().hidden({"onMusicOffClick", "onSoundOffClick"});
QX_SMOKE_WINDOW(QX_NodeUnitLogout, "", [](smoke::Context&) -> kite::Node* { return QX_NodeUnitLogout::create(); });
QX_SMOKE_WINDOW(QX_NodeUnitClearCache, "",
                [](smoke::Context&) -> kite::Node* { return QX_NodeUnitClearCache::create(); });
QX_SMOKE_WINDOW(QX_NodeUnitFAQ, "", [](smoke::Context&) -> kite::Node* { return QX_NodeUnitFAQ::create(); });
QX_SMOKE_WINDOW(QX_NodeUnitInvite, "", [](smoke::Context&) -> kite::Node* { return QX_NodeUnitInvite::create(); });
QX_SMOKE_WINDOW(QX_NodeUnitRegist, "", [](smoke::Context&) -> kite::Node* { return QX_NodeUnitRegist::create(); });
QX_SMOKE_WINDOW(QX_NodeUnit91, "", [](smoke::Context&) -> kite::Node* { return QX_NodeUnit91::create(); });

QX_SMOKE_WINDOW(QX_LayerRoleLevelUp, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerRoleLevelUp::create(9, 3, 20);
});

// At VIP 0 with no description file there is no page: both arrows stay as the layout has them.
QX_SMOKE_WINDOW(QX_LayerVipInfo, "", [](smoke::Context& c) -> kite::Node* {
    c.resources().writeResource("config/vip_description.xml",
                                "<helps><help vip=\"page one\"/><help vip=\"page two\"/></helps>\n");
    return QX_LayerVipInfo::create(nullptr);
}).hidden({"onTurnleftClicked"});

QX_SMOKE_WINDOW(QX_LayerChangeName, "", [](smoke::Context&) -> kite::Node* { return QX_LayerChangeName::create(); });

QX_SMOKE_WINDOW(QX_ChangeHead, "", [](smoke::Context&) -> kite::Node* { return QX_ChangeHead::create(); });

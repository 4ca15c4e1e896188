// Smoke rows of the role windows: the detail panel with its settings rows, the
// level-up popup, the VIP pages, the rename dialog and the head chooser with its cell.
#include "QX_Audio.h"
#include "QX_CardProperty.h"
#include "QX_CardPropertyMgr.h"
#include "QX_ChangeHead.h"
#include "QX_DataShowPic.h"
#include "QX_LayerChangeName.h"
#include "QX_LayerRoleDetail.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_LayerVipInfo.h"
#include "QX_NodeHeadPortrait.h"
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
#include "SmokeTable.h"
#include "TempDirs.h"
#include "kite/scene/Scene.h"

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

namespace {

// A head chooser with one collected five-star form, so that a cell is built; the dialog and
// the cell come from fixture layouts that keep the list clear of the buttons.
QX_ChangeHead* headChooser(smoke::Context& c) {
    c.useFixture(QX_ChangeHead::kLayout);
    c.useFixture(QX_ChangeHead::kCellLayout);
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    if (!pets->hasPetTemplate(25)) {
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(25);
        t->setPetStar(5);
        t->setPetForm(2, "二十五", "face_25_2.png", "card_25_2.png");
        pets->addPetTemplate(t);
        t->release();
    }
    if (QX_CardPropertyMgr::getInstance()->getCardPropertyByStar(5) == nullptr) {
        QX_CardProperty* p = new QX_CardProperty(5);
        p->setHeadFrames("pet_head_5.png", "item_head_5.png");
        QX_CardPropertyMgr::getInstance()->addCardProperty(p);
        p->release();
    }
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    book->getConfigPets()->removeAllObjects();
    book->getCollectedPets()->removeAllObjects();
    book->getConfigPets()->addObject(QX_PicShow::create(25, 2));
    book->getCollectedPets()->addObject(QX_PicShow::create(25, 2));
    return QX_ChangeHead::create();
}

}  // namespace

QX_SMOKE_WINDOW(QX_ChangeHead, "", [](smoke::Context& c) -> kite::Node* { return headChooser(c); });

// The cell's button, pressed in its chooser.
QX_SMOKE_WINDOW(QX_NodeHeadPortrait, "in the head chooser", [](smoke::Context& c) -> kite::Node* {
    QX_ChangeHead* chooser = headChooser(c);
    if (chooser == nullptr || chooser->getCells().empty()) return nullptr;
    c.scene()->addChild(chooser);
    return chooser->getCells().front().get();
});

// What the base asks of the layers above it, answered here: the tutorial
// manager and its overlays, the player record and the home scene's role header.
#include <string>

#include "QX_BaseHooks.h"
#include "QX_GameComposition.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerTutorial.h"
#include "QX_LayerTutorialDialog.h"
#include "QX_RoleData.h"
#include "QX_TutorialMgr.h"
#include "QX_TutorialTemplete.h"

namespace {

// The step type shown as the dialogue box; a step of any other type points at the member.
const int kTutorialDialogType = 2;

kite::Node* tutorialStepLayer(kite::Node* member) {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    const QX_TutorialTemplete* step = tutorial->getTempleteByID(tutorial->getCurStepID());
    if (step == nullptr) return nullptr;
    if (step->getType() == kTutorialDialogType) return QX_LayerTutorialDialog::create();
    return QX_LayerTutorial::create(member);
}

}  // namespace

void QX_GameComposition::installBaseLinks() {
    QX_BaseHooks::tutorialGuide.install([]() -> QX_TutorialGuide* { return QX_TutorialMgr::getInstance(); });
    QX_BaseHooks::tutorialStepLayer.install(tutorialStepLayer);
    QX_BaseHooks::roleLevel.install([] { return static_cast<int>(QX_RoleData::getInstance()->getLevel()); });
    QX_BaseHooks::roleVipLevel.install([] { return static_cast<int>(QX_RoleData::getInstance()->getVipLevel()); });
    QX_BaseHooks::roleName.install([] { return std::string(QX_RoleData::getInstance()->getName()); });
    QX_BaseHooks::showRoleHeader.install([](bool show) { QX_LayerRoleInfoHeader::showRoleInfoHeader(show); });
}

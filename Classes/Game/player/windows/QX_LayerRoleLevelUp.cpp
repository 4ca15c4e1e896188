/*
 * Shows what a level gain changed and closes in two stages. The caller passes in the old values,
 * since the player record already holds the new ones; init writes both and hides the sections that
 * do not apply. Constructor and destructor hold the role header's menu switch, while onEnter and
 * onExit keep the tutorial's modal state in step with the stage. The closing paths meet in
 * goClose, where closing_ decides between the first stage, goCheck, and plain removal.
 */
#include "QX_LayerRoleLevelUp.h"

#include <cstdio>
#include <cstring>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionItem.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_NodeUnitRegist.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "QX_TitleMgr.h"
#include "QX_TitleTemplete.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"

namespace {

kite::Scene* runningScene() {
    kite::Director* director = kite::Director::existing();
    return director ? director->runningScene() : nullptr;
}

}  // namespace

// The switch goes off here and not in init, so that the destructor's matching call balances it
// even when init fails. The modal state is set ahead of onEnter, so it already holds while the
// popup is being built.
QX_LayerRoleLevelUp::QX_LayerRoleLevelUp() {
    QX_LayerRoleInfoHeader::setMenuEnable(false, kName);
    QX_TutorialMgr::getInstance()->SetModelDilogState(kName, true);
}

// Must use the same name as the constructor, since the name is the key of the switch. The header's
// menu comes back only if no other window still holds its own switch off.
QX_LayerRoleLevelUp::~QX_LayerRoleLevelUp() { QX_LayerRoleInfoHeader::setMenuEnable(true, kName); }

// The names given to on() must match the controlHandler entries below; that is how the two buttons
// are tied to their methods.
const kite::LayoutDeclaration& QX_LayerRoleLevelUp::declaration() {
    typedef QX_LayerRoleLevelUp L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("m_pPreLevel", &L::m_pPreLevel)
                                                    .member("m_pNowLevel", &L::m_pNowLevel)
                                                    .member("m_pPreEngery", &L::m_pPreEngery)
                                                    .member("m_pNextEngery", &L::m_pNextEngery)
                                                    .member("m_pPreDistime", &L::m_pPreDistime)
                                                    .member("m_pNowDistime", &L::m_pNowDistime)
                                                    .member("m_pPreLimitPet", &L::m_pPreLimitPet)
                                                    .member("m_pLimitPet", &L::m_pLimitPet)
                                                    .member("m_pTitleDetail", &L::m_pTitleDetail)
                                                    .member("m_pTitleNeed", &L::m_pTitleNeed)
                                                    .member("m_pNodeLimit", &L::m_pNodeLimit)
                                                    .member("m_pNodeTitle", &L::m_pNodeTitle)
                                                    .member("m_onOk", &L::m_onOk).on("onConfirmClicked")
                                                    .member("m_pGoShare", &L::m_pGoShare).on("onShareClick")
                                                    .member("NodeDisTime", &L::NodeDisTime)
                                                    .member("m_pSpriteTeamEff", &L::m_pSpriteTeamEff)
                                                    .member("m_pSpriteFishEff", &L::m_pSpriteFishEff)
                                                    .controlHandler("onConfirmClicked", &L::onConfirmClicked)
                                                    .controlHandler("onShareClick", &L::onShareClick)
                                                    .build();
    return decl;
}

// Looks a label up by its layout name. The table is filled on each call, so it shows the pointers
// as they are now. A null or unknown name gives nullptr, and so does a label that the layout did
// not bind, so the result does not tell these cases apart.
kite::TtfLabel* QX_LayerRoleLevelUp::label(const char* member) const {
    const struct {
        const char* name;
        kite::TtfLabel* label;
    } labels[] = {{"m_pPreLevel", m_pPreLevel},     {"m_pNowLevel", m_pNowLevel},     {"m_pPreEngery", m_pPreEngery},
                  {"m_pNextEngery", m_pNextEngery}, {"m_pPreDistime", m_pPreDistime}, {"m_pNowDistime", m_pNowDistime},
                  {"m_pPreLimitPet", m_pPreLimitPet}, {"m_pLimitPet", m_pLimitPet}, {"m_pTitleDetail", m_pTitleDetail},
                  {"m_pTitleNeed", m_pTitleNeed}};
    for (const auto& entry : labels)
        if (member != nullptr && std::strcmp(entry.name, member) == 0) return entry.label;
    return nullptr;
}

bool QX_LayerRoleLevelUp::init(int previousLevel, int previousTries, int previousEnergy) {
    if (!QX_ResWindow::init()) return false;
    // Added before the layout, so that the popup's own nodes come after the blocker among the
    // children.
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    QX_RoleData* r = QX_RoleData::getInstance();
    NSGameHelper::setNumber(m_pPreLevel, previousLevel);
    NSGameHelper::setNumber(m_pNowLevel, r->getLevel());
    NSGameHelper::setNumber(m_pPreEngery, previousEnergy);
    NSGameHelper::setNumber(m_pNextEngery, r->getEnergy());
    NSGameHelper::setNumber(m_pPreDistime, previousTries);
    NSGameHelper::setNumber(m_pNowDistime, r->getDiscoveryTimes());

    const int before = QX_TeamData::getLimitPetByLevel(previousLevel);
    const int now = QX_TeamData::getInstance()->getLimitPet();
    // Hidden first, so the result does not depend on how the layout file left these nodes.
    // Example: with 4 slots before and 5 now both are shown again with "4" and "5"; with 5 and 5
    // they stay hidden.
    NSGameHelper::setShown(m_pNodeLimit, false);
    NSGameHelper::setShown(m_pSpriteTeamEff, false);
    if (before != now) {
        NSGameHelper::setShown(m_pNodeLimit, true);
        NSGameHelper::setShown(m_pSpriteTeamEff, true);
        NSGameHelper::setNumber(m_pPreLimitPet, before);
        NSGameHelper::setNumber(m_pLimitPet, now);
    }

    NSGameHelper::setShown(m_pNodeTitle, false);
    QX_TitleMgr* titles = QX_TitleMgr::getInstance();
    QX_TitleTemplete* title = titles->getTitleByID(r->getTitle());
    if (title != nullptr && title->getLeveLNeed() >= r->getLevel()) {
        // The text says the need is met while level_need is still at least the level: kept as the game has it.
        NSGameHelper::setShown(m_pNodeTitle, true);
        char text[128];
        std::snprintf(text, sizeof text, "已经达到升级到[王(lv.%d)]的等级需求", title->getLeveLNeed());
        NSGameHelper::setText(m_pTitleDetail, text);
        std::snprintf(text, sizeof text, "需要竞技场排名达到：%d以上", title->getRankNeed());
        NSGameHelper::setText(m_pTitleNeed, text);
    }
    closing_ = false;

    // The need level itself counts as open: with a need of 20, level 19 hides both nodes and level
    // 20 shows them. Without a configured item they keep the visibility the layout gave them.
    if (QX_FunctionItem* item = QX_FunctionConfigure::getInstance()->queryFunctionItemByType(kAdventureType)) {
        const bool open = r->getLevel() >= item->getNeedLevel();
        NSGameHelper::setShown(NodeDisTime, open);
        NSGameHelper::setShown(m_pSpriteFishEff, open);
    }
    return true;
}

// Sets the modal state again because onExit clears it; a popup that leaves the stage and comes
// back would otherwise no longer count as open. onResetWnd is empty here and serves as a hook for
// a derived class.
void QX_LayerRoleLevelUp::onEnter() {
    QX_ResWindow::onEnter();
    QX_TutorialMgr::getInstance()->SetModelDilogState(kName, true);
    onResetWnd();
}

void QX_LayerRoleLevelUp::onExit() {
    QX_TutorialMgr::getInstance()->SetModelDilogState(kName, false);
    QX_ResWindow::onExit();
}

void QX_LayerRoleLevelUp::onConfirmClicked(kite::Object* sender, unsigned int) { goClose(sender); }

void QX_LayerRoleLevelUp::onShareClick(kite::Object*, unsigned int) {}

// The first call runs goCheck, which sets closing_; a later call finds it set and only detaches
// the popup, so the level is not reported twice.
void QX_LayerRoleLevelUp::goClose(kite::Object*) {
    if (!closing_) {
        goCheck();
        return;
    }
    removeFromParent(true);
}

// closing_ is set before popWindow, so a goClose call made during the pop takes the removal branch
// and does not start a second check. The steps after the pop work on the scene and the singletons
// and read no field of the popup, which matters if the pop releases it.
void QX_LayerRoleLevelUp::goCheck() {
    closing_ = true;
    popWindow(false);
    kite::Scene* scene = runningScene();
    // The scene is looked up after the pop, and the level is read from the record at that moment,
    // not kept from init.
    if (scene != nullptr && scene->childByTag(kHomeLayerTag) != nullptr)
        QX_FunctionMgr::getInstance()->onRoleLevelUp(QX_RoleData::getInstance()->getLevel());
}

// The page is attached to the scene, not to the popup, so closing the popup does not take the page
// with it. The popup closes even when there is no scene or no page.
void QX_LayerRoleLevelUp::goReguest(kite::Object* sender) {
    if (kite::Scene* scene = runningScene())
        if (kite::Node* page = QX_NodeUnitRegist::registrationPage()) scene->addChild(page, 4);
    goClose(sender);
}

void QX_LayerRoleLevelUp::goCancel(kite::Object* sender) { goClose(sender); }

/*
 * Shows one stage as a list cell and turns its two buttons into requests to the chapter window
 * around it. setStage fills what is fixed for a stage (drops, pet, money, experience) and ends in
 * onResetWnd, which can also be called alone to refresh what changes with play: tries, stars,
 * sweep button and highlight. With no stage both fall back to drawEmpty. A fight goes straight up
 * the parent chain to the window, while a sweep first passes a row of checks and a confirmation
 * box whose answer arrives in onGoSweepClick.
 */
#include "QX_NodeDungeonUnit.h"

#include <cstdio>
#include <string>

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ExpDungeonData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerChapterWnd.h"
#include "QX_LayerSweep.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_NodeItem.h"
#include "QX_NodePet.h"
#include "QX_PetMgr.h"
#include "QX_RechargeSystem.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "QX_TutorialMgr.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {

std::string number(int value) { return std::to_string(value); }

}  // namespace

// Built once and shared by all cells. The click names given to on() must match those given to
// menuHandler(), since the name is what ties a button to its method.
const kite::LayoutDeclaration& QX_NodeDungeonUnit::declaration() {
    typedef QX_NodeDungeonUnit L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("level_name", &L::level_name)
                                                 .member("lefttimes", &L::lefttimes)
                                                 .member("costEnergy", &L::costEnergy)
                                                 .member("star1", &L::star1)
                                                 .member("star2", &L::star2)
                                                 .member("star3", &L::star3)
                                                 .member("sprite_back", &L::sprite_back)
                                                 .size(600, 160)
                                                 .member("m_pItem0", &L::m_pItem0)
                                                 .member("m_pItem1", &L::m_pItem1)
                                                 .member("m_pItem0Name", &L::m_pItem0Name)
                                                 .member("m_pItem1Name", &L::m_pItem1Name)
                                                 .member("m_pNodePet", &L::m_pNodePet)
                                                 .member("m_MenuItem", &L::m_MenuItem)
                                                 .on("onBattleClick")
                                                 .member("m_pExp", &L::m_pExp)
                                                 .member("m_pMoney", &L::m_pMoney)
                                                 .member("m_pNodeButton", &L::m_pNodeButton)
                                                 .member("m_pNodeBattleWarn", &L::m_pNodeBattleWarn)
                                                 .member("m_pNodeStar", &L::m_pNodeStar)
                                                 .member("m_pNodeHpBar", &L::m_pNodeHpBar)
                                                 .member("m_pSpritePercent", &L::m_pSpritePercent)
                                                 .member("m_pLabelPercent", &L::m_pLabelPercent)
                                                 .member("m_pNodeSweep", &L::m_pNodeSweep)
                                                 .member("menu", &L::menu)
                                                 .on("onSweepClick")
                                                 .menuHandler("onBattleClick", &L::onBattleClick)
                                                 .menuHandler("onSweepClick", &L::onSweepClick)
                                                 .build();
    return d;
}

// Reads stage_ and showTutorial_, so both have to be set before the layout's members are assigned.
bool QX_NodeDungeonUnit::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    // The tutorial's anchors only on the cell of a fightable stage never passed, or the tutorial's cell.
    const QX_DungeonData* stage = stage_.get();
    const bool anchors = showTutorial_ || (stage && stage->getIsCanTouch() && stage->getBestScore() == 0);
    return anchors && QX_ResWindow::onAssignMember(target, memberName, node);
}

bool QX_NodeDungeonUnit::init(QX_DungeonData* stage, unsigned char type, bool showTutorial) {
    if (type == kNoCellType) return false;
    if (!QX_ResWindow::init()) return false;
    // Stored ahead of loadResource because onAssignMember decides from the stage and the tutorial
    // flag; set later, it would judge every cell as one without a stage.
    stage_ = stage;
    type_ = type;
    showTutorial_ = showTutorial;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // The background sprite gives the cell its size, and getCellSize reads that same size from its
    // probe.
    if (sprite_back) setContentSize(sprite_back->contentSize());
    NSGameHelper::setShown(m_pNodeSweep, false);
    // Lets a touch that starts on a button also reach what lies beneath the menu, such as a list
    // being dragged.
    if (menu) menu->setSwallowsTouches(false);
    // A null stage skips drawing altogether, drawEmpty included; the cell keeps its layout look
    // until setStage or onResetWnd is called.
    if (stage != nullptr) setStage(stage);
    return true;
}

void QX_NodeDungeonUnit::setStage(QX_DungeonData* stage) {
    stage_ = stage;
    if (stage == nullptr) {
        drawEmpty();
        return;
    }
    // The three arrays run in step: index 0 is the first drop's holder, name and id, index 1 the
    // second's.
    kite::Node* icons[] = {m_pItem0, m_pItem1};
    kite::TtfLabel* names[] = {m_pItem0Name, m_pItem1Name};
    const unsigned short drops[] = {stage->getDropItem1(), stage->getDropItem2()};
    for (int i = 0; i < 2; ++i) {
        // Cleared before the lookup, so a reused cell does not keep the former stage's icon when
        // the new drop has no template.
        if (icons[i]) icons[i]->removeAllChildren();
        QX_ItemTemplate* item = QX_ItemMgr::getInstance()->getItemTemplateByID(drops[i]);
        if (item == nullptr) {
            NSGameHelper::setText(names[i], " ");
            continue;
        }
        if (icons[i]) {
            // If the icon cannot be created the holder stays empty, but the name and its star
            // colour are still set.
            if (QX_NodeItem* icon = QX_NodeItem::create(drops[i], false)) icons[i]->addChild(icon);
        }
        NSGameHelper::setText(names[i], item->getItemName());
        if (names[i]) NSGameHelper::setColorByStar(names[i], item->getItemStar());
    }
    // The stage's icon number serves as a pet template id; when no such template exists the pet
    // holder is left empty.
    const unsigned short boss = static_cast<unsigned short>(stage->getDungeon_icon());
    if (m_pNodePet) {
        m_pNodePet->removeAllChildren();
        if (QX_PetMgr::getInstance()->getPetTemplateByID(boss)) {
            if (QX_NodePet* pet = QX_NodePet::create(boss, 0, 0, true)) m_pNodePet->addChild(pet);
        }
    }
    // The money shown is one constant for every stage; only the experience comes from the stage.
    NSGameHelper::setText(m_pMoney, number(kMoney));
    NSGameHelper::setText(m_pExp, number(stage->getExpRole()));
    onResetWnd();
}

// Reached from setStage(nullptr) and from a redraw without a stage. It undoes what a former stage
// left in a reused cell, and the fight button is disabled rather than hidden.
void QX_NodeDungeonUnit::drawEmpty() {
    for (kite::TtfLabel* text : {level_name, lefttimes, costEnergy, m_pItem0Name, m_pItem1Name, m_pExp, m_pMoney,
                                 m_pLabelPercent})
        NSGameHelper::setText(text, "");
    // m_pNodeBattleWarn is in this list and the next: its highlight is removed here and the node
    // itself hidden below.
    for (kite::Node* holder : {m_pItem0, m_pItem1, m_pNodePet, m_pNodeBattleWarn})
        if (holder) holder->removeAllChildren();
    for (kite::Node* group : {m_pNodeBattleWarn, m_pNodeSweep, m_pNodeStar, m_pNodeHpBar})
        NSGameHelper::setShown(group, false);
    NSGameHelper::setEnabled(m_MenuItem, false);
}

kite::Size QX_NodeDungeonUnit::getCellSize() {
    static kite::Size size(-1, -1);
    // The size is measured on the first call and kept, with -1 standing for not measured. The
    // probe has no stage, so no icons or texts are built for it.
    if (size.width < 0) {
        kite::RefPtr<QX_NodeDungeonUnit> probe(create(nullptr, 0, false));
        size = probe ? probe->contentSize() : kite::Size();
    }
    return size;
}

// Leaves the drop icons and the pet alone, so a refresh after a fight is cheaper than setStage; a
// change of stage has to go through setStage.
void QX_NodeDungeonUnit::onResetWnd() {
    QX_DungeonData* stage = stage_.get();
    if (stage == nullptr) {
        drawEmpty();
        return;
    }
    // Two ints of 11 characters, the slash and the terminator need 24 bytes at most, so 32 is
    // enough.
    char text[32];
    NSGameHelper::setText(level_name, stage->name);
    std::snprintf(text, sizeof text, "%d/%d", stage->getLeftTime(), stage->getMaxTimes());
    NSGameHelper::setText(lefttimes, text);
    NSGameHelper::setText(costEnergy, number(stage->getCostEnergy()));
    // This kind of stage shows a bar in place of stars. getState counts what is already used up,
    // in percent: 30 gives the text "70%" and a bar scaled to 0.7.
    if (auto* exp = dynamic_cast<QX_ExpDungeonData*>(stage)) {
        NSGameHelper::setShown(m_pNodeHpBar, true);
        std::snprintf(text, sizeof text, "%d%%", 100 - exp->getState());
        NSGameHelper::setText(m_pLabelPercent, text);
        if (m_pSpritePercent) m_pSpritePercent->setScaleX(1.0f - exp->getState() * 0.01f);
        NSGameHelper::setShown(m_pNodeStar, false);
        // Has to come after the general text above, since it replaces the left/max count with
        // "unlimited".
        NSGameHelper::setText(lefttimes, "无限");
        NSGameHelper::setShown(m_pNodeSweep, false);
    } else {
        NSGameHelper::setShown(m_pNodeHpBar, false);
        QX_RoleData* role = QX_RoleData::getInstance();
        // The sweep button needs both the role's level at the limit and a best score of exactly 3;
        // failing either, the stars are shown instead.
        if (role->getLevel() >= role->getRoleSweepLimit() && stage->getBestScore() == 3) {
            NSGameHelper::setShown(m_pNodeSweep, true);
        } else {
            NSGameHelper::setShown(m_pNodeStar, true);
            NSGameHelper::setShown(m_pNodeSweep, false);
            kite::Sprite* stars[] = {star1, star2, star3};
            // A best score of 2 shows star1 and star2 and hides star3.
            for (int i = 0; i < 3; ++i)
                NSGameHelper::setShown(stars[i], i + 1 <= stage->getBestScore());
        }
    }
    // Hidden first and shown again only further down, so a stage that has been passed since the
    // last draw, or cannot be touched, loses its highlight.
    NSGameHelper::setShown(m_pNodeBattleWarn, false);
    if (!stage->getIsCanTouch()) {
        NSGameHelper::setEnabled(m_MenuItem, false);
        return;
    }
    if (stage->getBestScore() == 0 && m_pNodeBattleWarn) {
        // Emptied before the highlight is added, otherwise each redraw of a stage not yet passed
        // would stack another one.
        m_pNodeBattleWarn->removeAllChildren();
        m_pNodeBattleWarn->setVisible(true);
        kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
        if (kite::Node* light = reader ? reader->readNodeGraphFromFile(kHighlightLayout) : nullptr)
            m_pNodeBattleWarn->addChild(light);
    }
    if (m_MenuItem) {
        m_MenuItem->setEnabled(true);
        m_MenuItem->setVisible(true);
    }
}

// Finds a label by its layout name. Null comes back for an unknown name and also for a label the
// layout did not bind, so it does not tell the two apart. name itself must not be null, as a
// std::string is built from it.
kite::TtfLabel* QX_NodeDungeonUnit::label(const char* name) const {
    const std::string n(name);
    if (n == "level_name") return level_name;
    if (n == "lefttimes") return lefttimes;
    if (n == "costEnergy") return costEnergy;
    if (n == "m_pItem0Name") return m_pItem0Name;
    if (n == "m_pItem1Name") return m_pItem1Name;
    if (n == "m_pExp") return m_pExp;
    if (n == "m_pMoney") return m_pMoney;
    if (n == "m_pLabelPercent") return m_pLabelPercent;
    return nullptr;
}

// The same lookup for groups, stars and the fight button, with the same two meanings of null;
// labels are not found here.
kite::Node* QX_NodeDungeonUnit::node(const char* name) const {
    const std::string n(name);
    if (n == "m_pNodeSweep") return m_pNodeSweep;
    if (n == "m_pNodeStar") return m_pNodeStar;
    if (n == "m_pNodeHpBar") return m_pNodeHpBar;
    if (n == "m_pNodeBattleWarn") return m_pNodeBattleWarn;
    if (n == "star1") return star1;
    if (n == "star2") return star2;
    if (n == "star3") return star3;
    if (n == "m_MenuItem") return m_MenuItem;
    return nullptr;
}

void QX_NodeDungeonUnit::onBattleClick(kite::Object*) {
    QX_DungeonData* stage = stage_.get();
    if (stage == nullptr) return;
    // Tested before the tutorial calls, so a touch without a team does not move the tutorial on.
    if (QX_TeamData::getInstance()->isTeamNone()) return;  // it shows its own box
    QX_TutorialMgr::getInstance()->SetModelDilogState("battle_challenge", true);
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    // The cell holds no pointer to its window; it climbs its parents and the nearest chapter
    // window takes the fight. The walk must end there, or an outer window would get it as well.
    for (kite::Node* up = parent(); up != nullptr; up = up->parent()) {
        if (auto* window = dynamic_cast<QX_LayerChapterWnd*>(up)) {
            // Keeps the window alive until its handler returns, even if the handler removes it
            // from the scene.
            kite::RefPtr<QX_LayerChapterWnd> hold(window);
            window->onBattleClicked(stage);
            return;
        }
    }
    QX_LOG("QX_NodeDungeonUnit: stage %u has no chapter window, its fight is not sent", stage->getID());
}

// The checks run in a fixed order and the first to fail shows its own message and ends the call:
// VIP level, role level, no energy, too little energy, no tries left. Only a touch that passes
// them all reaches the confirmation.
void QX_NodeDungeonUnit::onSweepClick(kite::Object*) {
    QX_DungeonData* stage = stage_.get();
    if (stage == nullptr) return;
    // Taken from the label before any check, so the sweep window's stage name changes even when
    // the sweep is then refused.
    QX_LayerSweep::strCurDungeonName = level_name ? level_name->string() : "";
    QX_RoleData* role = QX_RoleData::getInstance();
    QX_Message* msg = QX_Message::getInstance();
    char text[256];
    if (role->getVipLevel() < role->getRoleSweepVip()) {
        // kSweepVipText is used as a format and has to take exactly one int; the cast makes the
        // argument match.
        std::snprintf(text, sizeof text, kSweepVipText, static_cast<int>(role->getRoleSweepVip()));
        msg->showMessage(kSweepVipTitle, text, "充值", "取消", role, KITE_OBJECT_CALL(QX_RoleData::goCharge), nullptr);
        return;
    }
    // The bound itself is refused: the level has to be above kSweepLevelBelow. This is separate
    // from the role's sweep limit that decides whether onResetWnd shows the button.
    if (role->getLevel() <= kSweepLevelBelow) {
        msg->showMessage(kSweepLevelText);
        return;
    }
    if (role->getEnergy() == 0) {
        // When a recharge window was shown for this, the energy purchase boxes below are skipped
        // so that only one offer appears.
        if (QX_RechargeSystem::getInstance()->showRechargeWndByType(
                1, NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd()))
            return;
        const int price = role->getNeedGold();
        // Purchases still open today under the role's limit: a limit of 5 with 3 used leaves 2 and
        // offers to buy. At 0 or less the VIP level chooses between the offer to charge and the
        // plain limit text.
        const int left = role->getNowBuyLimit(kBuyTimes_Energy) - static_cast<int>(role->getEnergyBuyTimes());
        if (left > 0) {
            std::snprintf(text, sizeof text, kBuyEnergyText, price, left);
            msg->showMessage(kBuyEnergyTitle, text, "确定", "取消", role, KITE_OBJECT_CALL(QX_RoleData::goBuyEnergy),
                             nullptr);
        } else if (role->getVipLevel() <= kTopVip) {
            msg->showMessage(kBuyEnergyTitle, kRechargeEnergyText, "充值", "取消", role,
                             KITE_OBJECT_CALL(QX_RoleData::goCharge), nullptr);
        } else {
            msg->showMessage(kEnergyLimitText);
        }
        return;
    }
    // Energy equal to the cost is enough: 6 against a cost of 6 passes, 5 does not. Zero energy
    // never gets this far.
    if (role->getEnergy() < stage->getCostEnergy()) {
        msg->showMessage(kLowEnergyText);
        return;
    }
    if (stage->getLeftTime() == 0) {
        msg->showMessage(kNoTriesText);
        return;
    }
    // Nothing is sent yet; the box calls onGoSweepClick on this cell when the player confirms.
    msg->showMessage(kSweepTitle, kSweepConfirmText, "确定", "取消", this,
                     KITE_OBJECT_CALL(QX_NodeDungeonUnit::onGoSweepClick), nullptr);
}

// Runs after the confirmation and relies on onSweepClick for the checks. The stage is read afresh,
// so a cell emptied while the box was open sends nothing; otherwise the nearest chapter window
// gets the sweep, found the same way as for a fight.
void QX_NodeDungeonUnit::onGoSweepClick(kite::Object*) {
    QX_DungeonData* stage = stage_.get();
    if (stage == nullptr) return;
    for (kite::Node* up = parent(); up != nullptr; up = up->parent()) {
        if (auto* window = dynamic_cast<QX_LayerChapterWnd*>(up)) {
            kite::RefPtr<QX_LayerChapterWnd> hold(window);
            window->onSweepClicked(stage);
            return;
        }
    }
    // Reached only when no parent is a chapter window; the sweep is then dropped with this log
    // line and the player sees no message.
    QX_LOG("QX_NodeDungeonUnit: stage %u has no chapter window, its sweep is not sent", stage->getID());
}

/*
 * Raises a pet's quality by consuming a second pet of the same star, with a preview of the name,
 * level, attack, life and price before and after. Two uids carry the state, mainId_ for the pet
 * that grows and costId_ for the one consumed. onResetWnd() draws everything from them and also
 * writes costId_ back when it picks a material itself, so the commit sends the pet that is on
 * screen. Changes to either uid go through dirty() instead of touching labels directly. A commit
 * passes the checks and possibly a question, sends the request, and a successful reply clears the
 * material and asks for a redraw.
 */
#include "QX_LayerPetEnhance.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperPets.h"
#include "QX_LayerPetEnhanceSpecial.h"
#include "QX_LayerPetRestore.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePet.h"
#include "QX_NodePetCard.h"
#include "QX_NodePetList.h"
#include "QX_PetData.h"
#include "QX_PetMaterialSort.h"
#include "QX_PetMgr.h"
#include "QX_PetQualityCostTemplete.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_RoleSoundSystem.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"

namespace {

// Red is more than decoration: onCommitClicked() compares the price label's color with it to learn
// whether the coins suffice. Another color for a price that is too high would let the commit pass.
const kite::Color3B kRed(255, 0, 0);
const kite::Color3B kWhite(255, 255, 255);

// The cumulative coins of a star at a quality; false without that row.
bool coinsAt(unsigned char star, int quality, long long* coin) {
    // A linear scan that takes the first matching row. The output is written only on a match, so
    // callers set it to 0 beforehand and test the result where a missing row matters.
    kite::ObjectArray* rows = QX_PetMgr::getInstance()->qualityCosts();
    if (rows == nullptr) return false;
    for (kite::Object* o : rows->items()) {
        QX_PetQualityCostTemplete* row = dynamic_cast<QX_PetQualityCostTemplete*>(o);
        if (row != nullptr && row->getStar() == star && static_cast<int>(row->getQuality()) == quality) {
            *coin = row->getCoin();
            return true;
        }
    }
    return false;
}

// The pattern must hold exactly one %lld, since the value is always passed as long long; smaller
// integers widen at the call. Text beyond 127 bytes is cut off.
std::string format(const char* pattern, long long value) {
    char text[128];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

// Null for uid 0 and for a pet the player no longer has, such as a consumed material. The window
// stores uids and resolves them here each time, so it never holds a pointer to a pet that has
// gone.
QX_PetData* petOf(unsigned long long id) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    return id != 0 && mgr->isPetExist(id) ? mgr->getPetDataByUID(id) : nullptr;
}

}  // namespace

// Handlers that take a second unsigned int argument are registered as control handlers, those with
// the sender alone as menu handlers. A changed signature needs the matching registration, and the
// names must stay equal to those in the layout.
const kite::LayoutDeclaration& QX_LayerPetEnhance::declaration() {
    typedef QX_LayerPetEnhance W;
    static const kite::LayoutDeclaration decl = declareStars(kite::LayoutDeclaration::Builder<W>())
                                                    .member("m_pCard", &W::m_pCard)
                                                    .member("m_pExpBar", &W::m_pExpBar)
                                                    .member("m_pPetName1", &W::m_pPetName1)
                                                    .member("m_pTextLevel1", &W::m_pTextLevel1)
                                                    .member("m_pTextAttack1", &W::m_pTextAttack1)
                                                    .member("m_pTextLife1", &W::m_pTextLife1)
                                                    .member("m_pPetName2", &W::m_pPetName2)
                                                    .member("m_pTextLevel2", &W::m_pTextLevel2)
                                                    .member("m_pTextAttack2", &W::m_pTextAttack2)
                                                    .member("m_pTextLife2", &W::m_pTextLife2)
                                                    .member("m_pCostIcon", &W::m_pCostIcon)
                                                    .member("m_pTextCostName", &W::m_pTextCostName)
                                                    .member("m_pTextCostCoin", &W::m_pTextCostCoin)
                                                    .member("m_pSelfCoinLabel", &W::m_pSelfCoinLabel)
                                                    .member("m_pButtonCommit", &W::m_pButtonCommit)
                                                    .on("onCommitClicked")
                                                    .member("m_pButtonChange", &W::m_pButtonChange)
                                                    .on("onChangePetClicked")
                                                    .member("nodeCover", &W::nodeCover)
                                                    .member("m_pNodeRank", &W::m_pNodeRank)
                                                    .member("m_pNodeRankMaxTip", &W::m_pNodeRankMaxTip)
                                                    .member("m_pNodeGod", &W::m_pNodeGod)
                                                    .member("m_pNodeSaint", &W::m_pNodeSaint)
                                                    .member("node_costpet", &W::node_costpet)
                                                    .member("node_coin", &W::node_coin)
                                                    .member("m_pNodeRestore", &W::m_pNodeRestore)
                                                    .member("m_pNodeNoCost", &W::m_pNodeNoCost)
                                                    .member("m_pTTFNoCostName", &W::m_pTTFNoCostName)
                                                    .controlHandler("onChangeCostClicked", &W::onChangeCostClicked)
                                                    .controlHandler("onCommitClicked", &W::onCommitClicked)
                                                    .controlHandler("onGodClicked", &W::onGodClicked)
                                                    .controlHandler("onSaintClicked", &W::onSaintClicked)
                                                    .controlHandler("onPetRestoreClicked", &W::onPetRestoreClicked)
                                                    .menuHandler("onChangePetClicked", &W::onChangePetClicked)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .timeline(kRankUpTimeline, 0.5f)
                                                    .build();
    return decl;
}

QX_LayerPetEnhance* QX_LayerPetEnhance::create(PetEnhanceEntr entry, unsigned long long petId) {
    return kite::createAutoreleased<QX_LayerPetEnhance>(entry, petId);
}

// The uid is stored directly and drawn at once, without resetPetID(). A uid of 0 is valid and
// opens the window empty.
bool QX_LayerPetEnhance::init(PetEnhanceEntr entry, unsigned long long petId) {
    if (!initGrowth(kLayoutFile, replies_)) return false;  // the manager's handler of 10425 runs first
    entry_ = entry;
    mainId_ = petId;
    onResetWnd();
    return true;
}

// Finds a label by its layout name. Null means either an unknown name or a label that the layout
// did not bind.
kite::TtfLabel* QX_LayerPetEnhance::label(const char* member) const {
    const std::pair<const char*, kite::TtfLabel*> labels[] = {
        {"m_pPetName1", m_pPetName1},         {"m_pTextLevel1", m_pTextLevel1},   {"m_pTextAttack1", m_pTextAttack1},
        {"m_pTextLife1", m_pTextLife1},       {"m_pPetName2", m_pPetName2},       {"m_pTextLevel2", m_pTextLevel2},
        {"m_pTextAttack2", m_pTextAttack2},   {"m_pTextLife2", m_pTextLife2},     {"m_pTextCostName", m_pTextCostName},
        {"m_pTextCostCoin", m_pTextCostCoin}, {"m_pSelfCoinLabel", m_pSelfCoinLabel}, {"m_pTTFNoCostName", m_pTTFNoCostName}};
    for (const auto& l : labels)
        if (std::strcmp(l.first, member) == 0) return l.second;
    return nullptr;
}

// The counterpart of label() for plain nodes, with the same two meanings of null.
kite::Node* QX_LayerPetEnhance::node(const char* member) const {
    const std::pair<const char*, kite::Node*> nodes[] = {
        {"m_pCard", m_pCard},           {"m_pExpBar", m_pExpBar},         {"m_pCostIcon", m_pCostIcon},
        {"nodeCover", nodeCover},       {"m_pNodeRank", m_pNodeRank},     {"m_pNodeRankMaxTip", m_pNodeRankMaxTip},
        {"m_pNodeGod", m_pNodeGod},     {"m_pNodeSaint", m_pNodeSaint},   {"node_costpet", node_costpet},
        {"node_coin", node_coin},       {"m_pNodeRestore", m_pNodeRestore}, {"m_pNodeNoCost", m_pNodeNoCost}};
    for (const auto& n : nodes)
        if (std::strcmp(n.first, member) == 0) return n.second;
    return nullptr;
}

// The chosen material is dropped together with the old pet, because it was picked to match that
// pet's star and could even be the new main pet. Passing the current uid changes nothing and keeps
// the material.
void QX_LayerPetEnhance::resetPetID(unsigned long long id) {
    if (id == mainId_) return;
    mainId_ = id;
    costId_ = 0;
    dirty();
}

// A pet cannot consume itself, so the main uid is ignored. Passing 0 gives the choice back to the
// automatic pick in onResetWnd().
void QX_LayerPetEnhance::resetCostPetID(unsigned long long id) {
    if (id == mainId_) return;
    costId_ = id;
    dirty();
}

void QX_LayerPetEnhance::sortArray(kite::ObjectArray* pets, unsigned short typeId) { sortPetMaterials(pets, typeId); }

// Picks the default material: the first pet, after sorting, that has the same star as the given
// type and is free to be consumed. Null means that no pet qualifies, which onChangeCostClicked()
// also uses as its test before opening the list.
QX_PetData* QX_LayerPetEnhance::getCosePet(unsigned long long mainId, unsigned short typeId) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    QX_PetTemplate* main = mgr->hasPetTemplate(typeId) ? mgr->getPetTemplateByID(typeId) : nullptr;
    if (main == nullptr) return nullptr;
    QX_TeamData* team = QX_TeamData::getInstance();
    // Candidates are gathered in an array of their own, so sorting does not reorder the manager's
    // list. That array is released on return, while the pet handed back is still held by the
    // manager's list.
    kite::RefPtr<kite::ObjectArray> kept(kite::ObjectArray::create());
    for (kite::Object* o : mgr->getPetDataArray()->items()) {
        QX_PetData* pet = dynamic_cast<QX_PetData*>(o);
        if (pet == nullptr) break;
        QX_PetTemplate* tmpl = mgr->hasPetTemplate(pet->getPetTypeID()) ? mgr->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
        // Pets whose template is unknown are skipped too, as their star cannot be compared.
        if (tmpl == nullptr || tmpl->getPetStar() != main->getPetStar() || pet->getPetID() == mainId) continue;
        // Pets in use must not be offered: team members here, guards and homeland pets on the next
        // line. Experience cards are left out as well, even when their star fits.
        if (team->checkInTeam(pet) || NSGameHelper::checkIsExperienceCard(pet->getPetTypeID())) continue;
        if (NSGameHelper::checkIsGuardPet(pet->getPetID()) || pet->getIsHomelandPet()) continue;
        kept->addObject(pet);
    }
    sortArray(kept.get(), typeId);
    return kept->count() > 0 ? static_cast<QX_PetData*>(kept->objectAtIndex(0)) : nullptr;
}

// Gives the quality reached from q with a material of quality m: one step plus the material's own
// quality, so q 3 and m 2 give 6. The result may not enter the next form, because that step
// belongs to the breakthrough window.
int QX_LayerPetEnhance::targetQuality(int q, int m) {
    if (q >= kTopQuality) return kTopQuality;
    int t = q + m + 1;
    const int form = NSGameHelper::getShapeTypeByRank(q);
    // The cap is the last quality of the current form. For form 1, q 7 and m 4 give 12; if 12
    // belongs to a later form, the result is 1 * 10 - 1 = 9 and the surplus is lost.
    if (NSGameHelper::getShapeTypeByRank(t) > form) t = form * 10 - 1;
    return t;
}

// Works on cumulative totals from the cost table, one each for the target, the current quality and
// the material, and leaves the combination to remainderOf(). The result is never negative, so a
// material that is worth more than the step makes it free instead of paying coins back.
long long QX_LayerPetEnhance::coinCost(unsigned char mainStar, int q, int t, bool withMaterial, unsigned char materialStar,
                                       int m) {
    long long target = 0;
    long long now = 0;
    long long material = 0;
    // Target rows are read up to quality 19 at most, so a target of 23 is priced with row 19.
    const bool hasTarget = coinsAt(mainStar, std::min(t, 19), &target);
    const bool hasNow = coinsAt(mainStar, q, &now);
    long long cost = 0;
    if (withMaterial) {
        const bool hasMaterial = coinsAt(materialStar, m, &material);
        // With a material, a missing row for the current quality or the material means that the
        // full total of the target is charged, or 0 if the target has no row either. Without a
        // material, any missing row gives 0.
        if (hasTarget && hasNow && hasMaterial)
            cost = NSGameHelper::remainderOf(target, now, material);
        else
            cost = hasTarget ? target : 0;
    } else {
        cost = hasTarget && hasNow ? NSGameHelper::remainderOf(target, now, 0) : 0;
    }
    return std::max(cost, 0LL);
}

// The two names differ by quality only, and both take the color of the star. They are made visible
// again because showEmpty() hides them.
void QX_LayerPetEnhance::showRankNames(unsigned short typeId, int from, int to, unsigned char star) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    NSGameHelper::setText(m_pPetName1, mgr->getPetRealName(typeId, static_cast<unsigned short>(from)));
    NSGameHelper::setText(m_pPetName2, mgr->getPetRealName(typeId, static_cast<unsigned short>(to)));
    for (kite::TtfLabel* name : {m_pPetName1, m_pPetName2}) {
        NSGameHelper::setColorByStar(name, star);
        NSGameHelper::setShown(name, true);
    }
    NSGameHelper::setShown(nodeCover, false);
}

// The state for mainId_ 0. Everything a previous pet may have left behind is cleared, and the
// groups return to the ordinary arrangement with the breakthrough and restore parts hidden. Both
// buttons are disabled here and enabled again by onResetWnd() once there is a pet.
void QX_LayerPetEnhance::showEmpty() {
    for (kite::TtfLabel* name : {m_pPetName1, m_pPetName2}) {
        if (name == nullptr) continue;
        name->setString("");
        name->setVisible(false);
    }
    for (int i = 0; i < kStars; ++i) NSGameHelper::setShown(star(i), false);
    NSGameHelper::setShown(m_pExpBar, false);
    for (kite::TtfLabel* l : {m_pTextLevel1, m_pTextAttack1, m_pTextLife1, m_pTextLevel2, m_pTextAttack2, m_pTextLife2})
        NSGameHelper::setText(l, "");
    if (m_pCostIcon != nullptr) {
        m_pCostIcon->removeAllChildren();
        m_pCostIcon->setVisible(false);
    }
    NSGameHelper::setText(m_pTextCostName, "");
    NSGameHelper::setText(m_pTextCostCoin, "");
    NSGameHelper::setEnabled(m_pButtonCommit, false);
    NSGameHelper::setEnabled(m_pButtonChange, false);
    NSGameHelper::setShown(nodeCover, false);
    for (kite::Node* n : {m_pNodeRank, node_costpet, node_coin})
        NSGameHelper::setShown(n, true);
    for (kite::Node* n : {m_pNodeRankMaxTip, m_pNodeGod, m_pNodeSaint, m_pNodeRestore})
        NSGameHelper::setShown(n, false);
}

// Redraws the whole window from the two uids and may be called any number of times, so each branch
// has to set what the other one changed. It also settles costId_: afterwards it names the material
// shown, or is 0 if there is none.
void QX_LayerPetEnhance::onResetWnd() {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    const unsigned int coins = QX_RoleData::getInstance()->getCoin();
    // Done before the empty check, so the player's balance appears even without a pet.
    NSGameHelper::LabelFormatNumber(m_pSelfCoinLabel, coins, false, "金币：");
    if (mainId_ == 0) {
        showEmpty();
        return;
    }
    QX_PetData* main = petOf(mainId_);
    QX_PetTemplate* tmpl = main != nullptr && mgr->hasPetTemplate(main->getPetTypeID()) ? mgr->getPetTemplateByID(main->getPetTypeID()) : nullptr;
    // The pet has gone or has no template. The uid is dropped before the new redraw is requested,
    // so that redraw takes the empty path and does not end up here again.
    if (tmpl == nullptr) {
        QX_LOG("petUID:%llu not exist.", mainId_);
        mainId_ = 0;
        dirty();
        return;
    }
    NSGameHelper::setEnabled(m_pButtonChange, true);
    const unsigned char star = tmpl->getPetStar();
    setStars(star);
    NSGameHelper::setShown(m_pNodeNoCost, false);
    const int q = main->getPetQuallity();
    // Qualities 9 and 19 are the ends of a form and need the breakthrough window, and the top
    // quality has no next step. In all three cases the ordinary cost, coin and commit parts are
    // hidden, and just one of the three special nodes is shown.
    const bool breakthrough = q == 9 || q == 19 || q >= kTopQuality;
    NSGameHelper::setShown(m_pNodeGod, q == 9);
    NSGameHelper::setShown(m_pNodeSaint, q == 19);
    NSGameHelper::setShown(m_pNodeRankMaxTip, q >= kTopQuality);
    NSGameHelper::setShown(node_costpet, !breakthrough);
    NSGameHelper::setShown(node_coin, !breakthrough);
    NSGameHelper::setShown(m_pButtonCommit, !breakthrough);
    NSGameHelper::setEnabled(m_pButtonCommit, true);
    // A pet at quality 0 has gained nothing that could be restored.
    NSGameHelper::setShown(m_pNodeRestore, q > 0);
    NSGameHelper::setShown(m_pNodeRank, true);
    NSGameHelper::setShown(m_pExpBar, true);
    if (m_pCard != nullptr) {
        // The old card is removed first, otherwise each redraw would stack another one on top.
        m_pCard->removeAllChildren();
        if (QX_NodePetCard* card = QX_NodePetCard::create(mainId_)) m_pCard->addChild(card);
    }
    const unsigned short typeId = main->getPetTypeID();
    QX_PetData* material = nullptr;
    if (!breakthrough) {
        // The player's choice wins while that pet still exists; if it has gone, or nothing was
        // chosen, the automatic pick steps in.
        material = costId_ != 0 ? petOf(costId_) : nullptr;
        if (material == nullptr) material = getCosePet(mainId_, typeId);
    }
    if (breakthrough) costId_ = 0;
    const unsigned short level = main->getPetLevel();
    long long cost = 0;
    if (material != nullptr) {
        const int m = material->getPetQuallity();
        const int t = targetQuality(q, m);
        showRankNames(typeId, q, t, star);
        // Stores an automatic pick as well, so that onCommit() sends exactly the pet shown and
        // later redraws keep it.
        costId_ = material->getPetID();
        if (m_pCostIcon != nullptr) {
            // The icon node is reused, so the previous material's picture has to go before the new
            // one is added.
            m_pCostIcon->removeAllChildren();
            if (QX_NodePet* icon = QX_NodePet::create(costId_, true)) m_pCostIcon->addChild(icon);
            m_pCostIcon->setVisible(true);
        }
        if (m_pTextCostName != nullptr) {
            m_pTextCostName->setColor(kWhite);
            m_pTextCostName->setString(mgr->getPetRealName(material->getPetTypeID(), material->getPetQuallity()).c_str());
            m_pTextCostName->setVisible(true);
        }
        // The material's whole experience goes to the main pet, and the level follows from the
        // sum: 1200 and 300 give the level for 1500.
        const int after = mgr->calLevelByExp(main->getPetExp() + material->getPetExp());
        const unsigned short levelAfter = static_cast<unsigned short>(after);
        NSGameHelper::setText(m_pTextLevel1, format("等级:%lld", level));
        NSGameHelper::setText(m_pTextLevel2, format("等级:%lld", after));
        // In each pair the first label uses the current level and quality, and the second uses the
        // level after the gain and the target quality, so the difference shows both effects
        // together.
        NSGameHelper::setText(m_pTextAttack1, format("攻击:%lld", QX_PetMgr::calPetAttack(tmpl->getPetAttack(), level, static_cast<unsigned short>(q))));
        NSGameHelper::setText(m_pTextAttack2, format("攻击:%lld", QX_PetMgr::calPetAttack(tmpl->getPetAttack(), levelAfter, static_cast<unsigned short>(t))));
        NSGameHelper::setText(m_pTextLife1, format("生命:%lld", QX_PetMgr::calPetHP(tmpl->getPetHpMax(), level, static_cast<unsigned short>(q))));
        NSGameHelper::setText(m_pTextLife2, format("生命:%lld", QX_PetMgr::calPetHP(tmpl->getPetHpMax(), levelAfter, static_cast<unsigned short>(t))));
        const QX_PetTemplate* matTmpl = mgr->hasPetTemplate(material->getPetTypeID()) ? mgr->getPetTemplateByID(material->getPetTypeID()) : nullptr;
        cost = coinCost(star, q, t, true, matTmpl != nullptr ? matTmpl->getPetStar() : 0, m);
    } else {
        // Reached without a material, and so at every breakthrough too. The preview assumes a
        // plain material of quality 0, which makes the target one step up, for example 4 from 3,
        // unless the form cap applies. The level stays the same on both sides since no experience
        // is added.
        const int t = targetQuality(q, 0);
        if (!breakthrough) {
            // Only a real shortage shows this hint, for example "4星精灵不足" for a pet of four stars.
            // At a breakthrough no material is wanted, so it stays hidden.
            NSGameHelper::setShown(m_pNodeNoCost, true);
            NSGameHelper::setShown(node_costpet, false);
            NSGameHelper::setText(m_pTTFNoCostName, format("%lld星精灵不足", star));
        }
        showRankNames(typeId, q, t, star);
        costId_ = 0;
        if (m_pCostIcon != nullptr) {
            m_pCostIcon->removeAllChildren();
            // With no pet to show, the icon is built from the main pet's own type at quality 0,
            // and the name below it in red marks it as something the player lacks.
            if (QX_NodePet* icon = QX_NodePet::create(typeId, 0, 0, true)) m_pCostIcon->addChild(icon);
            m_pCostIcon->setVisible(true);
        }
        if (m_pTextCostName != nullptr) {
            m_pTextCostName->setColor(kRed);
            m_pTextCostName->setString(mgr->getPetRealName(typeId, 0).c_str());
        }
        NSGameHelper::setText(m_pTextLevel1, format("等级：%lld", level));
        NSGameHelper::setText(m_pTextLevel2, format("等级：%lld", level));
        NSGameHelper::setText(m_pTextAttack1, format("攻击：%lld", QX_PetMgr::calPetAttack(tmpl->getPetAttack(), level, static_cast<unsigned short>(q))));
        NSGameHelper::setText(m_pTextAttack2, format("攻击：%lld", QX_PetMgr::calPetAttack(tmpl->getPetAttack(), level, static_cast<unsigned short>(t))));
        NSGameHelper::setText(m_pTextLife1, format("生命：%lld", QX_PetMgr::calPetHP(tmpl->getPetHpMax(), level, static_cast<unsigned short>(q))));
        NSGameHelper::setText(m_pTextLife2, format("生命：%lld", QX_PetMgr::calPetHP(tmpl->getPetHpMax(), level, static_cast<unsigned short>(t))));
        cost = coinCost(star, q, t, false, 0, 0);
    }
    NSGameHelper::LabelFormatNumber(m_pTextCostCoin, static_cast<unsigned long long>(cost), true, "金币：");
    if (m_pTextCostCoin != nullptr) {
        // Coins equal to the price are enough: 500 against 500 stays white, 499 turns red. This
        // color is the only record of the comparison, and onCommitClicked() relies on it.
        m_pTextCostCoin->setColor(static_cast<long long>(coins) < cost ? kRed : kWhite);
        m_pTextCostCoin->setVisible(true);
    }
}

void QX_LayerPetEnhance::onEnter() {
    QX_ResWindow::onEnter();
    QX_RoleSoundSystem::getInstance()->playRoleSound(kRoleVoice);
}

void QX_LayerPetEnhance::onExit() {
    // Cleared before the base class leaves the scene, so a rank-up animation that is still running
    // cannot call back into a window that has been left.
    if (timelines_) timelines_->clearCompletionCallback();
    QX_ResWindow::onExit();
}

// ---- Commit

void QX_LayerPetEnhance::askToCommit(const char* text) {
    QX_Message::sharedQX_Message()->showMessage("消耗提示", text, "继续", "取消", this,
                                                KITE_OBJECT_CALL(QX_LayerPetEnhance::onConfirmCommit),
                                                KITE_OBJECT_CALL(QX_LayerPetEnhance::onCancelCommit));
}

// Both pets are looked up again from their uids, since they may have changed after the last
// redraw. The checks run from hard refusals to mere questions, and the first one that applies ends
// the click.
void QX_LayerPetEnhance::onCommitClicked(kite::Object*, unsigned int) {
    QX_Message* message = QX_Message::sharedQX_Message();
    QX_PetData* main = petOf(mainId_);
    if (main != nullptr && main->getPetQuallity() >= kTopQuality) {
        message->showMessage("已经达到最大品阶.");
        return;
    }
    QX_PetData* material = petOf(costId_);
    if (material == nullptr) {
        message->showMessage("进化需要吞噬一张相同星级的精灵卡.");
        return;
    }
    // Reads the outcome of the last redraw instead of comparing the coins again, so a change of
    // balance counts here only after onResetWnd() has run.
    if (m_pTextCostCoin != nullptr && m_pTextCostCoin->color() == kRed) {
        message->showMessage("进化需要消耗的金币不足.");
        return;
    }
    // At most one question is asked, and quality comes before level: a material of quality 2 and
    // level 30 brings up only the quality text. A material of quality 0 and level 1 is sent
    // without asking.
    if (material->getPetQuallity() > 0) {
        askToCommit("训练师, 消耗的材料品阶大于0级, 您是否需要继续?");
        return;
    }
    if (material->getPetLevel() > 1) {
        askToCommit("训练师, 消耗的材料等级大于1级, 您是否需要继续?");
        return;
    }
    onCommit();
}

void QX_LayerPetEnhance::onConfirmCommit(kite::Object*) { onCommit(); }

void QX_LayerPetEnhance::onCancelCommit(kite::Object*) {}

// The uids are read here and not when the question was shown, so a redraw while the dialog is open
// decides what is sent. The wait message goes up before the request.
void QX_LayerPetEnhance::onCommit() {
    QX_Message::sharedQX_Message()->showMessage("", kCommitWaitSeconds);
    QX_PetMgr::sendpet_up_rank(mainId_, costId_);
}

// ---- Other handlers

void QX_LayerPetEnhance::onChangePetClicked(kite::Object*) { pushWindow(QX_NodePetList::create(3), false); }

void QX_LayerPetEnhance::onChangeCostClicked(kite::Object*, unsigned int) {
    QX_PetData* main = petOf(mainId_);
    const unsigned short typeId = main != nullptr ? main->getPetTypeID() : 0;
    // The null check has to come first, because typeId is only a placeholder 0 without a main pet.
    // The list is not opened when it would have nothing to offer.
    if (main == nullptr || getCosePet(mainId_, typeId) == nullptr) {
        QX_Message::sharedQX_Message()->showMessage("没有升级材料");
        return;
    }
    pushWindow(QX_NodePetList::create(4, typeId, mainId_), false);
}

// Opens the same window as onSaintClicked() with the same argument. The two buttons differ only in
// when they are visible, this one at quality 9 and the other at 19.
void QX_LayerPetEnhance::onGodClicked(kite::Object*, unsigned int) {
    if (QX_LayerPetEnhanceSpecial* w = QX_LayerPetEnhanceSpecial::create(mainId_)) replaceLayer(w, false);
}

void QX_LayerPetEnhance::onSaintClicked(kite::Object*, unsigned int) {
    if (QX_LayerPetEnhanceSpecial* w = QX_LayerPetEnhanceSpecial::create(mainId_)) replaceLayer(w, false);
}

// Its node is shown only for a quality above 0, so the button cannot be reached for a pet that was
// never raised.
void QX_LayerPetEnhance::onPetRestoreClicked(kite::Object*, unsigned int) {
    if (QX_LayerPetRestore* w = QX_LayerPetRestore::create(mainId_)) replaceLayer(w, false);
}

void QX_LayerPetEnhance::onCloseClick(kite::Object*) {
    // No equipment page encloses a window yet: the window below always redraws.
    popWindow(true);
}

// ---- Reply

void QX_LayerPetEnhance::onMsgRecv(kite::Object*, SocketResponse* response) {
    // Replies other than the rank-up one give no buffer here and are ignored.
    if (QX_MsgBuffer* b = replyOf(response, QX_PetMgr::kPetUpRank.replyId)) recvpet_up_rank(b);
}

// Runs after the pet manager has handled the same reply, an order that init() sets up, so the
// redraw requested below finds the pet with its new quality.
void QX_LayerPetEnhance::recvpet_up_rank(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b == nullptr || !b->readU8(&result)) {
        QX_LOG("QX_LayerPetEnhance: the rank-up reply has no result");
        return;
    }
    if (result != 1) return;  // the pet manager shows the reason
    // The material has been consumed, so its uid is forgotten and the redraw picks another one.
    // mainId_ stays, which lets the player go on raising the same pet.
    costId_ = 0;
    dirty();
    // Animation and sound belong to success alone; a refused request returned earlier and leaves
    // the window as it was.
    if (timelines_) timelines_->runSequence(kRankUpTimeline);
    NSGameHelper::playSoundEntry(kRankUpSound);
}

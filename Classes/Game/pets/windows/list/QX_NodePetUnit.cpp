/*
 * Draws one pet as a table row and turns clicks on its buttons into calls on the window that holds
 * the row. init loads the layout and remembers the first state of some labels, fill writes the
 * pet's data and hides all button groups, and setUnitType then shows the group that suits the
 * window. A reused row goes through refill, which restores the remembered state before filling,
 * and needs setUnitType again. The handlers look up their list, sale window or picker among the
 * row's ancestors at click time, so a row outside such a window only logs. The selection marks and
 * the in-battle mark hold state as well as show it: handlers and isCanClick read their visibility.
 */
#include "QX_NodePetUnit.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperPets.h"
#include "QX_GuardInterface.h"
#include "QX_LayerGuard.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPetEnhance.h"
#include "QX_LayerPetSell.h"
#include "QX_LayerPetUpdate.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_NodePet.h"
#include "QX_NodePetList.h"
#include "QX_NodeUpdatePetList.h"
#include "QX_PetData.h"
#include "QX_PetGuardData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "QX_TutorialMgr.h"
#include "TeamDataStruct.h"
#include "kite/actions/CallAction.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

const kite::LayoutDeclaration& QX_NodePetUnit::declaration() {
    typedef QX_NodePetUnit U;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<U>()
                                                    .member("level_name", &U::level_name)
                                                    .member("node_icon", &U::node_icon)
                                                    .member("text_attack", &U::text_attack)
                                                    .member("text_hp", &U::text_hp)
                                                    .member("sprite_back", &U::sprite_back)
                                                    .member("sprite_country", &U::sprite_country)
                                                    .member("sprite_inbattle", &U::sprite_inbattle)
                                                    .member("onSoldSelect", &U::onSoldSelect)
                                                    .member("onSoldSelect2", &U::onSoldSelect2)
                                                    .member("size", &U::size)
                                                    .member("m_pNodeNomal", &U::m_pNodeNomal)
                                                    .member("m_pNodeChange", &U::m_pNodeChange)
                                                    .member("m_pNodeSale", &U::m_pNodeSale)
                                                    .member("m_pNodeChoose", &U::m_pNodeChoose)
                                                    .member("m_pNodeChooseNone", &U::m_pNodeChooseNone)
                                                    .member("m_pNodeGuard", &U::m_pNodeGuard)
                                                    .member("m_pTTFGuard", &U::m_pTTFGuard)
                                                    .member("star1", &U::star1)
                                                    .member("star2", &U::star2)
                                                    .member("star3", &U::star3)
                                                    .member("star4", &U::star4)
                                                    .member("star5", &U::star5)
                                                    .member("star6", &U::star6)
                                                    .member("star7", &U::star7)
                                                    .menuHandler("onPetClick", &U::onPetClick)
                                                    .menuHandler("onSoldClick", &U::onSoldClick)
                                                    .menuHandler("onChangeClick", &U::onChangeClick)
                                                    .menuHandler("onEnhanceClick", &U::onEnhanceClick)
                                                    .menuHandler("onUpdateClick", &U::onUpdateClick)
                                                    .menuHandler("onChooseClick", &U::onChooseClick)
                                                    .menuHandler("onChooseNoneClick", &U::onChooseNoneClick)
                                                    .build();
    return decl;
}

// Passing kTemplateRow gives a row that is only good for measuring. The result can be null, as
// init fails when the layout does not load.
QX_NodePetUnit* QX_NodePetUnit::create(unsigned long long petId, bool inTeam) {
    return kite::createAutoreleased<QX_NodePetUnit>(petId, inTeam);
}

// Runs while loadResource binds the layout, so inTeam_ must already be set by then. A row in the
// formation declines the tutorial member; that one was offered at all is remembered, because the
// decision cannot be taken again on a refill.
bool QX_NodePetUnit::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (NSGameHelper::isTutorialMember(memberName)) {
        offeredTutorial_ = true;
        if (inTeam_) return false;
    }
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

// Counts from 0 although the members count from 1: getStar(0) is star1 and getStar(6) is star7. An
// index out of range gives null.
kite::Sprite* QX_NodePetUnit::getStar(int i) const {
    kite::Sprite* const stars[kStars] = {star1, star2, star3, star4, star5, star6, star7};
    return i >= 0 && i < kStars ? stars[i] : nullptr;
}

bool QX_NodePetUnit::init(unsigned long long petId, bool inTeam) {
    if (!QX_ResWindow::init()) return false;
    // Set ahead of loadResource because onAssignMember reads inTeam_ during the load.
    petId_ = petId;
    inTeam_ = inTeam;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // Taken before the template row returns, since this size is all that such a row is made for.
    if (size != nullptr) cellSize_ = size->contentSize();
    // A template row leaves without a captured state, so canRefill stays false for it and it can
    // never be turned into a pet's row.
    if (petId == kTemplateRow) return true;
    // Every fill writes the marks, stars and button groups whole; these it writes only for a held pet or a guard.
    firstState_.captureOnly({level_name, text_attack, text_hp, m_pNodeGuard, m_pTTFGuard});
    // The capture above has to come before this first fill; afterwards the labels would hold this
    // pet's texts instead of the layout's.
    fill(petId, inTeam);
    return true;
}

// A layout without a tutorial member can take any pet. With one, the binding was settled by the
// first formation state, so a row made for a free pet cannot show a formation member, nor the
// other way round.
bool QX_NodePetUnit::canRefill(bool inTeam) const {
    return firstState_.isTaken() && (!offeredTutorial_ || inTeam == inTeam_);
}

void QX_NodePetUnit::refill(unsigned long long petId, bool inTeam) {
    if (!canRefill(inTeam)) {
        QX_LOG("QX_NodePetUnit: the row cannot show pet %llu, it keeps its pet", petId);
        return;
    }
    // fill skips the labels when the pet is not held, and the guard label is written only for some
    // guards. Without the restore those would keep the former pet's text.
    firstState_.restore();
    // Back to 0 until the caller sets the unit type again; the button groups are hidden by then as
    // well.
    unitType_ = 0;
    fill(petId, inTeam);
}

// Shared by init and refill, so it has to write or clear whatever a former pet could have left
// behind. A pet that is not held gives a bare row: no icon, no stars, labels as the layout has
// them.
void QX_NodePetUnit::fill(unsigned long long petId, bool inTeam) {
    petId_ = petId;
    inTeam_ = inTeam;
    headCanClick_ = true;
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    QX_PetData* pet = pets->find(petId);
    // The icon: the kept one shows the new pet, or leaves when the pet has none.
    if (icon_ && (pet == nullptr || !icon_->refill(petId, true))) {
        icon_->removeFromParent();
        icon_ = nullptr;
    }
    if (icon_) {
        // A kept icon is put back on the placeholder's position.
        if (node_icon != nullptr && node_icon->parent() != nullptr) icon_->setPosition(node_icon->position());
    } else if (QX_NodePet* icon = pet != nullptr ? QX_NodePet::createRefillable(petId, true) : nullptr) {
        // The fallback parent is the layout's root, for a layout that has no usable icon
        // placeholder.
        kite::Node* root = children().empty() ? nullptr : children().front();
        if (node_icon != nullptr && node_icon->parent() != nullptr) {
            // The icon becomes a sibling of the placeholder, so the copied position is in the same
            // coordinates and the z order keeps its place among its neighbours.
            icon->setPosition(node_icon->position());
            node_icon->parent()->addChild(icon, node_icon->zOrder());
        } else if (root != nullptr) {
            root->addChild(icon);
        }
        icon->setMenuTouch(true);
        icon->setMenuTouch(false);
        icon_ = icon;
    }
    // More than decoration: isCanClick reads this mark's visibility.
    NSGameHelper::setShown(sprite_inbattle, inTeam);
    QX_PetTemplate* tmpl = pet != nullptr ? pets->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
    if (pet == nullptr) QX_LOG("QX_NodePetUnit: pet %llu is not held, a bare row", petId);
    // Without a template the star is 0, which hides the whole star line below.
    const unsigned char star = tmpl != nullptr ? tmpl->getPetStar() : 0;
    if (level_name != nullptr && pet != nullptr) {
        level_name->setString(pets->getPetRealName(petId).c_str());
        NSGameHelper::setQualityColor(level_name, star);
    }
    char text[32];
    if (pet != nullptr && text_attack != nullptr) {
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetAttack()));
        text_attack->setString(text);
    }
    if (pet != nullptr && text_hp != nullptr) {
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetHpMax()));
        text_hp->setString(text);
    }
    // For star 4, k = 0 to 3 are shown and the rest hidden. Each star is written on every fill, so
    // a 6-star row reused for a 4-star pet loses two.
    for (int k = 0; k < kStars; ++k)
        NSGameHelper::setShown(getStar(k), k + 1 <= static_cast<int>(star));
    // Both selection marks and all button groups go off here; setUnitType relies on this, as it
    // mostly just switches one group on.
    for (kite::Node* n : {static_cast<kite::Node*>(onSoldSelect), static_cast<kite::Node*>(onSoldSelect2), m_pNodeNomal,
                          m_pNodeChange, m_pNodeSale, m_pNodeChoose, m_pNodeChooseNone})
        NSGameHelper::setShown(n, false);
}

// Names the button group of a unit type whether or not it is visible now. The mapping has to agree
// with the switch in setUnitType.
kite::Node* QX_NodePetUnit::group(int unitType) const {
    switch (unitType) {
        case 0: return m_pNodeNomal;
        case 1:
        case 7: return m_pNodeChange;
        case 2:
        case 3:
        case 4:
        case 8: return m_pNodeChooseNone;
        case 5: return m_pNodeChoose;
        case 6: return m_pNodeSale;
        default: return nullptr;
    }
}

// Shows the group of the new type but does not hide that of an earlier one. Going from type 2 to
// type 6 without a fill in between would leave both groups on screen.
void QX_NodePetUnit::setUnitType(int type) {
    unitType_ = type;
    QX_PetData* pet = QX_PetMgr::getInstance()->find(petId_);
    const unsigned short typeId = pet != nullptr ? pet->getPetTypeID() : 0;
    switch (type) {
        case 0:
            NSGameHelper::setShown(m_pNodeNomal, true);
            break;
        case 1:
        case 7:
            if (m_pNodeChange != nullptr) {
                // A pet already in the formation cannot be put there again, so its change button
                // is hidden; a guard type loses the button too.
                m_pNodeChange->setVisible(!inTeam_);
                if (NSGameHelper::checkIsGuardPetType(typeId)) m_pNodeChange->setVisible(false);
            }
            break;
        case 2:
        case 3:
        case 4:
            NSGameHelper::setShown(m_pNodeChooseNone, true);
            break;
        case 5:
            NSGameHelper::setShown(m_pNodeChoose, true);
            break;
        case 6:
            NSGameHelper::setShown(m_pNodeSale, true);
            break;
        case 8:
            if (m_pNodeChooseNone != nullptr) {
                m_pNodeChooseNone->setVisible(true);
                // Only the button goes: the pet stays in the guard list but cannot be picked.
                if (NSGameHelper::checkIsGuardPetType(typeId)) m_pNodeChooseNone->setVisible(false);
            }
            break;
        default:
            break;
    }
    // Comes last because these rules take back what the switch may just have shown.
    applyCommonRules();
}

// Applies the experience card and guard rules to a row of any unit type. It reads unitType_, so
// that has to be set first.
void QX_NodePetUnit::applyCommonRules() {
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    if (petId_ == kTemplateRow) return;
    if (NSGameHelper::checkIsExperienceCard(petId_) && m_pNodeNomal != nullptr) m_pNodeNomal->setVisible(false);
    // Hidden first and shown again only once guard data is found, so a pet that no longer guards
    // loses the label.
    NSGameHelper::setShown(m_pNodeGuard, false);
    if (!NSGameHelper::checkIsGuardPet(petId_)) return;
    NSGameHelper::setShown(m_pNodeChange, false);
    // A guarding pet can be neither material (4) nor guard again (8). In the level-up and rank-up
    // lists (2 and 3) it keeps its button.
    if ((unitType_ == 4 || unitType_ == 8) && m_pNodeChooseNone != nullptr) m_pNodeChooseNone->setVisible(false);
    QX_GuardInterface* guards = QX_GuardInterface::getInstance();
    QX_PetGuardData* guard = guards->getPetGuardDataByUid(petId_);
    if (guard == nullptr) return;
    NSGameHelper::setShown(m_pNodeGuard, true);
    // The guard's position is 1 to 6; its formation slot is one less.
    const int position = static_cast<int>(guard->getPetPos());
    if (position < 1 || position > QX_TeamData::kSlots) {
        QX_LOG("QX_NodePetUnit: guard position %d names no formation slot", position);
        return;
    }
    // Guard position 3 reads formation slot 2. An empty slot gives no member, and the label then
    // keeps its text.
    TeamDataStruct* slot = QX_TeamData::getInstance()->getTeamSlot(position - 1);
    QX_PetData* member = slot != nullptr ? slot->pet.get() : nullptr;
    QX_PetTemplate* tmpl = member != nullptr ? pets->getPetTemplateByID(member->getPetTypeID()) : nullptr;
    if (tmpl == nullptr || m_pTTFGuard == nullptr) return;
    char text[256];
    // The name shown is that of the protected member, in the shape that belongs to its rank, not
    // the name of this row's pet.
    std::snprintf(text, sizeof(text), "%s的守护精灵",
                  tmpl->getPetName(NSGameHelper::getShapeTypeByRank(member->getPetQuallity())));
    m_pTTFGuard->setString(text);
}

// Flips the mark and returns its new state. Sale rows (6) use onSoldSelect and all other types
// onSoldSelect2; without the mark the answer is false.
bool QX_NodePetUnit::changeSel() {
    kite::Sprite* mark = unitType_ == 6 ? onSoldSelect : onSoldSelect2;
    if (mark == nullptr) return false;
    mark->setVisible(!mark->isVisible());
    return mark->isVisible();
}

// A row whose layout has no in-battle mark counts as clickable.
bool QX_NodePetUnit::isCanClick() const { return sprite_inbattle == nullptr || !sprite_inbattle->isVisible(); }

// ---- Handlers

void QX_NodePetUnit::onPetClick(kite::Object*) {
    // Cleared by the list's setTableTouch(false) to lock the head; a fill sets it again.
    if (!headCanClick_) return;
    QX_PetData* pet = QX_PetMgr::getInstance()->isPetExist(petId_) ? QX_PetMgr::getInstance()->getPetDataByUID(petId_) : nullptr;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (pet == nullptr || scene == nullptr) {
        QX_LOG("QX_NodePetUnit::onPetClick: no pet %llu or no scene", petId_);
        return;
    }
    // Added to the running scene, not pushed on the list, so the detail layer is not part of the
    // list's windows.
    if (QX_LayerPetDetail* detail = QX_LayerPetDetail::create(pet, 1)) scene->addChild(detail, kDetailZ);
}

// Opens the rank-up window from the list, not from the row, so the list is the window that it
// covers.
void QX_NodePetUnit::onEnhanceClick(kite::Object*) {
    QX_NodePetList* list = NSGameHelper::findAncestor<QX_NodePetList>(this);
    if (list == nullptr) {
        QX_LOG("QX_NodePetUnit::onEnhanceClick: no pet list above the row");
        return;
    }
    list->pushWindow(QX_LayerPetEnhance::create(QX_LayerPetEnhance::kEntrySub, petId_), false);
}

void QX_NodePetUnit::onUpdateClick(kite::Object*) {
    QX_NodePetList* list = NSGameHelper::findAncestor<QX_NodePetList>(this);
    if (list == nullptr) {
        QX_LOG("QX_NodePetUnit::onUpdateClick: no pet list above the row");
        return;
    }
    list->pushWindow(QX_LayerPetUpdate::create(petId_), false);
}

void QX_NodePetUnit::onChangeClick(kite::Object*) {
    QX_NodePetList* list = NSGameHelper::findAncestor<QX_NodePetList>(this);
    if (list == nullptr) {
        QX_LOG("QX_NodePetUnit::onChangeClick: no pet list above the row");
        return;
    }
    // The tutorial is told before the request goes out, and only while one of its dialogs is up.
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    // The row knows just its pet; the list holds the slot and decides whether anything is sent.
    list->sendpet_standup(petId_);
}

void QX_NodePetUnit::onChooseNoneClick(kite::Object*) {
    QX_NodePetList* found = NSGameHelper::findAncestor<QX_NodePetList>(this);
    if (found == nullptr) {
        QX_LOG("QX_NodePetUnit::onChooseNoneClick: no pet list above the row");
        return;
    }
    // The level-up window's reload removes the list (the menu keeps this row for the call).
    kite::RefPtr<QX_NodePetList> list(found);
    // The window that the list was opened from. Each case below checks its real class, since the
    // unit type alone does not prove what lies there.
    QX_ResWindow* logic = list->getLogicParent();
    const unsigned long long id = petId_;
    switch (unitType_) {
        case 2:
            if (QX_LayerPetUpdate* update = dynamic_cast<QX_LayerPetUpdate*>(logic)) {
                // Keeps the level-up window alive until its own reload has returned.
                kite::RefPtr<QX_LayerPetUpdate> hold(update);
                update->readLoadPet(id);
            } else {
                QX_LOG("QX_NodePetUnit::onChooseNoneClick: no level-up window below the list");
            }
            break;
        // Types 3 and 4 go to the same rank-up window: 3 replaces the pet being ranked up, 4 sets
        // the material to be used.
        case 3:
            if (QX_LayerPetEnhance* enhance = dynamic_cast<QX_LayerPetEnhance*>(logic))
                enhance->resetPetID(id);
            else
                QX_LOG("QX_NodePetUnit::onChooseNoneClick: no rank-up window below the list");
            break;
        case 4:
            if (QX_LayerPetEnhance* enhance = dynamic_cast<QX_LayerPetEnhance*>(logic))
                enhance->resetCostPetID(id);
            else
                QX_LOG("QX_NodePetUnit::onChooseNoneClick: no rank-up window below the list");
            break;
        case 8:
            if (QX_LayerGuard* guard = dynamic_cast<QX_LayerGuard*>(logic))
                guard->setPetGuard(id);
            else
                QX_LOG("QX_NodePetUnit::onChooseNoneClick: no guard window below the list");
            break;
        default:
            QX_LOG("QX_NodePetUnit::onChooseNoneClick: unit type %d chooses nothing", unitType_);
            break;
    }
    // The list closes on the next step; once it left its parent (a reload took it) nothing is done.
    if (list->parent() == nullptr || parent() == nullptr) return;
    // Held weakly, so the waiting action neither keeps the list alive nor touches it once it is
    // gone.
    kite::WeakRef<QX_NodePetList> weak(list.get());
    // Popping at once would take the list and this row apart inside the row's own click; as an
    // action it runs after the handler has returned. The parent is checked again because the list
    // may leave in the meantime.
    runAction(kite::CallAction::create([weak]() {
        QX_NodePetList* l = weak.get();
        if (l != nullptr && l->parent() != nullptr) l->popWindow(false);
    }));
}

void QX_NodePetUnit::onSoldClick(kite::Object*) {
    QX_LayerPetSell* sale = NSGameHelper::findAncestor<QX_LayerPetSell>(this);
    if (sale == nullptr) {
        QX_LOG("QX_NodePetUnit::onSoldClick: no sale window above the row");
        return;
    }
    // The visible mark decides the direction: a marked pet is taken out of the sale, an unmarked
    // one is put in.
    if (onSoldSelect != nullptr && onSoldSelect->isVisible())
        sale->removeFromSell(petId_);
    else
        sale->addToSell(petId_);
    changeSel();
    // The mark follows the record's flag (a pet that left, or a flag cleared by a failed sale).
    QX_PetData* pet = QX_PetMgr::getInstance()->isPetExist(petId_) ? QX_PetMgr::getInstance()->getPetDataByUID(petId_) : nullptr;
    // Overrules the flip above. If the sale window did not take the pet, its flag is unset and the
    // mark goes off again.
    NSGameHelper::setShown(onSoldSelect, pet != nullptr && pet->getReadyForSold());
}

void QX_NodePetUnit::onChooseClick(kite::Object*) {
    QX_NodeUpdatePetList* picker = NSGameHelper::findAncestor<QX_NodeUpdatePetList>(this);
    // The chosen pets live in the picker, not in the row, so a choice made here is a change of
    // that shared array.
    kite::ObjectArray* chosen = picker != nullptr ? picker->getSoldList() : nullptr;
    if (chosen == nullptr) {
        QX_LOG("QX_NodePetUnit::onChooseClick: no material picker above the row");
        return;
    }
    QX_PetData* pet = QX_PetMgr::getInstance()->isPetExist(petId_) ? QX_PetMgr::getInstance()->getPetDataByUID(petId_) : nullptr;
    if (pet == nullptr) {
        QX_LOG("QX_NodePetUnit::onChooseClick: pet %llu is not held", petId_);
        return;
    }
    // A visible mark means that the pet was chosen before, so this click takes it back.
    if (onSoldSelect2 != nullptr && onSoldSelect2->isVisible()) {
        chosen->removeObject(pet);
    } else if (!chosen->containsObject(pet)) {  // a record is never chosen twice
        // At the limit the handler returns before changeSel, so the mark stays off. The message
        // spells out 8 and has to be changed together with kMaxChosen.
        if (chosen->count() >= kMaxChosen) {
            QX_Message::sharedQX_Message()->showMessage("只能选择8个材料");
            return;
        }
        chosen->addObject(pet);
    }
    // Reached after a removal or an addition, and also when the record was already in the array
    // with its mark off; in that case only the mark changes.
    changeSel();
}

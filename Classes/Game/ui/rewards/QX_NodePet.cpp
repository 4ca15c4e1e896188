/*
 * Fills one pet icon either from a template with a given level and rank, or from an owned pet. The
 * factories go through make, which runs the matching init; that reads the layout and then calls
 * showTemplate or showPet. A refill restores the captured first state and ends in the same two
 * methods, so first and later fills share their drawing code. Each fill also stores the template,
 * rank and level that onIconClick uses later, and the menu's enabled state decides whether a click
 * does anything.
 */
#include "QX_NodePet.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_LayerPetDetail.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"

namespace {

// Level 0 gives an empty label, level 12 gives "LV.12". Owned pets do not pass through here:
// showPet writes its number even at 0.
void setLevelText(kite::TtfLabel* label, int level) {
    if (label == nullptr) return;
    char buf[32] = "";
    if (level != 0) std::snprintf(buf, sizeof buf, "LV.%d", level);
    label->setString(buf);
}

}  // namespace

const kite::LayoutDeclaration& QX_NodePet::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodePet>()
                                                    .member("sprite_face", &QX_NodePet::sprite_face)
                                                    .member("sprite_quality", &QX_NodePet::sprite_quality)
                                                    .member("sprite_elite", &QX_NodePet::sprite_elite)
                                                    .member("roleLevel", &QX_NodePet::roleLevel)
                                                    .member("m_pmenu", &QX_NodePet::m_pmenu)
                                                    .member("m_pMask", &QX_NodePet::m_pMask)
                                                    .member("m_pLabelName", &QX_NodePet::m_pLabelName)
                                                    .member("m_pSpriteNameBg", &QX_NodePet::m_pSpriteNameBg)
                                                    .menuHandler("onIconClick", &QX_NodePet::onIconClick)
                                                    .build();
    return decl;
}

// The arguments choose the init: four values mean a template, a single bool an owned pet. The pet
// id goes through the constructor because init(bool) reads it from the field.
template <class... Args>
QX_NodePet* QX_NodePet::make(unsigned long long petId, bool refillable, Args... args) {
    QX_NodePet* icon = new QX_NodePet(petId, refillable);
    if (!icon->kite::Node::init() || !icon->init(args...)) {
        // The icon joins the autorelease pool only after both steps succeed, so a failed one is
        // still owned here and is deleted directly.
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

QX_NodePet* QX_NodePet::create(unsigned short templateId, short level, short rank, bool circle) {
    return make(0, false, templateId, level, rank, circle);
}

QX_NodePet* QX_NodePet::create(unsigned long long petId, bool circle) { return make(petId, false, circle); }

QX_NodePet* QX_NodePet::createRefillable(unsigned short templateId, short level, short rank, bool circle) {
    return make(0, true, templateId, level, rank, circle);
}

QX_NodePet* QX_NodePet::createRefillable(unsigned long long petId, bool circle) { return make(petId, true, circle); }

bool QX_NodePet::loadLayout() {
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr;
    if (root == nullptr) return false;
    addChild(root);
    if (m_pmenu) m_pmenu->setSwallowsTouches(false);  // a scroll view beneath still scrolls
    NSGameHelper::setShown(roleLevel, false);
    // Both hides come before the capture below, so a refill starts from the same state as a first
    // fill.
    NSGameHelper::setShown(m_pSpriteNameBg, false);
    // The nodes a fill writes (the pictures and the name only for a known template).
    if (refillable_)
        snapshot_.captureOnly({sprite_face, sprite_quality, m_pLabelName, roleLevel, m_pmenu, m_pSpriteNameBg},
                              {sprite_face, sprite_quality});
    return true;
}

bool QX_NodePet::init(unsigned short templateId, short level, short rank, bool circle) {
    if (!loadLayout()) return false;
    showTemplate(templateId, level, rank, circle);
    return true;
}

void QX_NodePet::showTemplate(unsigned short templateId, short level, short rank, bool circle) {
    templateId_ = templateId;
    // Rank -3 is stored as 0, which also keeps the cast to unsigned short below from turning it
    // into a large number.
    rank_ = rank < 0 ? 0 : rank;
    level_ = level;
    setLevelText(roleLevel, level);
    NSGameHelper::setShown(roleLevel, true);
    NSGameHelper::setShown(m_pSpriteNameBg, false);
    // For an unknown template the level and the stored fields are still set, while face, frame and
    // name stay as the layout, or the restored snapshot, left them.
    if (QX_PetMgr::getInstance()->hasPetTemplate(templateId))
        NSGameHelper::setMonsterIconDetailByTid(templateId, static_cast<unsigned short>(rank_), sprite_face,
                                                m_pLabelName, sprite_quality, circle);
}

bool QX_NodePet::init(bool circle) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    // The pet and its template are checked before the layout is read, so a missing one fails
    // without building any nodes. The record is used for this fill only and not stored.
    QX_PetData* pet = mgr->getPetDataByUID(petId_);
    if (pet == nullptr || !mgr->hasPetTemplate(pet->getPetTypeID())) return false;
    if (!loadLayout()) return false;
    showPet(pet, circle);
    return true;
}

void QX_NodePet::showPet(QX_PetData* pet, bool circle) {
    templateId_ = pet->getPetTypeID();
    rank_ = static_cast<short>(pet->getPetQuallity());
    level_ = static_cast<short>(pet->getPetLevel());
    char buf[32];
    std::snprintf(buf, sizeof buf, "LV.%d", static_cast<int>(pet->getPetLevel()));
    NSGameHelper::setText(roleLevel, buf);
    NSGameHelper::setShown(roleLevel, true);
    // A disabled menu makes onIconClick return at once. showTemplate never enables it again, so an
    // icon going from an owned pet to a template depends on the snapshot, which includes the menu.
    NSGameHelper::setEnabled(m_pmenu, false);
    NSGameHelper::setShown(m_pSpriteNameBg, false);
    NSGameHelper::setMonsterIconDetailByTid(templateId_, pet->getPetQuallity(), sprite_face, m_pLabelName,
                                            sprite_quality, circle);
}

bool QX_NodePet::refill(unsigned long long petId, bool circle) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    QX_PetData* pet = mgr->find(petId);
    // All tests come before the restore, so a false result leaves the old pet on show with its id.
    if (!snapshot_.isTaken() || pet == nullptr || !mgr->hasPetTemplate(pet->getPetTypeID())) return false;
    snapshot_.restore();
    petId_ = petId;
    showPet(pet, circle);
    return true;
}

// Unlike the owned form, an unknown template is accepted here: the result is true and the icon
// shows the level over the layout's own pictures.
bool QX_NodePet::refill(unsigned short templateId, short level, short rank, bool circle) {
    if (!snapshot_.isTaken()) return false;
    snapshot_.restore();
    // Id 0 stands for an icon filled from a template, as in the template factories.
    petId_ = 0;
    showTemplate(templateId, level, rank, circle);
    return true;
}

void QX_NodePet::showName(bool shown) { NSGameHelper::setShown(m_pLabelName, shown); }

void QX_NodePet::showLevel(bool shown) { NSGameHelper::setShown(roleLevel, shown); }

void QX_NodePet::showNameBg(bool shown) { NSGameHelper::setShown(m_pSpriteNameBg, shown); }

void QX_NodePet::setMenuTouch(bool flag) {
    if (m_pmenu == nullptr) return;
    m_pmenu->setTouchEnabled(flag);
    m_pmenu->setEnabled(false);
}

void QX_NodePet::onIconClick(kite::Object*) {
    if (m_pmenu && !m_pmenu->isEnabled()) return;
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    if (!mgr->hasPetTemplate(templateId_)) return;
    // A negative level counts as 0 for the page, although the label shows it as given: -5 reads
    // "LV.-5" and opens at level 0.
    const unsigned short level = level_ < 0 ? 0 : static_cast<unsigned short>(level_);
    // The page gets a pet built from the stored template, rank and level, not a record looked up
    // by id.
    QX_PetData* pet = QX_PetMgr::createInstance(mgr->getPetTemplateByID(templateId_), static_cast<unsigned short>(rank_), level);
    QX_LayerPetDetail* page = QX_LayerPetDetail::create(pet, 1);
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (page && scene) scene->addChild(page, kDetailZ);
}

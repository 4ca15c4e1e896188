/*
 * Draws one pet's card from a layout file and keeps it redrawable. Each create ends in init, which
 * keeps the record, loads the layout, notes where the stars lie and runs the first redraw.
 * onResetWnd can then be called again whenever the record changes, since it starts from the noted
 * places. shownStars bounds the star count for infoNodes, and setShowInfo fades exactly the nodes
 * that infoNodes lists, leaving the card picture and its frame alone.
 */
#include "QX_NodePetTeam.h"

#include <algorithm>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_Log.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "kite/actions/FadeInAction.h"
#include "kite/actions/FadeOutAction.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

QX_NodePetTeam::~QX_NodePetTeam() = default;

// Built once, on the first call, then shared by all cards. The strings are the names the layout is
// matched by, so renaming a member must leave its string as it is.
const kite::LayoutDeclaration& QX_NodePetTeam::declaration() {
    typedef QX_NodePetTeam L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pSpriteFrame", &L::m_pSpriteFrame)
                                                 .member("m_pSpriteCard", &L::m_pSpriteCard)
                                                 .member("m_pTTFName", &L::m_pTTFName)
                                                 .member("m_pTTFLv", &L::m_pTTFLv)
                                                 .member("m_pNodeInfo", &L::m_pNodeInfo)
                                                 .member("m_pSpriteBG1", &L::m_pSpriteBG1)
                                                 .member("m_pSpriteBG2", &L::m_pSpriteBG2)
                                                 .member("m_pTTFLVHead", &L::m_pTTFLVHead)
                                                 .member("m_pStar1", &L::m_pStar1)
                                                 .member("m_pStar2", &L::m_pStar2)
                                                 .member("m_pStar3", &L::m_pStar3)
                                                 .member("m_pStar4", &L::m_pStar4)
                                                 .member("m_pStar5", &L::m_pStar5)
                                                 .member("m_pStar6", &L::m_pStar6)
                                                 .member("m_pStar7", &L::m_pStar7)
                                                 .member("m_pNodeSize", &L::m_pNodeSize)
                                                 .build();
    return d;
}

QX_NodePetTeam* QX_NodePetTeam::create(QX_PetData* pet) { return kite::createAutoreleased<QX_NodePetTeam>(pet); }

QX_NodePetTeam* QX_NodePetTeam::create(unsigned long long petUid) {
    QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(petUid);
    if (pet == nullptr) {
        QX_LOG("ERROR: not found uid=%llu in QX_NodePetTeam", petUid);
        return nullptr;
    }
    return create(pet);
}

// The record is stored before anything is drawn because onResetWnd reads pet_. The call to
// layoutFile is virtual, so a derived card loads its own layout through this same path.
bool QX_NodePetTeam::init(QX_PetData* pet) {
    if (pet == nullptr || !QX_ResWindow::init()) return false;
    pet_ = pet;
    petUid_ = pet->getPetID();
    kite::Node* root = loadResource(layoutFile());
    if (root == nullptr) return false;
    addChild(root);
    // Must run before the first onResetWnd: centring moves the stars, and places noted afterwards
    // would already be shifted.
    for (int i = 0; i < kStars; ++i)
        if (kite::Sprite* s = getStar(i)) starPlaces_[i] = s->position();
    onResetWnd();
    return true;
}

kite::Sprite* QX_NodePetTeam::getStar(int index) const {
    kite::Sprite* const stars[kStars] = {m_pStar1, m_pStar2, m_pStar3, m_pStar4, m_pStar5, m_pStar6, m_pStar7};
    return index >= 0 && index < kStars ? stars[index] : nullptr;
}

// Caps the template's star at the seven places: 5 gives 5, 9 gives 7, and no record gives 0.
int QX_NodePetTeam::shownStars() const {
    return pet_ ? std::min<int>(pet_->getTemplateStar(), kStars) : 0;
}

void QX_NodePetTeam::onResetWnd() {
    NSGameHelper::setShown(m_pNodeInfo, true);
    if (!pet_) {
        QX_LOG("ERROR:in QX_NodePetTeam");
        return;
    }
    std::vector<kite::Sprite*> stars;
    for (int i = 0; i < kStars; ++i) {
        kite::Sprite* s = getStar(i);
        if (s) {
            // Undoes what an earlier redraw did to this star's place and visibility before
            // centerStars runs again.
            s->setPosition(starPlaces_[i]);
            s->setVisible(true);
        }
        // A missing star is pushed as null too, so the list keeps seven entries and each index
        // still names the same place.
        stars.push_back(s);
    }
    NSGameHelper::centerStars(stars, kStars, pet_->getTemplateStar());
    NSGameHelper::setMonsterCardDetailByTid(pet_->getPetTypeID(), pet_->getPetQuallity(), m_pSpriteCard, m_pTTFName,
                                            m_pSpriteFrame, nullptr);
    NSGameHelper::setText(m_pTTFLv, std::to_string(pet_->getPetLevel()));
}

// Entries can be null when the layout lacks a node, so callers must check them. A five-star pet
// gives 2 + 5 + 3 = 10 entries.
std::vector<kite::Node*> QX_NodePetTeam::infoNodes() const {
    std::vector<kite::Node*> nodes = {m_pSpriteBG1, m_pSpriteBG2};
    for (int i = 0; i < shownStars(); ++i) nodes.push_back(getStar(i));
    nodes.push_back(m_pTTFName);
    nodes.push_back(m_pTTFLv);
    nodes.push_back(m_pTTFLVHead);
    return nodes;
}

void QX_NodePetTeam::setShowInfo(bool show) {
    NSGameHelper::setShown(m_pNodeInfo, true);
    if (!pet_) return;
    // Every node gets an action of its own, created inside the loop.
    for (kite::Node* node : infoNodes()) {
        if (node == nullptr) continue;
        if (show) node->runAction(kite::FadeInAction::create(kFadeInSeconds));
        else node->runAction(kite::FadeOutAction::create(kFadeOutSeconds));
    }
}

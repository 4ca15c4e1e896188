#include "QX_NodePetTeam.h"

#include <algorithm>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperViews.h"
#include "QX_Log.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "kite/actions/FadeInAction.h"
#include "kite/actions/FadeOutAction.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

QX_NodePetTeam::~QX_NodePetTeam() = default;

kite::LayoutDeclaration::Builder<QX_NodePetTeam> QX_NodePetTeam::teamMembers(bool withNodeSize) {
    kite::LayoutDeclaration::Builder<QX_NodePetTeam> b;
    b.member("m_pSpriteFrame", &QX_NodePetTeam::m_pSpriteFrame)
        .member("m_pSpriteCard", &QX_NodePetTeam::m_pSpriteCard)
        .member("m_pTTFName", &QX_NodePetTeam::m_pTTFName)
        .member("m_pTTFLv", &QX_NodePetTeam::m_pTTFLv)
        .member("m_pNodeInfo", &QX_NodePetTeam::m_pNodeInfo)
        .member("m_pSpriteBG1", &QX_NodePetTeam::m_pSpriteBG1)
        .member("m_pSpriteBG2", &QX_NodePetTeam::m_pSpriteBG2)
        .member("m_pTTFLVHead", &QX_NodePetTeam::m_pTTFLVHead)
        .member("m_pStar1", &QX_NodePetTeam::m_pStar1)
        .member("m_pStar2", &QX_NodePetTeam::m_pStar2)
        .member("m_pStar3", &QX_NodePetTeam::m_pStar3)
        .member("m_pStar4", &QX_NodePetTeam::m_pStar4)
        .member("m_pStar5", &QX_NodePetTeam::m_pStar5)
        .member("m_pStar6", &QX_NodePetTeam::m_pStar6)
        .member("m_pStar7", &QX_NodePetTeam::m_pStar7);
    if (withNodeSize) b.member("m_pNodeSize", &QX_NodePetTeam::m_pNodeSize);
    return b;
}

const kite::LayoutDeclaration& QX_NodePetTeam::declaration() {
    static const kite::LayoutDeclaration d = teamMembers(false).build();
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

bool QX_NodePetTeam::init(QX_PetData* pet) {
    if (pet == nullptr || !QX_ResWindow::init()) return false;
    pet_ = pet;
    petUid_ = pet->getPetID();
    kite::Node* root = loadResource(layoutFile());
    if (root == nullptr) return false;
    addChild(root);
    for (int i = 0; i < kStars; ++i)
        if (kite::Sprite* s = getStar(i)) starPlaces_[i] = s->position();
    onResetWnd();
    return true;
}

kite::Sprite* QX_NodePetTeam::getStar(int index) const {
    kite::Sprite* const stars[kStars] = {m_pStar1, m_pStar2, m_pStar3, m_pStar4, m_pStar5, m_pStar6, m_pStar7};
    return index >= 0 && index < kStars ? stars[index] : nullptr;
}

int QX_NodePetTeam::shownStars() const {
    return pet_ ? std::min<int>(pet_->getTemplateStar(), kStars) : 0;
}

void QX_NodePetTeam::onResetWnd() {
    if (m_pNodeInfo) m_pNodeInfo->setVisible(true);
    if (!pet_) {
        QX_LOG("ERROR:in QX_NodePetTeam");
        return;
    }
    std::vector<kite::Sprite*> stars;
    for (int i = 0; i < kStars; ++i) {
        kite::Sprite* s = getStar(i);
        if (s) {
            s->setPosition(starPlaces_[i]);
            s->setVisible(true);
        }
        stars.push_back(s);
    }
    NSGameHelper::centerStars(stars, kStars, pet_->getTemplateStar());
    NSGameHelper::setMonsterCardDetailByTid(pet_->getPetTypeID(), pet_->getPetQuallity(), m_pSpriteCard, m_pTTFName,
                                            m_pSpriteFrame, nullptr);
    if (m_pTTFLv) m_pTTFLv->setString(std::to_string(pet_->getPetLevel()).c_str());
}

std::vector<kite::Node*> QX_NodePetTeam::infoNodes() const {
    std::vector<kite::Node*> nodes = {m_pSpriteBG1, m_pSpriteBG2};
    for (int i = 0; i < shownStars(); ++i) nodes.push_back(getStar(i));
    nodes.push_back(m_pTTFName);
    nodes.push_back(m_pTTFLv);
    nodes.push_back(m_pTTFLVHead);
    return nodes;
}

void QX_NodePetTeam::setShowInfo(bool show) {
    if (m_pNodeInfo) m_pNodeInfo->setVisible(true);
    if (!pet_) return;
    for (kite::Node* node : infoNodes()) {
        if (node == nullptr) continue;
        if (show) node->runAction(kite::FadeInAction::create(kFadeInSeconds));
        else node->runAction(kite::FadeOutAction::create(kFadeOutSeconds));
    }
}

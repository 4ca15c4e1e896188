/*
 * Builds a pet card from one of two layouts and dresses it from the pet template. The initializers
 * share one path: readLayout fills the member pointers, showTemplate sets the pictures, and
 * takeNodeSize gives the card its size. They differ in where type and quality come from, in the
 * layout and in the elite file pattern. Creation fails when the layout cannot be read, while an
 * unknown type or pet still gives a card.
 */
#include "QX_NodePetCard.h"

#include <algorithm>
#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"

// A member bound here is bound for both layouts; those that only the first-type layout has belong
// in firstTypeDeclaration.
template <class Builder>
Builder& QX_NodePetCard::cardMembers(Builder& b) {
    return b.member("m_pCardFace", &QX_NodePetCard::m_pCardFace)
        .member("m_pCountry", &QX_NodePetCard::m_pCountry)
        .member("m_pElite", &QX_NodePetCard::m_pElite)
        .member("m_pQuallity", &QX_NodePetCard::m_pQuallity)
        .member("SpriteRank", &QX_NodePetCard::SpriteRank)
        .member("m_pNodeSize", &QX_NodePetCard::m_pNodeSize)
        .timeline(QX_NodePetCard::kTimeline, 0.5f);
}

const kite::LayoutDeclaration& QX_NodePetCard::cardDeclaration() {
    static const kite::LayoutDeclaration d = [] {
        kite::LayoutDeclaration::Builder<QX_NodePetCard> b;
        return cardMembers(b).build();
    }();
    return d;
}

const kite::LayoutDeclaration& QX_NodePetCard::firstTypeDeclaration() {
    static const kite::LayoutDeclaration d = [] {
        kite::LayoutDeclaration::Builder<QX_NodePetCard> b;
        cardMembers(b)
            .member("m_pPetName", &QX_NodePetCard::m_pPetName)
            .member("star1", &QX_NodePetCard::star1)
            .member("star2", &QX_NodePetCard::star2)
            .member("star3", &QX_NodePetCard::star3)
            .member("star4", &QX_NodePetCard::star4)
            .member("star5", &QX_NodePetCard::star5)
            .member("star6", &QX_NodePetCard::star6)
            .member("star7", &QX_NodePetCard::star7);
        return b.build();
    }();
    return d;
}

const kite::LayoutDeclaration* QX_NodePetCard::layoutDeclaration() const {
    return firstType_ ? &firstTypeDeclaration() : &cardDeclaration();
}

std::vector<const kite::LayoutDeclaration*> QX_NodePetCard::layoutDeclarations() const {
    return {&cardDeclaration(), &firstTypeDeclaration()};
}

QX_NodePetCard* QX_NodePetCard::create(unsigned short typeId, unsigned short quality) {
    QX_NodePetCard* card = new QX_NodePetCard();
    if (card->initWithType(typeId, quality)) {
        card->autorelease();
        return card;
    }
    // The failed card has not been autoreleased, so it is deleted directly; doing both would free
    // it twice.
    delete card;
    return nullptr;
}

QX_NodePetCard* QX_NodePetCard::create(unsigned long long petUid) {
    return kite::createAutoreleased<QX_NodePetCard>(petUid);
}

QX_NodePetCard* QX_NodePetCard::createWithFirstType(unsigned short typeId) {
    QX_NodePetCard* card = new QX_NodePetCard();
    if (card->initWithFirstType(typeId, 0)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

int QX_NodePetCard::eliteNumber(unsigned short quality) {
    if (quality < 2) return 0;
    if (quality <= 4) return 3;
    if (quality <= 9) return 2;
    return 1;
}

kite::Sprite* QX_NodePetCard::getStar(int index) const {
    kite::Sprite* const stars[kStars] = {star1, star2, star3, star4, star5, star6, star7};
    return index >= 0 && index < kStars ? stars[index] : nullptr;
}

bool QX_NodePetCard::readLayout(const char* file, bool firstType) {
    if (!kite::Layer::init()) return false;
    // Set before the read, since layoutDeclaration() chooses by this flag and the card is handed
    // to the reader as owner; set later, the name and stars would be missing from the declaration
    // chosen.
    firstType_ = firstType;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    kite::Node* root = reader->readNodeGraphFromFile(file, this);
    if (root == nullptr) {
        QX_LOG("QX_NodePetCard: %s cannot be read", file);
        return false;
    }
    // The reader is released when this method returns; the RefPtr member keeps the timeline
    // manager alive for runAnimation.
    animations_ = reader->timelineManager();
    addChild(root);
    return true;
}

void QX_NodePetCard::takeNodeSize() {
    if (m_pNodeSize) setContentSize(m_pNodeSize->contentSize());
}

void QX_NodePetCard::showTemplate(unsigned short typeId, unsigned short quality, const char* elitePattern) {
    QX_PetTemplate* tmpl = QX_PetMgr::getInstance()->getPetTemplateByID(typeId);
    if (tmpl == nullptr) {
        QX_LOG("QX_NodePetCard: no template %d; the bare card shows", static_cast<int>(typeId));
        return;
    }
    const unsigned char star = tmpl->getPetStar();
    NSGameHelper::setSpriteFrame(m_pCardFace, tmpl->getPetCardByShape(NSGameHelper::getShapeTypeByRank(quality)));
    NSGameHelper::setQualityFrameByStar(m_pQuallity, star);
    NSGameHelper::setRankFrame(SpriteRank, star, quality);
    if (m_pElite == nullptr) return;
    // Hidden before the early returns, so an owned pet, which passes no pattern, and a quality
    // below 2 also end with the sprite hidden.
    m_pElite->setVisible(false);
    const int elite = eliteNumber(quality);
    if (elite == 0 || elitePattern == nullptr) return;
    char name[48];
    // Quality 12 gives elite number 1 and, with the pattern of initWithType, the name
    // pic_card_elite_1.png.
    std::snprintf(name, sizeof name, elitePattern, elite);
    if (kite::SpriteFrameCache::getInstance()->hasFrame(name)) NSGameHelper::setSpriteFrameWithFrameCache(m_pElite, name);
}

bool QX_NodePetCard::initWithType(unsigned short typeId, unsigned short quality) {
    if (!readLayout(kLayout, false)) return false;
    // Stored ahead of the lookup, so the getters answer with the requested type even when
    // showTemplate finds no template.
    typeId_ = typeId;
    quality_ = quality;
    showTemplate(typeId, quality, "pic_card_elite_%d.png");
    takeNodeSize();
    return true;
}

bool QX_NodePetCard::init(unsigned long long petUid) {
    if (!readLayout(kLayout, false)) return false;
    petUid_ = petUid;
    QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(petUid);
    // An unknown id is no failure: the card keeps the id, with type and quality still 0, and takes
    // its size from the layout.
    if (pet == nullptr) {
        QX_LOG("QX_NodePetCard: no pet %llu; the bare card shows", petUid);
        takeNodeSize();
        return true;
    }
    typeId_ = pet->getPetTypeID();
    quality_ = pet->getPetQuallity();
    showTemplate(typeId_, quality_, nullptr);
    takeNodeSize();
    return true;
}

bool QX_NodePetCard::initWithFirstType(unsigned short typeId, unsigned short quality) {
    if (!readLayout(kFirstTypeLayout, true)) return false;
    typeId_ = typeId;
    quality_ = quality;
    showTemplate(typeId, quality, "pic_icon_elite_%d.png");
    // Without a template the name and stars stay as the layout has them.
    if (QX_PetTemplate* tmpl = QX_PetMgr::getInstance()->getPetTemplateByID(typeId)) {
        if (m_pPetName) {
            m_pPetName->setString(QX_PetMgr::getInstance()->getPetRealName(typeId, quality).c_str());
            NSGameHelper::setColorByStar(m_pPetName, tmpl->getPetStar());
        }
        // A star above seven shows the seven there are.
        const int shown = std::min<int>(tmpl->getPetStar(), kStars);
        // Goes over all the stars, not just those to show: a star of 3 shows indexes 0 to 2 and
        // hides 3 to 6.
        for (int i = 0; i < kStars; ++i)
            NSGameHelper::setShown(getStar(i), i < shown);
    }
    takeNodeSize();
    return true;
}

// Does nothing on a card that holds no timeline manager, such as one whose layout has not been
// read.
void QX_NodePetCard::runAnimation() {
    if (animations_) animations_->runSequence(kTimeline);
}

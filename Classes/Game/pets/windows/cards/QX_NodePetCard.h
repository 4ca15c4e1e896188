// Folder pets/windows/cards: the pet card views (large, formation and show cards, the three-forms popup).
//
// The large card of a pet: its form's card picture, the
// star's card frame, the rank frame and the elite mark, for the growth windows,
// the equipment page, the reward popups and the formation comparison.
//
// Forms: create(type, quality) and createWithType(type) (quality 0) show a
// template at a quality; create(uid) an owned pet; createWithFirstType(type)
// the variant with the name and stars ("res/obj_general_card3.ccbi"). The
// others read "res/card_node_image.ccbi". A type without template, or a pet id
// without record, gives the bare layout (logged). The view's size is the size
// of the layout's "m_pNodeSize". The layout's timeline manager is kept:
// runAnimation() plays "Default Timeline" (the elite mark is shown, if at all,
// by the layout's own timeline).
//
// Elite picture, from quality 2 on: number 3 for qualities 2 to 4, 2 for 5 to 9,
// 1 from 10; set only when the sprite-frame cache has the frame, the sprite hidden.
#pragma once

#include <vector>

#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Layer.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodePetCard : public kite::Layer, public kite::LayoutDeclarationSource {
public:
    static constexpr int kStars = 7;
    static constexpr const char* kLayout = "res/card_node_image.ccbi";
    static constexpr const char* kFirstTypeLayout = "res/obj_general_card3.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";

    KITE_CREATE(QX_NodePetCard)
    using kite::Layer::init;
    static QX_NodePetCard* create(unsigned short typeId, unsigned short quality);
    static QX_NodePetCard* createWithType(unsigned short typeId) { return create(typeId, 0); }
    static QX_NodePetCard* create(unsigned long long petUid);
    static QX_NodePetCard* createWithFirstType(unsigned short typeId);

    virtual bool initWithFirstType(unsigned short typeId, unsigned short quality);
    virtual bool init(unsigned long long petUid);
    virtual bool initWithType(unsigned short typeId) { return initWithType(typeId, 0); }
    virtual bool initWithType(unsigned short typeId, unsigned short quality);

    // The declaration of the layout being read (the card's before any), and both.
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;
    static const kite::LayoutDeclaration& cardDeclaration();
    static const kite::LayoutDeclaration& firstTypeDeclaration();

    // The elite picture number of a quality (0 below 2).
    static int eliteNumber(unsigned short quality);

    kite::Sprite* getRectSprite() const { return m_pQuallity; }
    unsigned short getPetTypeId() const { return typeId_; }
    unsigned short getTypeID() const { return typeId_; }
    unsigned short getQuality() const { return quality_; }
    unsigned long long getPetUid() const { return petUid_; }
    void runAnimation();
    kite::TimelineManager* getAnimationManager() const { return animations_.get(); }

    kite::Sprite* getCardFace() const { return m_pCardFace; }
    kite::Sprite* getElite() const { return m_pElite; }
    kite::Sprite* getRankSprite() const { return SpriteRank; }
    kite::TtfLabel* getNameLabel() const { return m_pPetName; }
    kite::Sprite* getStar(int index) const;  // 0 to 6

protected:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_NodePetCard() = default;

private:
    // The members both layouts hold, and the timeline.
    template <class Builder>
    static Builder& cardMembers(Builder& b);
    // Reads a layout with the card as owner, keeps its timelines and adds it; false when it cannot be read.
    bool readLayout(const char* file, bool firstType);
    // The card picture of the quality's form, the star's frame, the rank frame and the elite picture.
    void showTemplate(unsigned short typeId, unsigned short quality, const char* elitePattern);
    void takeNodeSize();

    kite::Sprite* m_pCardFace = nullptr;  // nodes of the card's own layout
    kite::Sprite* m_pCountry = nullptr;
    kite::Sprite* m_pElite = nullptr;
    kite::Sprite* m_pQuallity = nullptr;
    kite::TtfLabel* m_pPetName = nullptr;
    kite::Sprite* SpriteRank = nullptr;
    kite::Node* m_pNodeSize = nullptr;
    kite::Sprite* star1 = nullptr;
    kite::Sprite* star2 = nullptr;
    kite::Sprite* star3 = nullptr;
    kite::Sprite* star4 = nullptr;
    kite::Sprite* star5 = nullptr;
    kite::Sprite* star6 = nullptr;
    kite::Sprite* star7 = nullptr;

    kite::RefPtr<kite::TimelineManager> animations_;
    unsigned short typeId_ = 0;
    unsigned short quality_ = 0;
    unsigned long long petUid_ = 0;
    bool firstType_ = false;  // which layout is being read
};

// The card of a pet in the formation page
// ("res/card_node_image_1.ccbi"): card picture, frame, name and level, and the
// template's stars centred among the seven star places.
//
// The card holds its pet record, so a pet removed from the list while the card
// shows still draws from the record it had. The redraw puts the stars back at
// their laid-out places before centring them, so redraws never shift twice; a
// star above seven shows the seven places unshifted. setShowInfo fades the
// backgrounds, the shown stars, the name, the level and its head in (1.0 s) or
// out (0.8 s) while a card is dragged.
#pragma once

#include <vector>

#include "QX_PetData.h"
#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodePetTeam : public QX_ResWindow, public kite::DeclaredLayout<QX_NodePetTeam> {
public:
    static constexpr int kStars = 7;
    static constexpr float kFadeInSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 0.8f;

    using QX_ResWindow::init;
    // Null for a null record.
    static QX_NodePetTeam* create(QX_PetData* pet);
    // The record of the pet id; null (logged) when there is none.
    static QX_NodePetTeam* create(unsigned long long petUid);
    virtual bool init(QX_PetData* pet);

    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void setShowInfo(bool show);

    QX_PetData* getPetData() const { return pet_.get(); }
    unsigned long long getPetUid() const { return petUid_; }
    kite::Sprite* getStar(int index) const;  // 0 to 6
    kite::Sprite* getCardSprite() const { return m_pSpriteCard; }
    kite::TtfLabel* getNameLabel() const { return m_pTTFName; }
    kite::TtfLabel* getLevelLabel() const { return m_pTTFLv; }
    kite::TtfLabel* getLevelHead() const { return m_pTTFLVHead; }
    kite::Node* getInfoNode() const { return m_pNodeInfo; }
    // The nodes setShowInfo fades, in order: the two backgrounds, the shown stars, name, level, level head.
    std::vector<kite::Node*> infoNodes() const;

protected:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_NodePetTeam() = default;
    ~QX_NodePetTeam() override;

    // The layout file this card reads.
    virtual const char* layoutFile() const { return "res/card_node_image_1.ccbi"; }
    // The stars the record's template shows (0 to 7).
    int shownStars() const;

    kite::Sprite* m_pSpriteFrame = nullptr;  // nodes of the card's own layout
    kite::Sprite* m_pSpriteCard = nullptr;
    kite::TtfLabel* m_pTTFName = nullptr;
    kite::TtfLabel* m_pTTFLv = nullptr;
    kite::Node* m_pNodeInfo = nullptr;
    kite::Sprite* m_pSpriteBG1 = nullptr;
    kite::Sprite* m_pSpriteBG2 = nullptr;
    kite::TtfLabel* m_pTTFLVHead = nullptr;
    kite::Sprite* m_pStar1 = nullptr;
    kite::Sprite* m_pStar2 = nullptr;
    kite::Sprite* m_pStar3 = nullptr;
    kite::Sprite* m_pStar4 = nullptr;
    kite::Sprite* m_pStar5 = nullptr;
    kite::Sprite* m_pStar6 = nullptr;
    kite::Sprite* m_pStar7 = nullptr;
    kite::Node* m_pNodeSize = nullptr;  // declared for the show card, whose layout alone has it

private:
    kite::RefPtr<QX_PetData> pet_;
    unsigned long long petUid_ = 0;
    kite::Point starPlaces_[kStars];
};

// One row of the pet lists: a pet's icon, name, attack, hit points, stars, the
// in-formation mark and the buttons of every mode, of which the unit type
// shows one group.
//
// Unit types: 0 the pet room (rank-up and level-up), 1 and 7 the formation
// and equipment changes (change), 2, 3 and 4 the single choices of the
// level-up and rank-up windows, 5 the multi-choice (no list gives it: its
// button toggles the pet record in the enclosing material picker's chosen list,
// eight at most), 6 the sale, 8 the choice of a guard. The window a button works
// for is found among the row's ancestors at the press; without it the press does
// nothing (logged).
//
// The row keeps the pet's id and looks the record up at each use: a pet that
// left the manager gives a bare row. The row made for the all-ones id only
// reads its layout (it measures the rows of a list).
//
// A list keeps its rows: refill() shows another pet in the same row exactly as
// a row made for it shows it (the first state of the nodes a fill may leave as
// they were back, then the fill, which writes the rest whole);
// the list sets the unit type again after. A row whose layout has tutorial
// members is refilled only for a pet of the same in-formation state, since
// that state decides at the read whether the members are bound.
//
// Layout "res/card_node_unit.ccbi": labels "level_name", "text_attack",
// "text_hp", "m_pTTFGuard"; nodes "node_icon", "size", "m_pNodeNomal",
// "m_pNodeChange", "m_pNodeSale", "m_pNodeChoose", "m_pNodeChooseNone",
// "m_pNodeGuard"; sprites "sprite_back" (nine-slice), "sprite_country",
// "sprite_inbattle", "onSoldSelect", "onSoldSelect2", "star1" to "star7";
// menu handlers "onPetClick", "onSoldClick", "onChangeClick",
// "onEnhanceClick", "onUpdateClick", "onChooseClick", "onChooseNoneClick".
#pragma once

#include "QX_NodePet.h"
#include "QX_NodeSnapshot.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class NineSliceSprite;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodePetUnit : public QX_ResWindow, public kite::DeclaredLayout<QX_NodePetUnit> {
public:
    static constexpr const char* kLayoutFile = "res/card_node_unit.ccbi";
    static constexpr unsigned long long kTemplateRow = ~0ULL;
    static constexpr int kStars = 7;
    static constexpr unsigned int kMaxChosen = 8;
    static constexpr int kDetailZ = 4;

    // Null when the layout cannot be read.
    static QX_NodePetUnit* create(unsigned long long petId, bool inTeam);
    using QX_ResWindow::init;
    virtual bool init(unsigned long long petId, bool inTeam);
    static const kite::LayoutDeclaration& declaration();
    // The layout's tutorial members are bound only for a pet outside the formation.
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    // Whether refill() can show a pet of that in-formation state in this row.
    bool canRefill(bool inTeam) const;
    // Shows another pet as a row made by create(petId, inTeam) shows it.
    void refill(unsigned long long petId, bool inTeam);

    void setUnitType(int type);
    int getUnitType() const { return unitType_; }
    // Toggles the sale mark (unit type 6) or the choice mark; the new visibility.
    bool changeSel();
    unsigned long long getData() const { return petId_; }
    kite::Size getCellSize() const { return cellSize_; }
    bool isCanClick() const;
    void setIsHeadCanClick(bool canClick) { headCanClick_ = canClick; }
    bool getIsHeadCanClick() const { return headCanClick_; }

    // ---- Handlers
    void onPetClick(kite::Object* sender);
    void onSoldClick(kite::Object* sender);
    void onChangeClick(kite::Object* sender);
    void onEnhanceClick(kite::Object* sender);
    void onUpdateClick(kite::Object* sender);
    void onChooseClick(kite::Object* sender);
    void onChooseNoneClick(kite::Object* sender);

    // ---- Read-back
    kite::Node* group(int unitType) const;
    kite::Node* getGuardNode() const { return m_pNodeGuard; }
    kite::TtfLabel* getGuardLabel() const { return m_pTTFGuard; }
    kite::TtfLabel* getNameLabel() const { return level_name; }
    kite::TtfLabel* getAttackLabel() const { return text_attack; }
    kite::TtfLabel* getHpLabel() const { return text_hp; }
    kite::Sprite* getInBattleMark() const { return sprite_inbattle; }
    kite::Sprite* getSaleMark() const { return onSoldSelect; }
    kite::Sprite* getChoiceMark() const { return onSoldSelect2; }
    kite::Sprite* getStar(int i) const;
    QX_NodePet* getIcon() const { return icon_.get(); }

protected:
    QX_NodePetUnit() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void fill(unsigned long long petId, bool inTeam);
    void applyCommonRules();
    void closeListAfterChoice();

    unsigned long long petId_ = 0;
    bool inTeam_ = false;
    bool offeredTutorial_ = false;  // the layout has tutorial members (bound or not)
    int unitType_ = 0;
    bool headCanClick_ = false;
    kite::Size cellSize_;
    kite::RefPtr<QX_NodePet> icon_;  // kept from fill to fill
    QX_NodeSnapshot firstState_;

    kite::TtfLabel* level_name = nullptr;
    kite::Node* node_icon = nullptr;
    kite::TtfLabel* text_attack = nullptr;
    kite::TtfLabel* text_hp = nullptr;
    kite::NineSliceSprite* sprite_back = nullptr;
    kite::Sprite* sprite_country = nullptr;
    kite::Sprite* sprite_inbattle = nullptr;
    kite::Sprite* onSoldSelect = nullptr;
    kite::Sprite* onSoldSelect2 = nullptr;
    kite::Node* size = nullptr;
    kite::Node* m_pNodeNomal = nullptr;
    kite::Node* m_pNodeChange = nullptr;
    kite::Node* m_pNodeSale = nullptr;
    kite::Node* m_pNodeChoose = nullptr;
    kite::Node* m_pNodeChooseNone = nullptr;
    kite::Node* m_pNodeGuard = nullptr;
    kite::TtfLabel* m_pTTFGuard = nullptr;
    kite::Sprite* star1 = nullptr;
    kite::Sprite* star2 = nullptr;
    kite::Sprite* star3 = nullptr;
    kite::Sprite* star4 = nullptr;
    kite::Sprite* star5 = nullptr;
    kite::Sprite* star6 = nullptr;
    kite::Sprite* star7 = nullptr;
};

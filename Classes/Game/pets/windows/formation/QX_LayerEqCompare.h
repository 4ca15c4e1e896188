// The team comparison view ("res/formation_layer_compare2.ccbi"): another
// player's team of up to six pets with their equipment, read-only. A pager of
// big cards, a strip of heads (five cells wide), and for the member shown its
// name, stars, level, values, the six equipment positions, the four destinies
// with their state against the shown team, and the two bonus percentages.
//
// The view owns copies of the pets and items it is given (packed in slot
// order, empty slots left out), so the caller's records may go at once. It
// needs at least one pet: create gives null without one, and a start index
// outside the members is kept to them. It sends nothing; its one button
// closes it. While it exists the role header's buttons are off.
#pragma once

#include <vector>

#include "QX_ResWindow.h"
#include "TeamDataStruct.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/ScrollView.h"

class QX_DestinyData;
class QX_ItemData;
namespace kite {
class Menu;
class TtfLabel;
}  // namespace kite

class QX_LayerEqCompare : public QX_ResWindow,
                          public kite::ScrollViewDelegate,
                          public kite::DeclaredLayout<QX_LayerEqCompare> {
public:
    static constexpr const char* kLayoutFile = "res/formation_layer_compare2.ccbi";
    static constexpr const char* kHeaderSwitch = "QX_LayerEqCompare";
    static constexpr int kSlots = 6;
    static constexpr int kPositions = 6;
    static constexpr int kStripCells = 5;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr int kHeadTag = 50;

    // slots: six team slots (any may be null or hold no pet).
    static QX_LayerEqCompare* create(TeamDataStruct** slots, kite::ObjectArray* items, int startIndex,
                                     const char* ownerName, unsigned short attackBonus, unsigned short hpBonus);
    using QX_ResWindow::init;
    virtual bool init(TeamDataStruct** slots, kite::ObjectArray* items, int startIndex, const char* ownerName,
                      unsigned short attackBonus, unsigned short hpBonus);
    static const kite::LayoutDeclaration& declaration();

    // The strip container's x for n heads with the current index c and cells of width w.
    static float stripOffset(int n, int c, float w);

    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(kite::ScrollView* view) override;
    void scrollViewDidZoom(kite::ScrollView*) override {}
    void onBackClicked(kite::Object* sender);
    // A head's tap: shows the member at that strip position.
    void moveToIndex(unsigned char index);
    void changeSelect(int oldIndex, int newIndex);
    void whenMoveOver(kite::Node* container);
    void onResetShow();
    void setItemShow(QX_ItemData* item, int index);

    bool IsFindInTeam(int typeId) const;
    bool IsFindInItem(int itemId, const TeamDataStruct& slot) const;
    bool IsUnLockDestiny(QX_DestinyData* destiny, const TeamDataStruct& slot) const;

    // ---- Read-back
    int getPageCount() const { return pageCount_; }
    int getIndex() const { return index_; }
    const TeamDataStruct& getShown(int i) const { return shown_.at(static_cast<size_t>(i)); }
    kite::ScrollView* getPager() const { return pager_.get(); }
    kite::ScrollView* getStrip() const { return strip_.get(); }
    float getCellWidth() const { return cellWidth_; }
    kite::TtfLabel* getItemName(int index) const;
    kite::Node* getItemHolder(int index) const;
    kite::TtfLabel* getDestinyName(int index) const;
    kite::Node* getStar(int i) const;
    kite::TtfLabel* getNameLabel() const { return m_pPetName; }
    kite::TtfLabel* getLevelLabel() const { return m_pLevel; }
    kite::TtfLabel* getAddAtkLabel() const { return m_pAidAddAtk; }
    kite::TtfLabel* getAddHpLabel() const { return m_pAidAddHp; }
    kite::TtfLabel* getOwnerLabel() const { return text_tile; }

protected:
    QX_LayerEqCompare();
    ~QX_LayerEqCompare() override;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void placeStrip(bool animated);
    void movePager();

    std::vector<TeamDataStruct> shown_;  // owned copies, packed
    kite::RefPtr<kite::ObjectArray> items_;
    unsigned short attackBonus_ = 0;
    unsigned short hpBonus_ = 0;
    int pageCount_ = 0;
    int index_ = 0;
    int headCount_ = 0;
    float cellWidth_ = 0;
    kite::RefPtr<kite::ScrollView> pager_;
    kite::RefPtr<kite::ScrollView> strip_;

    kite::Node* m_pScoller = nullptr;
    kite::Node* m_pNodeScroller = nullptr;
    kite::TtfLabel* text_tile = nullptr;
    kite::TtfLabel* text_tile1 = nullptr;
    kite::Node* item1 = nullptr;
    kite::Node* item2 = nullptr;
    kite::Node* item3 = nullptr;
    kite::Node* item4 = nullptr;
    kite::Node* item5 = nullptr;
    kite::Node* item6 = nullptr;
    kite::TtfLabel* itemname1 = nullptr;
    kite::TtfLabel* itemname2 = nullptr;
    kite::TtfLabel* itemname3 = nullptr;
    kite::TtfLabel* itemname4 = nullptr;
    kite::TtfLabel* itemname5 = nullptr;
    kite::TtfLabel* itemname6 = nullptr;
    kite::TtfLabel* destinyName1 = nullptr;
    kite::TtfLabel* destinyName2 = nullptr;
    kite::TtfLabel* destinyName3 = nullptr;
    kite::TtfLabel* destinyName4 = nullptr;
    kite::Node* star1 = nullptr;
    kite::Node* star2 = nullptr;
    kite::Node* star3 = nullptr;
    kite::Node* star4 = nullptr;
    kite::Node* star5 = nullptr;
    kite::Node* star6 = nullptr;
    kite::Node* star7 = nullptr;
    kite::TtfLabel* m_pLevel = nullptr;
    kite::TtfLabel* m_pAttack = nullptr;
    kite::TtfLabel* m_pLife = nullptr;
    kite::TtfLabel* m_pPetName = nullptr;
    kite::TtfLabel* m_pFightPower = nullptr;
    kite::TtfLabel* m_pAidAddAtk = nullptr;
    kite::TtfLabel* m_pAidAddHp = nullptr;
    kite::Menu* onCard = nullptr;  // only made to pass touches through
};

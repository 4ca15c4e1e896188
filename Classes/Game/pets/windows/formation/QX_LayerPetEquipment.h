// The equipment page of the formation window (page kind 22), layout
// "res/card_layer_equipment.ccbi": one team member at a time. A pager of big
// cards (one page per member, "m_pScoller" is one page wide), a strip of six
// position heads ("m_pNodeScroller": members, open empty positions, locked
// positions with their unlock level) and, for the member shown, its name,
// stars, level, values, destinies, guard and the six equipment positions.
//
// From here the player opens the change lists of the positions, the item
// enhance and level-up windows, the rank-up and level-up windows, the pet
// detail, the pet list (to change the member) and the guard window, and
// equips everything at once (10640 {u64 pet} -> 10641 {u8}: 0 redraw,
// 1 "没有可穿戴装备", 2 "装备已佩戴齐全").
//
// The member order is the filled team slots in slot order; the current index
// is kept within it at every redraw and move (a team without pets shows no
// page, no head and an empty panel, and its buttons do nothing). Releasing
// the pager settles on a page: past 50 % of a page, or a fling past 20 %,
// moves one page; never past the first or the last member.
#pragma once

#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/ScrollView.h"

class QX_DestinyData;
class QX_ItemData;
class QX_MsgBuffer;
class QX_PetData;
class QX_PetTemplate;
class SocketResponse;
struct TeamDataStruct;
namespace kite {
class CharMapLabel;
class Menu;
class MenuItem;
class Sprite;
class TimelineManager;
class TtfLabel;
}  // namespace kite

// The uid of the first item a slot wears at positions 1 to 6, in that order; 0 for none.
unsigned long long getFirstItemID(const TeamDataStruct* slot);

class QX_LayerPetEquipment : public QX_ResWindow,
                             public kite::ScrollViewDelegate,
                             public kite::DeclaredLayout<QX_LayerPetEquipment> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_equipment.ccbi";
    static constexpr const char* kSuitEffectFile = "res/eff_node_suit.ccbi";
    static constexpr const char* kDefaultTimeline = "Default Timeline";
    static constexpr const char* kLevelFont = "fonts/num_02.png";
    static constexpr int kSlots = 6;
    static constexpr int kPositions = 6;
    static constexpr int kStripCells = 6;
    static constexpr float kHeadWidth = 120.0f;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kEquipAllSeconds = 10.0f;
    static constexpr int kDetailZ = 4;
    static constexpr int kHeadTag = 50;
    static constexpr int kCardLayerTag = 50;
    static constexpr int kStripTag = 300;

    // Null when the layout cannot be read.
    static QX_LayerPetEquipment* create(unsigned long long petUid);
    using QX_ResWindow::init;
    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char type) { type_ = type; }
    virtual bool init(unsigned long long petUid);
    static const kite::LayoutDeclaration& declaration();

    // The locked positions and the next unlock level at a trainer level.
    static int lockedCount(int level, int* nextLevel);
    // The page the pager settles on, released at container x with page width w
    // from page c ("stopped": the last step moved less than one point).
    static int snapIndex(float x, float w, int c, bool stopped, int count);
    // The caption of an empty position (index 0..5).
    static const char* positionCaption(int index);
    // A member's attack, hit points and fight power in their labels (any may be missing); the
    // comparison view shows them the same way.
    static void showPetNumbers(const QX_PetData* pet, kite::TtfLabel* attack, kite::TtfLabel* life,
                               kite::TtfLabel* fightPower);
    // The suit effect over an item's holder, its default timeline running (nothing when the layout is missing).
    static void addSuitEffect(kite::Node* holder);
    // An equipment position's first steps: its holder emptied and, for no item, the position's
    // caption in its name label; true when there is an item to show (either node may be missing).
    static bool beginItemShow(kite::Node* holder, kite::TtfLabel* name, int index, const QX_ItemData* item);
    // The template's destiny at the index on the label ("[name]"), shown, and returned; a
    // template without one hides the label. Null (the label untouched) for a null label.
    static QX_DestinyData* showDestinyName(kite::TtfLabel* label, QX_PetTemplate* tmpl, int index);

    void onResetWnd() override;
    void scrollViewDidScroll(kite::ScrollView* view) override;
    void scrollViewDidZoom(kite::ScrollView*) override {}

    // A head's tap: shows the member at that strip position.
    void moveToIndex(unsigned char index);
    void changeSelect(int oldIndex, int newIndex);
    void whenMoveOver(kite::Node* container);
    void onScrollOver();
    void onResetMain();
    void onResetShowData();
    void setItemShow(QX_ItemData* item, int index);
    void resetTeamShow();
    // Nothing calls these three.
    void setAddAtk(unsigned short value);
    void setAddHp(unsigned short value);
    void resetTeamShowByIndex(int) {}

    void onTeamClick(kite::Object* sender);
    void onCardClick(kite::Object* sender);
    void onSkillClick(kite::Object* sender);
    void onGuardClicked(kite::Object* sender);
    void onWeapon1Click(kite::Object* sender);
    void onWeapon2Click(kite::Object* sender);
    void onWeapon3Click(kite::Object* sender);
    void onWeapon4Click(kite::Object*) { openChangeList(4); }
    void onWeapon5Click(kite::Object*) { openChangeList(5); }
    void onWeapon6Click(kite::Object*) { openChangeList(6); }
    void onLevelUpClick(kite::Object* sender, unsigned int events);
    void onQualityUpClick(kite::Object* sender, unsigned int events);
    void onChangeClick(kite::Object* sender, unsigned int events);
    void onEnhanceClicked(kite::Object* sender, unsigned int events);
    void onEnhanceClicked1(kite::Object* sender, unsigned int events);
    void onEquipAllClicked(kite::Object* sender, unsigned int events);
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvitem_up_all_equip(QX_MsgBuffer* buffer);

    // ---- Read-back
    unsigned long long getPetUid() const { return petUid_; }
    int getIndex() const { return index_; }
    int getPageCount() const { return pageCount_; }
    int getStripCount() const { return stripCount_; }
    int getLockedCount() const { return locked_; }
    int getNextLevel() const { return nextLevel_; }
    // The team slot of the member at an index of the member order, -1 for none.
    int memberSlot(int index) const;
    kite::ScrollView* getPager() const { return pager_.get(); }
    kite::Node* getHeadLayer() const { return heads_.get(); }
    kite::Node* getStarRow() const { return m_pNodeStar.get(); }
    float getStarStartX() const { return starX_; }
    kite::Node* getStar(int i) const;
    kite::TtfLabel* getItemName(int index) const;
    kite::Node* getItemHolder(int index) const;
    kite::TtfLabel* getDestinyName(int index) const;
    kite::CharMapLabel* getLevelLabel() const { return level_.get(); }
    kite::TtfLabel* getNameLabel() const { return m_pPetName.get(); }
    kite::TtfLabel* getAttackLabel() const { return m_pAttack.get(); }
    kite::TtfLabel* getFightLabel() const { return m_pFightPower.get(); }
    kite::TtfLabel* getAddAtkLabel() const { return m_pAidAddAtk.get(); }
    kite::TtfLabel* getAddHpLabel() const { return m_pAidAddHp.get(); }
    kite::MenuItem* getCardMenu() const { return menu_card.get(); }

protected:
    QX_LayerPetEquipment() = default;
    ~QX_LayerPetEquipment() override;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    TeamDataStruct* currentSlot() const;
    void clampIndex();
    void settle(int oldIndex);
    void completeTutorial();
    void openChangeList(unsigned char position);
    void showEmptyPanel();

    unsigned char type_ = 0;
    std::vector<int> members_;
    std::vector<int> empties_;
    int locked_ = 0;
    int nextLevel_ = 0;
    int index_ = 0;
    int pageCount_ = 0;
    int stripCount_ = 0;
    unsigned long long petUid_ = 0;
    float starX_ = 0;
    kite::RefPtr<kite::ScrollView> pager_;
    kite::RefPtr<kite::Node> heads_;
    kite::RefPtr<kite::CharMapLabel> level_;
    kite::RefPtr<kite::TimelineManager> timelines_;

    kite::RefPtr<kite::Node> m_pScoller;
    kite::RefPtr<kite::Node> m_pNodeScroller;
    kite::RefPtr<kite::MenuItem> menu_card;
    kite::RefPtr<kite::Node> m_pNodeStar;
    kite::RefPtr<kite::Node> star1, star2, star3, star4, star5, star6, star7;
    kite::RefPtr<kite::TtfLabel> itemname1, itemname2, itemname3, itemname4, itemname5, itemname6;
    kite::RefPtr<kite::Node> item1, item2, item3, item4, item5, item6;
    kite::RefPtr<kite::TtfLabel> destinyName1, destinyName2, destinyName3, destinyName4;
    kite::RefPtr<kite::Node> m_pNodeLevel;
    kite::RefPtr<kite::TtfLabel> m_pAttack;
    kite::RefPtr<kite::TtfLabel> m_pLife;
    kite::RefPtr<kite::TtfLabel> m_pPetName;
    kite::RefPtr<kite::TtfLabel> m_pFightPower;
    kite::RefPtr<kite::Node> m_pMainPetCmd;
    kite::RefPtr<kite::TtfLabel> m_pAidAddHp;
    kite::RefPtr<kite::TtfLabel> m_pAidAddAtk;
    kite::RefPtr<kite::TtfLabel> m_pLabelFigterCovert;
    kite::RefPtr<kite::TtfLabel> m_pTTFAddGuard;
    kite::RefPtr<kite::Sprite> m_pSpriteGuard;
    kite::Menu* onCard = nullptr;  // only made to pass touches through, not kept

    QX_ReplyRegistration replies_{this, &QX_LayerPetEquipment::onMsgRecv, {10641}};
};

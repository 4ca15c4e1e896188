// The item cell of every item list: icon, name, stars, up to four attribute
// values, wearer and description of one owned item, and one button group
// chosen by the cell's kind:
//
//   kind 0 (measuring; the change list's current item), 1 (equipment page): normal1
//   kind 3 (item page, refill list): openone / openmore for boxes (type 24),
//          use for type 38, none for the others
//   kinds 5 to 8 (change list): change     kind 11 (refine material list): choose
//   kind 13 (pet level-up material picker): choose2
//
// Layout "res/item_node_unitopen.ccbi" (see the declaration for its members
// and handlers; "cellSize" gives the shared cell size). The cell keeps its
// kind and uid only and looks the item up at each redraw and press; the
// window it works for (change list, backpack, item list, material lists) is
// found among its ancestors at the press, and a cell without it does nothing
// (logged). The `sale` group is never shown: no sale is offered from a cell.
//
// The use reply (10618) takes down the use's waiting blocker only: a box the
// item manager showed for that reply stays.
//
// A list keeps its cells: refill() shows another item (of any kind) in the
// same cell exactly as a cell made for it shows it (the layout's first state
// back, then the kind's board and the redraw); the registration stays. A cell
// whose layout has tutorial members is refilled only for the same tutorial
// choice it was made with.
#pragma once

#include "QX_NodeSnapshot.h"
#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

class QX_ItemData;
class QX_NodeItem;
class SocketResponse;
namespace kite {
class ControlButton;
class Menu;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeItemUnit : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeItemUnit> {
public:
    static constexpr const char* kLayoutFile = "res/item_node_unitopen.ccbi";
    static constexpr const char* kWornTimeline = "starequip";
    static constexpr int kDetailZ = 4;
    static constexpr float kUseBlockSeconds = 15.0f;
    static constexpr float kChangeWaitSeconds = 15.0f;
    static constexpr int kMaxOpen = 10;
    static constexpr unsigned int kMaxPicked = 8;
    // Energy items used whatever the energy and the uses left.
    static constexpr unsigned short kFirstFreeEnergyItem = 25001;
    static constexpr unsigned short kLastFreeEnergyItem = 25009;
    static constexpr int kSlots = 4;

    // Null when the layout cannot be read. bindTutorial: the base window binds
    // the layout's tutorial members.
    static QX_NodeItemUnit* create(int kind, unsigned long long itemUid, bool bindTutorial);
    using QX_ResWindow::init;
    bool init(int kind, unsigned long long itemUid, bool bindTutorial);
    static const kite::LayoutDeclaration& declaration();
    // The shared cell size ("cellSize"), measured on a throw-away cell while zero.
    static kite::Size getUnitSize();

    int getSubType() const { return kind_; }
    void setSubType(int kind) { kind_ = kind; }
    unsigned long long getItemUID() const { return uid_; }
    void setItemUID(unsigned long long uid) { uid_ = uid; }
    void setShowSelect(bool shown);
    // Whether refill() can show an item in this cell for a cell made with that tutorial choice.
    bool canRefill(bool bindTutorial) const;
    // Shows another item as a cell made by create(kind, itemUid, ...) shows it.
    void refill(int kind, unsigned long long itemUid);

    void onResetWnd() override;
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;

    // ---- Handlers
    void onDetailClicked(kite::Object* sender);
    void onEnhanceClicked(kite::Object* sender);
    void onEnhance2Clicked(kite::Object* sender);
    void onLevelUpClicked(kite::Object* sender);
    void onSaleClicked(kite::Object* sender);
    void onChangeClicked(kite::Object* sender);
    void onChooseClicked(kite::Object* sender);
    void onOpenClicked(kite::Object* sender);
    void onUseClicked(kite::Object* sender);
    void onTreChooseClicked(kite::Object* sender);
    void onOpenMoreClicked(kite::Object* sender, unsigned int events);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // ---- Read-back
    kite::Node* group(const char* name) const;
    kite::TtfLabel* slotLabel(int i) const;
    kite::Sprite* slotIcon(int i) const;
    kite::TtfLabel* getNameLabel() const { return name; }
    kite::TtfLabel* getWearerLabel() const { return beEquip; }
    kite::TtfLabel* getDescription() const { return Description; }
    kite::TtfLabel* getLastTimes() const { return LastTimes; }
    kite::ControlButton* getOpenMoreButton() const { return m_pBtnOpenMore; }
    kite::Node* getPickMark() const { return isTreChecked; }
    kite::Node* getSaleMark() const { return isChecked; }
    kite::Node* getIconHolder() const { return PositionSign; }
    kite::Node* getAttributeBoard() const { return equip_attribute_board; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }
    const QX_ReplyRegistration& replies() const { return replies_; }

protected:
    QX_NodeItemUnit() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void showBoardOfKind();
    void hideAll();
    void fillSlots(QX_ItemData* item);
    // The refine and level-up windows go on the change list, else the backpack.
    QX_ResWindow* host() const;
    void openBoxes(int count);

    static kite::Size unitSize_;

    int kind_ = 0;
    unsigned long long uid_ = 0;
    bool bindTutorial_ = false;
    bool offeredTutorial_ = false;  // the layout has tutorial members (bound or not)
    kite::RefPtr<kite::TimelineManager> timelines_;
    QX_NodeSnapshot firstState_;
    kite::RefPtr<QX_NodeItem> icon_;  // the icon in "PositionSign", kept from redraw to redraw
    bool iconShown_ = false;          // the last redraw filled the icon

    kite::Node* cellSize = nullptr;
    kite::Menu* scrollmenu = nullptr;
    kite::Node* PositionSign = nullptr;
    kite::TtfLabel* name = nullptr;
    kite::TtfLabel* beEquip = nullptr;
    kite::TtfLabel* Description = nullptr;
    kite::TtfLabel* OverTime = nullptr;
    kite::TtfLabel* LastTimes = nullptr;
    kite::TtfLabel* Exp = nullptr;
    kite::Sprite* star1 = nullptr;
    kite::Sprite* star2 = nullptr;
    kite::Sprite* star3 = nullptr;
    kite::Sprite* star4 = nullptr;
    kite::Sprite* star5 = nullptr;
    kite::Sprite* star6 = nullptr;
    kite::Sprite* star7 = nullptr;
    kite::Sprite* EffetType1 = nullptr;
    kite::Sprite* EffetType2 = nullptr;
    kite::Sprite* EffetType3 = nullptr;
    kite::Sprite* EffetType4 = nullptr;
    kite::TtfLabel* EffetType1Des = nullptr;
    kite::TtfLabel* EffetType2Des = nullptr;
    kite::TtfLabel* EffetType3Des = nullptr;
    kite::TtfLabel* EffetType4Des = nullptr;
    kite::Node* isChecked = nullptr;
    kite::Node* isTreChecked = nullptr;
    kite::Node* change = nullptr;
    kite::Node* normal1 = nullptr;
    kite::Node* normal2 = nullptr;
    kite::Node* sale = nullptr;
    kite::Node* choose = nullptr;
    kite::Node* choose2 = nullptr;
    kite::Node* openone = nullptr;
    kite::Node* use = nullptr;
    kite::Node* openmore = nullptr;
    kite::ControlButton* m_pBtnOpenMore = nullptr;
    kite::Node* equip_attribute_board = nullptr;

    QX_ReplyRegistration replies_{this, &QX_NodeItemUnit::onMsgRecv, {10618}};
};

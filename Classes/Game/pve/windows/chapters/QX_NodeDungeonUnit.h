// One stage cell of the chapter window (layout "res/pve_node_dungeon_unit.ccbi"):
// name, tries, cost, the two drops, the boss portrait, coins (always 500) and
// experience, and the stars, or the sweep group on a three-star stage at the
// role's sweep level; an experience stage shows its bar and "无限" tries. A
// fightable stage never passed gets the first-fight highlight. The battle
// button hands the stage to the chapter window among the cell's ancestors (a
// cell without one logs and does nothing); so does the sweep group's confirm
// box, after the sweep button's checks. Type 12 builds no cell.
//
// The stage belongs to the chapter window's list and the cell holds it weakly:
// a cell kept past its window (and its stage) draws as empty, and its buttons
// send nothing.
#pragma once

#include "QX_DungeonData.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Menu;
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeDungeonUnit : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeDungeonUnit> {
public:
    static constexpr const char* kLayout = "res/pve_node_dungeon_unit.ccbi";
    static constexpr const char* kHighlightLayout = "res/pve_node_dungeon_highlight.ccbi";
    static constexpr int kMoney = 500;
    static constexpr unsigned char kNoCellType = 12;
    static constexpr int kSweepLevelBelow = 14;  // this level and below cannot sweep
    static constexpr int kTopVip = 24;           // at or below, the recharge box offers more purchases
    static constexpr const char* kSweepVipTitle = "VIP等级不足";
    static constexpr const char* kSweepVipText = "训练师扫荡功能需要VIP%d级才可以使用, VIP等级不足可以进行充值";
    static constexpr const char* kSweepLevelText = "15级才可以扫荡";
    static constexpr const char* kBuyEnergyTitle = "购买精力";
    static constexpr const char* kBuyEnergyText =
        "训练师, 您的精力不足了, 您可以消耗%d宝石, 来补充20点精力, 您今天还可以购买 %d次。";
    static constexpr const char* kRechargeEnergyText =
        "训练师, 您的精力不足了, 并且今日的精力回复次数已经使用完毕, 充值成为更高级的VIP, 可以立马增加回复次数";
    static constexpr const char* kEnergyLimitText = "您的精力不足了, 今日精力购买次数已达上限";
    static constexpr const char* kLowEnergyText = "训练师, 您的精力不足了";
    static constexpr const char* kNoTriesText = "此关卡已到达今日远征上限";
    static constexpr const char* kSweepTitle = "扫荡";
    static constexpr const char* kSweepConfirmText = "训练师是否要对当前关卡进行扫荡";

    using QX_ResWindow::init;
    static QX_NodeDungeonUnit* create(QX_DungeonData* stage, unsigned char type, bool showTutorial) {
        return kite::createAutoreleased<QX_NodeDungeonUnit>(stage, type, showTutorial);
    }
    bool init(QX_DungeonData* stage, unsigned char type, bool showTutorial);
    static const kite::LayoutDeclaration& declaration();
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    void onResetWnd() override;
    // Fills the cell again for another stage (a reused table row): drops,
    // portrait, figures, then the redraw (empty without a stage).
    void setStage(QX_DungeonData* stage);
    // Measured once from a cell without a stage.
    static kite::Size getCellSize();

    void onBattleClick(kite::Object* sender);
    // The sweep's checks, in order: VIP, level, energy (refill items, purchase
    // or recharge), the stage's cost, tries; then the confirm box.
    void onSweepClick(kite::Object* sender);
    // The confirm box's ok: the sweep through the chapter window among the ancestors.
    void onGoSweepClick(kite::Object* sender);

    QX_DungeonData* getStage() const { return stage_.get(); }
    unsigned char gettype() const { return type_; }
    void settype(unsigned char type) { type_ = type; }
    bool getShowTutorial() const { return showTutorial_; }
    void setShowTutorial(bool show) { showTutorial_ = show; }
    kite::MenuItem* getMenuItemSprite() const { return m_MenuItem; }
    void setMenuItemSprite(kite::MenuItem* item) { m_MenuItem = item; }
    kite::TtfLabel* label(const char* name) const;
    kite::Node* node(const char* name) const;

private:
    // Blank texts, no icons, no highlight, sweep, stars or bar, the battle button off.
    void drawEmpty();

    kite::WeakRef<QX_DungeonData> stage_;  // the window's stage list owns it
    unsigned char type_ = 0;
    bool showTutorial_ = false;
    kite::TtfLabel* level_name = nullptr;
    kite::TtfLabel* lefttimes = nullptr;
    kite::TtfLabel* costEnergy = nullptr;
    kite::Sprite* star1 = nullptr;
    kite::Sprite* star2 = nullptr;
    kite::Sprite* star3 = nullptr;
    kite::Sprite* sprite_back = nullptr;
    kite::Node* m_pItem0 = nullptr;
    kite::Node* m_pItem1 = nullptr;
    kite::TtfLabel* m_pItem0Name = nullptr;
    kite::TtfLabel* m_pItem1Name = nullptr;
    kite::Node* m_pNodePet = nullptr;
    kite::MenuItem* m_MenuItem = nullptr;
    kite::TtfLabel* m_pExp = nullptr;
    kite::TtfLabel* m_pMoney = nullptr;
    kite::Node* m_pNodeButton = nullptr;
    kite::Node* m_pNodeBattleWarn = nullptr;
    kite::Node* m_pNodeStar = nullptr;
    kite::Node* m_pNodeHpBar = nullptr;
    kite::Sprite* m_pSpritePercent = nullptr;
    kite::TtfLabel* m_pLabelPercent = nullptr;
    kite::Node* m_pNodeSweep = nullptr;
    kite::Menu* menu = nullptr;
};

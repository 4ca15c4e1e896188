// One stage cell of the chapter window (layout "res/pve_node_dungeon_unit.ccbi"):
// name, tries, cost, the two drops, the boss portrait, coins (always 500) and
// experience, and the stars, or the sweep group on a three-star stage at the
// role's sweep level; an experience stage shows its bar and "无限" tries. A
// fightable stage never passed gets the first-fight highlight. The battle
// button hands the stage to the chapter window among the cell's ancestors (a
// cell without one logs and does nothing). Type 12 builds no cell.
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

    static QX_NodeDungeonUnit* create(QX_DungeonData* stage, unsigned char type, bool showTutorial);
    bool initWithStage(QX_DungeonData* stage, unsigned char type, bool showTutorial);
    static const kite::LayoutDeclaration& declaration();
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    void onResetWnd() override;
    // Fills the cell again for another stage (a reused table row): drops,
    // portrait, figures, then the redraw.
    void setStage(QX_DungeonData* stage);
    // Measured once from a cell without a stage.
    static kite::Size getCellSize();

    void onBattleClick(kite::Object* sender);
    void onSweepClick(kite::Object* sender);

    QX_DungeonData* getStage() const { return stage_; }
    unsigned char gettype() const { return type_; }
    void settype(unsigned char type) { type_ = type; }
    bool getShowTutorial() const { return showTutorial_; }
    void setShowTutorial(bool show) { showTutorial_ = show; }
    kite::MenuItem* getMenuItemSprite() const { return m_MenuItem; }
    void setMenuItemSprite(kite::MenuItem* item) { m_MenuItem = item; }
    kite::TtfLabel* label(const char* name) const;
    kite::Node* node(const char* name) const;

private:
    QX_DungeonData* stage_ = nullptr;  // the window's stage list owns it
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

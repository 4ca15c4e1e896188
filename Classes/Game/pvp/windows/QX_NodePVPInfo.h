// One opponent row of the arena list. Its layout goes by the row's rank: 1, 2
// and 3 their own ("res/arena_node_top1.ccbi" ...), above 10 the plain unit
// ("res/arena_node_pvpunit.ccbi"), any other (0, 4 to 10)
// "res/arena_node_top4.ccbi". It shows the head (the row's, or the player's own
// on the player's row; head 0 the title's face by sex), title, fight power,
// level, rank and name, whether the role is a friend (else whether an enemy),
// and the fight button on a fightable row, else the look-at button (none on
// the player's own row). The row retains its ranking record, so a list emptied
// under it leaves it whole. Its tutorial members bind only on a fightable row.
#pragma once

#include "QX_DataPVPRank.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Menu;
class Sprite;
class TextLabel;
class TtfLabel;
}  // namespace kite

class QX_NodePVPInfo : public QX_ResWindow, public kite::DeclaredLayout<QX_NodePVPInfo> {
public:
    static QX_NodePVPInfo* create(QX_DataPVPRank* row, bool fightable) {
        return kite::createAutoreleased<QX_NodePVPInfo>(row, fightable);
    }
    // The declaration of the plain unit; each layout has one of its own (the same members and handlers).
    static const kite::LayoutDeclaration& declaration();
    static const kite::LayoutDeclaration& declarationFor(const char* layout);
    // The declaration of the layout this row reads.
    const kite::LayoutDeclaration* layoutDeclaration() const override { return &declarationFor(layout_); }
    // The layout of a rank.
    static const char* layoutFor(unsigned short rank);

    using QX_ResWindow::init;
    virtual bool init(QX_DataPVPRank* row, bool fightable);
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;

    // Draws the row (a null row keeps the drawing, only forgets the record).
    void refreshData(QX_DataPVPRank* row);
    void setReward(kite::TextLabel* label);

    void onFightClicked(kite::Object* sender);
    void onCheckClicked(kite::Object* sender);
    void onCompareClick(kite::Object* sender);

    QX_DataPVPRank* getRow() const { return row_.get(); }
    bool isFightable() const { return fightable_; }
    const char* getLayout() const { return layout_; }
    kite::Node* getCheckNode() const { return nodeCheck; }
    kite::Node* getBattleNode() const { return nodeBattle; }
    kite::Node* getFriendNode() const { return nodeFriend; }
    kite::Node* getEnemyNode() const { return nodeEnemy; }
    kite::Menu* getMenu() const { return scrollmenu; }

protected:
    QX_NodePVPInfo() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    static kite::LayoutDeclaration declare();
    bool isPlayer(const QX_DataPVPRank* row) const;
    void drawHead(const QX_DataPVPRank* row);
    void look(const char* line);

    kite::Sprite* roleIcon = nullptr;  // nodes of the row's own layout
    kite::TtfLabel* roleRank = nullptr;
    kite::TtfLabel* m_pLabelLevel = nullptr;
    kite::TtfLabel* fightPower = nullptr;
    kite::TtfLabel* roleName = nullptr;
    kite::TtfLabel* ttf_roleTitle = nullptr;
    kite::TtfLabel* roleReputation = nullptr;
    kite::Node* nodeEnemy = nullptr;
    kite::Node* nodeFriend = nullptr;
    kite::Node* nodeBattle = nullptr;
    kite::Node* nodeCheck = nullptr;
    kite::Menu* scrollmenu = nullptr;
    kite::RefPtr<QX_DataPVPRank> row_;
    bool fightable_ = false;
    const char* layout_ = "";
    kite::Point iconAt_;  // the head's place in the layout (the mask moves the sprite)
};

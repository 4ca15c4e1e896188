// One stage of the trainer road's map (layout "res/road_node_pass.ccbi"): the
// stage's name twice, its picture in a grey-capable copy of the status sprite
// and the activity mark.
//
// Looks by (status, current): (0, current) the stage's picture in colour with
// the activity mark; (0, not current) the picture the layout came with, grey;
// 1 or 2 the stage's picture, grey. A touch on a passed stage says
// "已经通过该关卡", on a locked one "通关上一关卡后激活该关卡"; otherwise the
// road's main window among the node's ancestors sends the fight.
#pragma once

#include "QX_TrainerRoadDungeon.h"
#include "QX_TrainerRoadNode.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/SpriteFrame.h"

namespace kite {
class MenuItem;
}

// Stage node status: 0 not beaten (locked or current), 1 passed, 2 passed and its box taken.
enum ERoadDungeonStatus { kRoadDungeonOpen = 0, kRoadDungeonPassed = 1, kRoadDungeonTaken = 2 };

class QX_TrainerRoadNodePass : public QX_TrainerRoadNode, public kite::DeclaredLayout<QX_TrainerRoadNodePass> {
public:
    static constexpr const char* kLayout = "res/road_node_pass.ccbi";
    static constexpr const char* kPassedText = "已经通过该关卡";

    // Null when the layout cannot be read.
    using QX_ResWindow::init;
    static QX_TrainerRoadNodePass* create(QX_TrainerRoadDungeon* stage) {
        return kite::createAutoreleased<QX_TrainerRoadNodePass>(stage);
    }
    bool init(QX_TrainerRoadDungeon* stage);
    static const kite::LayoutDeclaration& declaration();

    void setData(QX_TrainerRoadDungeon* stage);
    void setStatus(int status, bool current);
    void onDungeonClicked(kite::Object* sender);

    bool isCurrent() const { return current_; }
    QX_TrainerRoadDungeon* getStage() const { return stage_.get(); }
    kite::Node* getActivityNode() const { return m_pNodeActivity; }
    kite::TtfLabel* getNameLabel() const { return m_pName; }

protected:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_TrainerRoadNodePass() : QX_TrainerRoadNode(kRoadDungeonOpen) {}

private:
    kite::RefPtr<QX_TrainerRoadDungeon> stage_;
    bool current_ = false;
    kite::RefPtr<kite::SpriteFrame> layoutFrame_;  // the status picture the layout came with

    kite::MenuItem* m_pMenuItemIcon = nullptr;
    kite::Node* m_pNodeActivity = nullptr;
    kite::TtfLabel* m_pName = nullptr;
    kite::TtfLabel* m_pName1 = nullptr;
};

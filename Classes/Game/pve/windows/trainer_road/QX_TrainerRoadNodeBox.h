// One reward box of the trainer road's map (layout "res/road_node_box.ccbi"):
// its picture in a grey-capable copy of the status sprite and the effect that
// marks a box ready to take.
//
// Looks by status: 0 (ready) the effect shown, in colour; 1 (not yet) no
// effect, in colour; 2 (taken) no effect, grey. A touch on a box not yet open
// says "通关上一关卡后激活该关卡", on a taken one "已经领取"; a ready box is
// asked for by the road's main window among the node's ancestors.
#pragma once

#include "QX_TrainerRoadNode.h"
#include "QX_TrainerRoadRewardBox.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class MenuItem;
}

// Box node status: 0 ready to take, 1 not yet, 2 taken.
enum ERoadBoxStatus { kRoadBoxReady = 0, kRoadBoxNotYet = 1, kRoadBoxTaken = 2 };

class QX_TrainerRoadNodeBox : public QX_TrainerRoadNode, public kite::DeclaredLayout<QX_TrainerRoadNodeBox> {
public:
    static constexpr const char* kLayout = "res/road_node_box.ccbi";
    static constexpr const char* kTakenText = "已经领取";

    // Null when the layout cannot be read.
    using QX_ResWindow::init;
    static QX_TrainerRoadNodeBox* create(QX_TrainerRoadRewardBox* box) {
        return kite::createAutoreleased<QX_TrainerRoadNodeBox>(box);
    }
    bool init(QX_TrainerRoadRewardBox* box);
    static const kite::LayoutDeclaration& declaration();

    void setData(QX_TrainerRoadRewardBox* box) { box_ = box; }
    void setStatus(int status);
    void onBoxClicked(kite::Object* sender);

    QX_TrainerRoadRewardBox* getBox() const { return box_.get(); }
    kite::Node* getEffectNode() const { return m_pNodeEffect; }

protected:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_TrainerRoadNodeBox() : QX_TrainerRoadNode(kRoadBoxNotYet) {}

private:
    kite::RefPtr<QX_TrainerRoadRewardBox> box_;

    kite::MenuItem* m_pMenuImageIcon = nullptr;
    kite::Node* m_pNodeEffect = nullptr;
};

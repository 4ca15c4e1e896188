// The trainer road's map (layout "res/road_layer_map.ccbi"): 20 stage holders
// "D0".."D19" and 20 box holders "B0".."B19"; "m_pNodeSize" gives the map its
// size. Stage i and box i of the road's configuration go into holder i (tag
// 22), so a configuration longer than 20 places its first 20 only.
//
// Redraw, with k = current id - 101 and s the road status, for each i:
// i < k: stage passed, box taken; i = k: stage (s, current when s = 0), box
// ready when s = 0, taken when s = 2, not yet otherwise; i > k: stage locked,
// box not yet. The holder of stage k is the current-stage holder; a k outside
// 0..19 marks none.
#pragma once

#include "QX_FunctionTrainerRoad.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_TrainerRoadNodeBox;
class QX_TrainerRoadNodePass;

class QX_TrainerRoadLayerMap : public QX_ResWindow, public kite::DeclaredLayout<QX_TrainerRoadLayerMap> {
public:
    static constexpr const char* kLayout = "res/road_layer_map.ccbi";
    static constexpr int kHolders = 20;
    static constexpr int kNodeTag = 22;

    // Null when the layout cannot be read; without an interface nothing is placed.
    using QX_ResWindow::init;
    static QX_TrainerRoadLayerMap* create(QX_FunctionTrainerRoad* road) {
        return kite::createAutoreleased<QX_TrainerRoadLayerMap>(road);
    }
    bool init(QX_FunctionTrainerRoad* road);
    static const kite::LayoutDeclaration& declaration();
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    void onResetWnd() override;

    // The content size of "m_pNodeSize".
    kite::Size getLayerSize() const;
    // The holder of the current stage, or null.
    kite::Node* getActivtedNode() const { return activated_; }

    // The stage (box) holder i, or null.
    kite::Node* stageHolder(int i) const;
    kite::Node* boxHolder(int i) const;
    QX_TrainerRoadNodePass* stageAt(int i) const;
    QX_TrainerRoadNodeBox* boxAt(int i) const;

    // The looks of position i for k = current id - 101 and status s.
    struct Looks {
        int stage;
        bool current;
        int box;
    };
    static Looks looksOf(int i, int k, int s);

private:
    kite::WeakRef<QX_FunctionTrainerRoad> road_;
    kite::Node* stageHolders_[kHolders] = {};
    kite::Node* boxHolders_[kHolders] = {};
    kite::Node* activated_ = nullptr;  // one of the holders, which the layout's root keeps
    kite::Node* m_pNodeSize = nullptr;
    kite::Node* unusedHolder_ = nullptr;  // the declaration's binding of the holders, which onAssignMember takes
};

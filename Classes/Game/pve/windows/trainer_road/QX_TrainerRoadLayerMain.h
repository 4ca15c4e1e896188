// Folder pve/windows/trainer_road: the trainer road's window, map, nodes and banner.
//
// The trainer road's main window (layout "res/road_layer_background.ccbi"):
// the resets left, the reset and extra-stage buttons and the road's map in a
// vertical scroll view. Accepts only the road interface; every road reply
// redraws it after the interface has read it, and the box reply's rewards are
// shown first (the small popup below 4 rewards, the large one from 4).
//
// The redraw moves the current stage to the middle of the window in 1.0 s,
// clamped at the map's ends. When the window's entrance finishes and an extra
// stage is offered where the window saw none the time before (a value kept for
// the run), the box "发现神秘关卡" says so.
#pragma once

#include "QX_FunctionMainWnd.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_TrainerRoadLayerMap;
namespace kite {
class ScrollView;
class TtfLabel;
}  // namespace kite

class QX_TrainerRoadLayerMain : public QX_FunctionMainWnd, public kite::DeclaredLayout<QX_TrainerRoadLayerMain> {
public:
    static constexpr const char* kLayout = "res/road_layer_background.ccbi";
    static constexpr const char* kExtName = "神秘关卡";
    static constexpr const char* kNoticeTitle = "发现神秘关卡";
    static constexpr const char* kNoticeText = "训练师，发现神秘关卡，快去挑战吧";
    static constexpr float kWaitSeconds = 5.0f;
    static constexpr float kScrollSeconds = 1.0f;
    static constexpr int kBigWorldType = 305;

    QX_TrainerRoadLayerMain();
    ~QX_TrainerRoadLayerMain() override;
    // Needs the road interface as data source first; false when the layout is missing.
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onEnterFinished() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    void onCloseClicked(kite::Object* sender);
    void onResetClicked(kite::Object* sender);
    void onExtClicked(kite::Object* sender);
    // The waiting layer (5 s), then the interface's request.
    void send_road_fight(const std::string& name);
    void send_road_box();

    // The container offset the redraw scrolls to for a current stage at height y.
    static float scrollTarget(float y, float windowHeight, float mapHeight);
    // The nearest road window among a node's ancestors, or null.
    static QX_TrainerRoadLayerMain* ancestorOf(kite::Node* node);

    QX_TrainerRoadLayerMap* getMap() const { return map_.get(); }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    kite::TtfLabel* getResetTimesLabel() const { return m_pResetTimes; }
    kite::Node* getExtNode() const { return m_pNodeExt; }

private:
    QX_FunctionTrainerRoad* road() const;

    kite::RefPtr<QX_TrainerRoadLayerMap> map_;
    kite::RefPtr<kite::ScrollView> scroll_;
    kite::TtfLabel* m_pResetTimes = nullptr;
    kite::Node* m_pNodeMysterious = nullptr;
    kite::Node* m_pNodeMap = nullptr;
    kite::Node* m_pNodeExt = nullptr;
    QX_ReplyRegistration replies_{this, &QX_TrainerRoadLayerMain::onMsgRecv,
                                  {QX_FunctionTrainerRoad::kRoadInfo.replyId, QX_FunctionTrainerRoad::kRoadReset.replyId,
                                   QX_FunctionTrainerRoad::kRoadFight.replyId,
                                   QX_FunctionTrainerRoad::kRoadFightExt.replyId,
                                   QX_FunctionTrainerRoad::kRoadBox.replyId}};

    // The extra id the last window saw when its entrance finished (-1: none seen this run).
    static inline int lastExtId_ = -1;
};

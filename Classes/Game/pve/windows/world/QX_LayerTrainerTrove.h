// The trainer trove window (layout "res/pve_layer_gold.ccbi"): the fights left
// today, the cool-down countdown and the three difficulty buttons. It accepts
// only the trove interface; replies 10218 and 10220 redraw it (after the
// interface has read them).
//
// The countdown ticks once on entering and then every second: red
// "HH:MM:SS" of the time to the cool-down end while the server time has not
// passed it (red "00:00:00" at the end itself), then white "00:00:00" and every
// schedule of the window cancelled until the next redraw.
//
// A fight goes out (waiting layer, 15 s; 10219) only when fights remain
// ("挑战次数已满" otherwise, checked first) and the cool-down has ended
// ("挑战冷却中" otherwise).
#pragma once

#include "QX_FunctionMainWnd.h"
#include "QX_FunctionTrainerTroveInterface.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_LayerTrainerTrove : public QX_FunctionMainWnd, public kite::DeclaredLayout<QX_LayerTrainerTrove> {
public:
    static constexpr const char* kLayout = "res/pve_layer_gold.ccbi";
    static constexpr const char* kFullText = "挑战次数已满";
    static constexpr const char* kCoolingText = "挑战冷却中";
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr int kBigWorldType = 305;

    QX_LayerTrainerTrove();
    ~QX_LayerTrainerTrove() override;
    // Loads the layout; false when it is missing.
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onEnter() override;
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    void onCloseClick(kite::Object* sender);
    void onEasyFightClick(kite::Object* sender);
    void onNormalFightClick(kite::Object* sender);
    void onHardFightClick(kite::Object* sender);
    void onRuleClick(kite::Object* sender, unsigned int events);

    // The countdown step.
    void onCountDown(float dt);
    bool checkCanFight();

    kite::TtfLabel* getLastFightCountLabel() const { return m_pTTFLastFightCount; }
    kite::TtfLabel* getFightTimeLabel() const { return m_pTTFFightTime; }

private:
    QX_FunctionTrainerTroveInterface* trove() const;
    void fight(unsigned char difficulty);

    kite::TtfLabel* m_pTTFLastFightCount = nullptr;
    kite::TtfLabel* m_pTTFFightTime = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerTrainerTrove::onMsgRecv, {10218, 10220}};
};

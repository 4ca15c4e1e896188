// The adventure runner (layout "res/fishing_layer_main.ccbi"): the character
// runs in place on "m_pNodeRunLand" while four layers of scenery (plants,
// grass, land steps, clouds) scroll left at 200 points a second; a piece that
// has left the screen is recycled on the next frame and a new one joins the
// end of its layer, so the number of pieces stays the same.
//
// A jump ("onJumpCliked") needs the character ready and adventure times left
// (none: the buy offer), and the server time at least 2 whole seconds past the
// last jump of any runner; 0.3 s after it one adventure goes out (10501).
// Auto mode ("onAotuFishingClicked", from the interface's VIP level) jumps
// whenever it can; it ends on a touch outside the auto button, at a level-up
// (10107, which also shows the level-up popup), and when the times run out
// (with the buy offer). The reply 10502 shows the reward window (result 1) or
// the buy offer (result 3). Every second the recovery countdown and the times
// are redrawn.
//
// While the window exists the setting "QX_LayerRuningCool" is true; it plays
// music entry 16 of BGM.xml and gives entry 0 back when it leaves.
// Placement draws come from kite::Random; a modulus of 0 (a layer 0 points
// high, a plant under 2 points wide) gives 0.
#pragma once

#include "QX_AdventureEntry.h"
#include "QX_FunctionMainWnd.h"
#include "QX_NodeRolePKQ.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Menu;
class MenuItem;
class TtfLabel;
class Touch;
}  // namespace kite

class QX_LayerRuningCool : public QX_FunctionMainWnd, public kite::DeclaredLayout<QX_LayerRuningCool> {
public:
    static constexpr const char* kLayout = "res/fishing_layer_main.ccbi";
    static constexpr const char* kKey = "QX_LayerRuningCool";
    static constexpr const char* kVipText = "(vip%d开启)";
    static constexpr const char* kAutoVipToast = "主人, 充值成为VIP%d就可以一键冒险哦~~~~";
    static constexpr const char* kRecoverText = "次数回复：%02d:%02d";
    static constexpr const char* kTimesText = "冒险次数：%d/%d";
    static constexpr const char* kDropReason = "跑酷掉落";
    static constexpr const char* kBuyTitle = "再次点击冒险可购买冒险次数";
    static constexpr const char* kBuyText =
        "训练师, 您是否需要花费 %d 宝石, 购买 %d 次冒险次数?\n这是今日的第%d次购买, 当前VIP等级每日购买的次数上限是%d次";
    static constexpr const char* kLimitToast = "今日的冒险购买次数已经达到上限";
    static constexpr const char* kLimitTitle = "购买次数达到上限";
    static constexpr const char* kLimitText =
        "训练师, 您的冒险次数不足了, 并且今日的回复道具的次数已经使用完毕, 充值成为更高级的VIP, 可以立马增加回复次数";
    static constexpr int kMusicEntry = 16;
    static constexpr int kDropSoundEntry = 17;
    static constexpr int kHomeType = 301;
    static constexpr int kTouchPriority = -200;
    static constexpr int kBoxZ = 20;
    static constexpr int kLevelUpZ = 4;
    static constexpr int kLevelUpPush = 10107;
    static constexpr float kSpeed = 200.0f;
    static constexpr float kSendDelay = 0.3f;
    // The tag of a piece whose recycling is already on its way.
    static constexpr int kRecyclingTag = 7113;

    QX_LayerRuningCool();
    ~QX_LayerRuningCool() override;
    // Loads the layout (false when it is missing), then starts the run.
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    bool touchBegan(kite::Touch* touch) override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    void onJumpCliked(kite::Object* sender);
    void onAotuFishingClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender);

    void onInitialized();
    // Empties and fills the four scenery layers.
    void fillLayers();
    // One frame of scrolling, then the auto mode's step.
    void onFrame(float dt);
    void updateTime(float dt);
    void onJump2Top();
    void showAddTimes();
    void recvexplor_one(QX_MsgBuffer* buffer);
    void onRoleLevelUp();

    bool isAuto() const { return auto_; }
    QX_NodeRolePKQ* getRole() const { return role_.get(); }
    kite::Node* getVegetationLayer() const { return m_pNodeVegetation; }
    kite::Node* getGrassLayer() const { return m_pNodeGrassLand; }
    kite::Node* getStepLayer() const { return m_pNodeLandStep; }
    kite::Node* getCloudLayer() const { return m_pNodeCloud; }
    kite::Node* getRunLayer() const { return m_pNodeRunLand; }
    kite::Node* getShowBuyNode() const { return m_pNodeShowBuy; }
    kite::MenuItem* getAutoItem() const { return m_pAutoFishingItem; }
    kite::MenuItem* getAutoImage() const { return m_pAutoFishingImage; }
    kite::TtfLabel* getRecoverLabel() const { return m_pTextRecover; }
    kite::TtfLabel* getTimesLabel() const { return m_pTextDiscoveryTimes; }
    kite::TtfLabel* getVipLabel() const { return m_pTextEnableVip; }
    // The pieces of the four layers together.
    size_t pieceCount() const;

private:
    enum class Kind { Vegetation, Grass, Step, Cloud };
    QX_AdventureEntry* entry() const;
    void setAuto(bool on);
    void scroll(kite::Node* layer, Kind kind, float dx);
    void recycle(kite::Node* layer, Kind kind, kite::Node* piece);
    void showBuyFlag();

    kite::Node* m_pNodeVegetation = nullptr;
    kite::Node* m_pNodeLand = nullptr;
    kite::Node* m_pNodeGrassLand = nullptr;
    kite::Node* m_pNodeRunLand = nullptr;
    kite::Node* m_pNodeLandStep = nullptr;
    kite::Node* m_pNodeCloud = nullptr;
    kite::Node* m_pNodeShowBuy = nullptr;
    kite::MenuItem* m_pAutoFishingItem = nullptr;
    kite::MenuItem* m_pAutoFishingImage = nullptr;
    kite::Menu* m_pAutoFishing = nullptr;
    kite::TtfLabel* m_pTextEnableVip = nullptr;
    kite::TtfLabel* m_pTextRecover = nullptr;
    kite::TtfLabel* m_pTextDiscoveryTimes = nullptr;
    kite::RefPtr<QX_NodeRolePKQ> role_;  // a child of m_pNodeRunLand
    kite::Size windowSize_;
    bool auto_ = false;
    QX_ReplyRegistration replies_{this, &QX_LayerRuningCool::onMsgRecv, {10502, 10107}};

    // The server time of the last jump of any runner window (0 at start).
    static unsigned int s_lastJumpTime;
};

// Folder player/windows: the role header, detail panel, level-up, VIP pages and settings rows.
//
// The role header bar at the top of the home scene: portrait, name, level,
// VIP level, energy, experience bar, gems, coins, berries and the formation's
// fight power, with buttons to buy energy, to recharge and to open the role
// detail panel. It redraws itself from the player record when the record's
// pushes arrive: the record registered for its ids before any header existed
// and replies reach their handlers in registration order, so the record has
// applied a message when the header reads it.
//
// The two class-wide switches that other windows use:
//  - setMenuEnable(enable, window name) records a window's switch in one
//    process-wide table (entries are never removed) and then enables the home
//    header's "headinfo" menu exactly when every recorded switch is on. Windows
//    opened over the home scene call it with false when built and true when
//    destroyed, passing their own class name.
//  - showRoleInfoHeader(show) sets the home header's visibility and returns the
//    previous one; outside the home scene it does nothing and returns false.
// The home header is the first header found (depth first, in child order) in
// the tree of the home layer, the running scene's child of tag 101.
//
// The experience bar: with P and N the experience of the previous and of the
// current level and E the experience, it shows (E - P) / (N - P), clamped to
// 0..100 %; at N - P <= 0 it shows 100 % (the marker at the end).
//
// tick is shared with the base window's tutorial check: the fight power is
// refreshed once 2 s have passed, the tutorial check runs on every tick of a
// window with tutorial members.
#pragma once

#include <string>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MsgBuffer;
class SocketResponse;
namespace kite {
class CharMapLabel;
class Menu;
class ProgressTimer;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerRoleInfoHeader : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerRoleInfoHeader> {
public:
    KITE_CREATE(QX_LayerRoleInfoHeader)
    QX_LayerRoleInfoHeader();
    ~QX_LayerRoleInfoHeader() override;
    bool init() override;

    static void setMenuEnable(bool enable, const char* windowName);
    static bool showRoleInfoHeader(bool show);

    // Binds "headinfo" (the header's buttons) and hands the rest to the base
    // and the declaration.
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;
    static const kite::LayoutDeclaration& declaration();

    void tick(float dt) override;
    void onMsgRecv(kite::Object* node, SocketResponse* response);
    void updataExp();
    void updataVip();
    void updateHead();
    void recvrole_update_energy(QX_MsgBuffer* buffer);

    void onCommitClicked(kite::Object* sender);
    void onBuyEnergeClick(kite::Object* sender);
    void onChargeClick(kite::Object* sender);

    // ---- Read-back
    kite::Menu* getHeadInfoMenu() const { return headInfo_.get(); }
    kite::TtfLabel* getNameLabel() const { return roleName; }
    kite::TtfLabel* getEnergyLabel() const { return roleEnergy; }
    kite::TtfLabel* getExpLabel() const { return roleExp; }
    kite::TtfLabel* getGemsLabel() const { return roletotalgold; }
    kite::TtfLabel* getCoinLabel() const { return rolecoin; }
    kite::TtfLabel* getBerryLabel() const { return rolereputation; }
    kite::TtfLabel* getFightPowerLabel() const { return m_pFightPowerLabel; }
    kite::TtfLabel* getVipLabel() const { return vipLabel_.get(); }
    kite::CharMapLabel* getLevelLabel() const { return levelLabel_.get(); }
    kite::ProgressTimer* getExpBar() const { return expBar_.get(); }
    kite::Sprite* getExpMarker() const { return m_pSpriteH; }
    kite::Sprite* getFace() const { return m_pRoleFace; }
    float getExpBarWidth() const { return expWidth_; }

    static constexpr const char* kLayout = "res/role_layer_headnotice.ccbi";
    static constexpr int kDetailTag = 789;
    static constexpr int kDetailZ = 3;
    static constexpr float kTickSeconds = 2.0f;

    // The role name as the bar shows it: at most 39 bytes, cut at a UTF-8
    // character boundary.
    static std::string shownName(const char* name);

private:
    static QX_LayerRoleInfoHeader* homeHeader();
    // True when every recorded switch is on (also with none recorded).
    static bool isMenuEnabledByAll();
    void drawEnergy();
    void drawCoins();
    void drawGems();
    void drawFightPower();

    kite::WeakRef<kite::Menu> headInfo_;  // a node of the header's own layout; a bound header starts by the table
    kite::RefPtr<kite::CharMapLabel> levelLabel_;
    kite::RefPtr<kite::TtfLabel> vipLabel_;
    kite::RefPtr<kite::ProgressTimer> expBar_;
    float expWidth_ = 0.0f;
    float elapsed_ = 0.0f;

    // Layout members (nodes of the header's own layout, alive while it is).
    kite::Menu* headinfoDeclared_ = nullptr;  // bound through onAssignMember
    kite::TtfLabel* roleName = nullptr;
    kite::TtfLabel* roleEnergy = nullptr;
    kite::TtfLabel* roleExp = nullptr;
    kite::Node* roleVip = nullptr;
    kite::Sprite* m_pSpriteExp = nullptr;
    kite::Sprite* m_pSpriteH = nullptr;
    kite::Sprite* spriteEnergy = nullptr;
    kite::Sprite* m_pRoleFace = nullptr;
    kite::TtfLabel* roletotalgold = nullptr;
    kite::TtfLabel* rolecoin = nullptr;
    kite::TtfLabel* rolereputation = nullptr;
    kite::Node* m_pFightPowerNode = nullptr;
    kite::Node* m_pLvNode = nullptr;
    kite::TtfLabel* m_pFightPowerLabel = nullptr;

    // The record's and the formation's pushes the bar shows, and the new head.
    QX_ReplyRegistration replies_{this, &QX_LayerRoleInfoHeader::onMsgRecv,
                                  {10106, 10107, 10108, 10109, 10110, 10111, 10112, 10113, 10114, 10142, 10158,
                                   10186, 10440}};
};

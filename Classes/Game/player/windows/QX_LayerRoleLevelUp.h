// The level-up popup: level, energy and adventure tries before and now, the
// open formation slots when they changed, the arena-title requirement and the
// adventure-try lines once the adventure runner is open. The values "now" come
// from the player record.
//
// While it exists the role header's buttons are off under
// "QX_LayerRoleLevelUp"; the tutorial counts it as an open modal dialog while it
// is on screen. The first confirm pops it back to the window that opened it and,
// inside the home scene, hands the level to the feature registry; a later
// confirm only removes it.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ControlButton;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerRoleLevelUp : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerRoleLevelUp> {
public:
    static QX_LayerRoleLevelUp* create(int previousLevel, int previousTries, int previousEnergy) {
        return kite::createAutoreleased<QX_LayerRoleLevelUp>(previousLevel, previousTries, previousEnergy);
    }
    QX_LayerRoleLevelUp();
    ~QX_LayerRoleLevelUp() override;
    using QX_ResWindow::init;
    virtual bool init(int previousLevel, int previousTries, int previousEnergy);
    static const kite::LayoutDeclaration& declaration();
    void onEnter() override;
    void onExit() override;
    void onResetWnd() override {}

    void onConfirmClicked(kite::Object* sender, unsigned int events);
    void onShareClick(kite::Object* sender, unsigned int events);
    void goClose(kite::Object* sender);
    void goCheck();
    void goReguest(kite::Object* sender);
    void goCancel(kite::Object* sender);

    // ---- Read-back
    bool isClosing() const { return closing_; }
    kite::Node* getLimitNode() const { return m_pNodeLimit; }
    kite::Sprite* getTeamEffect() const { return m_pSpriteTeamEff; }
    kite::Node* getTitleNode() const { return m_pNodeTitle; }
    kite::Node* getTriesNode() const { return NodeDisTime; }
    kite::Sprite* getFishEffect() const { return m_pSpriteFishEff; }
    kite::TtfLabel* label(const char* member) const;

    static constexpr const char* kLayout = "res/gui_result_rolelvup.ccbi";
    static constexpr const char* kName = "QX_LayerRoleLevelUp";
    static constexpr unsigned short kAdventureType = 304;

private:
    bool closing_ = false;

    kite::TtfLabel* m_pPreLevel = nullptr;  // nodes of the popup's own layout
    kite::TtfLabel* m_pNowLevel = nullptr;
    kite::TtfLabel* m_pPreEngery = nullptr;
    kite::TtfLabel* m_pNextEngery = nullptr;
    kite::TtfLabel* m_pPreDistime = nullptr;
    kite::TtfLabel* m_pNowDistime = nullptr;
    kite::TtfLabel* m_pPreLimitPet = nullptr;
    kite::TtfLabel* m_pLimitPet = nullptr;
    kite::TtfLabel* m_pTitleDetail = nullptr;
    kite::TtfLabel* m_pTitleNeed = nullptr;
    kite::Node* m_pNodeLimit = nullptr;
    kite::Node* m_pNodeTitle = nullptr;
    kite::ControlButton* m_onOk = nullptr;
    kite::ControlButton* m_pGoShare = nullptr;
    kite::Node* NodeDisTime = nullptr;
    kite::Sprite* m_pSpriteTeamEff = nullptr;
    kite::Sprite* m_pSpriteFishEff = nullptr;
};

// The result window of a boss fight (types 4, 5 and 14): the two amounts and
// the damage dealt (all 64 bits of it). When its layout's timeline ends after
// a lost fight it may leave by itself: type 4 at once with "autohulao" set,
// type 5 after 2.0 s with "autoworldboss" set. No touch blocker.
#pragma once

#include "QX_LayerResultBase.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

namespace kite {
class TtfLabel;
}

class QX_LayerResultBoss : public QX_LayerResultBase, public kite::DeclaredLayout<QX_LayerResultBoss> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kWinLayout = "res/pve_layer_bosswin.ccbi";
    static constexpr const char* kLoseLayout = "res/pve_layer_bossfail.ccbi";
    static constexpr const char* kAutoHulao = "autohulao";
    static constexpr const char* kAutoWorldBoss = "autoworldboss";
    static constexpr float kAutoLeaveSeconds = 2.0f;

    static QX_LayerResultBoss* create(int first, int second, char result, unsigned long long damage, int fightType) {
        return kite::createAutoreleased<QX_LayerResultBoss>(first, second, result, damage, fightType);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(int first, int second, char result, unsigned long long damage, int fightType);
    int getResultType() const { return fightType_; }

    kite::TtfLabel* label(const char* member) const;
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

private:
    void onTimelineEnd();
    void autoLeave(float dt);

    int fightType_ = 0;
    bool won_ = false;
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::TtfLabel* m_pCoinLabel = nullptr;
    kite::TtfLabel* m_pExpLabel = nullptr;
    kite::TtfLabel* m_pAttack = nullptr;
};

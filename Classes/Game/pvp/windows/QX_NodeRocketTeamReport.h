// The current damage ranking of the running world-boss raid, pushed over the
// hall behind a full-screen touch blocker ("res/station_layer_rocketdamage.ccbi").
// Ten rows of the ranking in list order: the name, "总伤害:…" with the damage
// and its share of the boss's maximum hit points (0 % while the maximum is 0),
// the row's sprite green on the player's own name; rows past the list show " ".
// The window retains the raid record it draws, so the manager may go first.
// "onCloseClick" pops it back to the hall.
#pragma once

#include <string>

#include "QX_EventData.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class NineSliceSprite;
class TtfLabel;
}  // namespace kite

class QX_NodeRocketTeamReport : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeRocketTeamReport> {
public:
    static constexpr const char* kLayoutFile = "res/station_layer_rocketdamage.ccbi";
    static constexpr int kRows = 10;

    static QX_NodeRocketTeamReport* create(int index) { return kite::createAutoreleased<QX_NodeRocketTeamReport>(index); }
    static const kite::LayoutDeclaration& declaration();
    using QX_ResWindow::init;
    bool init(int index);
    void onResetWnd() override;
    void onCloseClick(kite::Object* sender);

    // "总伤害:%llu (%.2lf%%)": the damage and its share of the maximum (0.00 % at a maximum of 0).
    static std::string damageText(unsigned long long harm, unsigned long long maxHp);

    kite::TtfLabel* attackLabel(int row) const;
    kite::TtfLabel* nameLabel(int row) const;
    kite::NineSliceSprite* rowSprite(int row) const;

protected:
    QX_NodeRocketTeamReport() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    int index_ = 0;
    kite::RefPtr<QX_EventData> record_;
    static kite::LayoutDeclaration declare();
    // The layout's numbered rows (m_pAttack0, m_pUserName0, m_pSprite0 to 9).
#define QX_ROCKET_REPORT_ROW(i)                  \
    kite::TtfLabel* m_pAttack##i = nullptr;      \
    kite::TtfLabel* m_pUserName##i = nullptr;    \
    kite::NineSliceSprite* m_pSprite##i = nullptr;
    QX_ROCKET_REPORT_ROW(0)
    QX_ROCKET_REPORT_ROW(1)
    QX_ROCKET_REPORT_ROW(2)
    QX_ROCKET_REPORT_ROW(3)
    QX_ROCKET_REPORT_ROW(4)
    QX_ROCKET_REPORT_ROW(5)
    QX_ROCKET_REPORT_ROW(6)
    QX_ROCKET_REPORT_ROW(7)
    QX_ROCKET_REPORT_ROW(8)
    QX_ROCKET_REPORT_ROW(9)
#undef QX_ROCKET_REPORT_ROW
};

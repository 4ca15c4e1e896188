// The compose hub (function type 201): a pet tab (first) and an equipment tab,
// each of which replaces the compose page in "m_pNodeContainer" with a new one
// (the other tab's slots are dropped), the lucky compose banner with its
// countdown, and the rules.
//
// Layout "res/compose_layer_item.ccbi". The banner shows while the server time
// is below the interface's lucky end time (it is hidden from the start when
// the end time is 0 or already reached, and hides itself at the first tick past
// the end). A page that cannot be built leaves the shown one in place.
//
// The tabs are menu items ("onMonsterComposeClicked", "onCardComposeClicked");
// a layout may give them as control buttons of the same names, which do the same.
//
// The formula list is built at the first redraw (null while the player holds
// no formula item) and kept, not shown; "没有找到可用配方" is added once when a
// refreshed list holds no formula.
#pragma once

#include <string>

#include "QX_FunctionMainWnd.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_ComposeInterface;
class QX_LayerFormulaList;
class QX_NodeFormulaUnit;
namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerComposeMain : public QX_FunctionMainWnd, public kite::DeclaredLayout<QX_LayerComposeMain> {
public:
    static constexpr const char* kLayoutFile = "res/compose_layer_item.ccbi";
    static constexpr const char* kNoFormulaText = "没有找到可用配方";
    static constexpr unsigned int kForever = 315360000;

    QX_LayerComposeMain();
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    void onResetWnd() override;

    void goComposePlatform(unsigned short composeId, int type);
    void onTickUpdate(float dt);
    // The countdown's text of a remaining time in seconds.
    static std::string leftTimeText(unsigned int remaining);
    void onFormulaClicked(QX_NodeFormulaUnit* cell);

    void onCloseClick(kite::Object* sender);
    void onCardComposeClicked(kite::Object* sender);
    void onMonsterComposeClicked(kite::Object* sender);
    void onCardComposeClicked(kite::Object* sender, unsigned int events);
    void onMonsterComposeClicked(kite::Object* sender, unsigned int events);
    void onSaleClicked(kite::Object*, unsigned int) {}
    void onRuleClicked(kite::Object* sender, unsigned int events);

    QX_ComposeInterface* getComposeInterface() const;
    kite::Node* getContainer() const { return m_pNodeContainer; }
    kite::Node* getBanner() const { return node_active; }
    kite::TtfLabel* getLeftTime() const { return m_pLeftTime; }
    kite::TtfLabel* getDescription() const { return m_pActiveDesc; }
    kite::MenuItem* getPetTab() const { return cardComposeBtn; }
    kite::MenuItem* getEquipTab() const { return ItemComposeBtn; }
    QX_LayerFormulaList* getFormulaList() const { return formulas_.get(); }
    bool isTicking() const { return ticking_; }

private:
    kite::RefPtr<QX_LayerFormulaList> formulas_;
    bool noFormulaShown_ = false;
    bool ticking_ = false;
    kite::Node* node_display = nullptr;
    kite::Node* m_pNodeContainer = nullptr;
    kite::TtfLabel* m_pActiveDesc = nullptr;
    kite::TtfLabel* m_pLeftTime = nullptr;
    kite::MenuItem* ItemComposeBtn = nullptr;
    kite::MenuItem* cardComposeBtn = nullptr;
    kite::Node* node_active = nullptr;
};

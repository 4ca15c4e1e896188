#include "QX_LayerResultCommonFight.h"

#include "QX_Message.h"
#include "QX_ResultSupport.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

using namespace QX_ResultSupport;

const kite::LayoutDeclaration& QX_LayerResultCommonFight::declaration() {
    typedef QX_LayerResultCommonFight L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pLabel0", &L::m_pLabel0)
                                                 .member("m_pLabel1", &L::m_pLabel1)
                                                 .member("m_pLabel2", &L::m_pLabel2)
                                                 .controlHandler("onFightClicked", &L::onFightClicked)
                                                 .controlHandler("onCompareClicked", &L::onCompareClicked)
                                                 .controlHandler("onBackClicked", &L::onBackClicked)
                                                 .controlHandler("onToyShopClicked", &L::onToyShopClicked)
                                                 .controlHandler("onPowerUpClicked", &L::onPowerUpClicked)
                                                 .build();
    return d;
}

QX_LayerResultCommonFight* QX_LayerResultCommonFight::create(SResultData* result) {
    auto* w = new QX_LayerResultCommonFight();
    if (!w->init(result)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool QX_LayerResultCommonFight::init(SResultData* result) {
    if (!QX_ResWindow::init() || result == nullptr) return false;
    result_ = result;
    const bool won = result->win != 0;
    const char* layout = result->type == 13 ? (won ? kMeleeWin : kMeleeLose) : (won ? kRuleWin : kRuleLose);
    if (!addBlockedLayout(this, layout)) return false;
    onResetWnd();
    return true;
}

void QX_LayerResultCommonFight::onResetWnd() {
    const SResultData* r = result_.get();
    if (kite::ObjectArray* rewards = r->rewards.get())
        for (kite::Object* o : rewards->items())
            if (auto* v = dynamic_cast<RewardTempleteValue*>(o))
                if (v->getValueID() == kCoins) setNumber(m_pLabel0, "+%lld", v->getNumber());
    setNumber(m_pLabel1, "%lld", r->secondNumber);
    if (r->type == 11) {
        if (r->win) setNumber(m_pLabel2, "%lld", static_cast<long long>(r->firstNumber) - r->secondNumber);
        else if (m_pLabel1) m_pLabel1->setString("0");
    }
}

void QX_LayerResultCommonFight::onCompareClicked(kite::Object*, unsigned int) {
    const unsigned int id = result_->opponentRoleId;
    if (id == static_cast<unsigned int>(QX_RoleData::getInstance()->getUID())) return;
    QX_Message::sharedQX_Message()->showMessage("", kCompareWait);
    QX_TeamData::sendpet_view_other(id, 0);
}

void QX_LayerResultCommonFight::onFightClicked(kite::Object*, unsigned int) { leave(0); }
void QX_LayerResultCommonFight::onBackClicked(kite::Object*, unsigned int) { leave(0); }
void QX_LayerResultCommonFight::onToyShopClicked(kite::Object*, unsigned int) { leave(kToyShopLayer); }
void QX_LayerResultCommonFight::onPowerUpClicked(kite::Object*, unsigned int) { leave(kFormationLayer); }

#include "QX_LayerResultPVPRanking.h"

#include "QX_DataPVPMgr.h"
#include "QX_ResultSupport.h"
#include "QX_TeamData.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

using namespace QX_ResultSupport;

const kite::LayoutDeclaration& QX_LayerResultPVPRanking::declaration() {
    typedef QX_LayerResultPVPRanking L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pTTFyl", &L::m_pTTFyl)
                                                 .member("m_pTTFRank", &L::m_pTTFRank)
                                                 .member("m_pTTFRankUp", &L::m_pTTFRankUp)
                                                 .controlHandler("onFightClicked", &L::onFightClicked)
                                                 .controlHandler("onCompareClicked", &L::onCompareClicked)
                                                 .controlHandler("onBackClicked", &L::onBackClicked)
                                                 .controlHandler("onToyShopClicked", &L::onToyShopClicked)
                                                 .controlHandler("onPowerUpClicked", &L::onPowerUpClicked)
                                                 .build();
    return d;
}

QX_LayerResultPVPRanking* QX_LayerResultPVPRanking::create(p_result_ranking* result) {
    auto* w = new QX_LayerResultPVPRanking();
    if (!w->init(result)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool QX_LayerResultPVPRanking::init(p_result_ranking* result) {
    if (!QX_ResWindow::init() || result == nullptr) return false;
    result_ = result;
    if (!addBlockedLayout(this, result->win ? kWinLayout : kLoseLayout)) return false;
    onResetWnd();
    return true;
}

void QX_LayerResultPVPRanking::onResetWnd() {
    const p_result_ranking* r = result_.get();
    setNumber(m_pTTFyl, "+%lld", r->gain);
    setNumber(m_pTTFRank, "%lld", r->win ? r->newRank : r->oldRank);
    if (r->win) setNumber(m_pTTFRankUp, "%lld", static_cast<long long>(r->oldRank) - r->newRank);
}

void QX_LayerResultPVPRanking::onFightClicked(kite::Object*, unsigned int) {
    if (left_) return;
    QX_DataPVPMgr* arena = QX_DataPVPMgr::getInstance();
    arena->setIsGoFight(true);
    const QX_DataPVPRank* target = result_->target.get();
    arena->setGoFightTarget(target ? target->getRoleID() : 0, target ? target->getRank() : 0);
    leave(0);
}

void QX_LayerResultPVPRanking::onCompareClicked(kite::Object*, unsigned int) {
    if (const QX_DataPVPRank* target = result_->target.get()) QX_TeamData::sendpet_view_other(target->getRoleID(), 0);
}

void QX_LayerResultPVPRanking::onBackClicked(kite::Object*, unsigned int) { leave(0); }
void QX_LayerResultPVPRanking::onToyShopClicked(kite::Object*, unsigned int) { leave(kToyShopLayer); }
void QX_LayerResultPVPRanking::onPowerUpClicked(kite::Object*, unsigned int) { leave(kFormationLayer); }

/*
 * Shows a chapter fight's outcome in one pass: init stores the record and block, picks the layout
 * by result, then calls the virtual fill. Derived windows swap layoutFor and fill but keep this
 * order. The record must exist; the block may be null, which leaves labels and stars as the layout
 * has them and still runs the drop step.
 */
#include "QX_LayerResultPve.h"

#include "NSGameHelperNodes.h"
#include "QX_DEHelpers.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_ResultSupport.h"
#include "QX_RoleData.h"
#include "QX_TutorialMgr.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_LayerResultPve::declaration() {
    typedef QX_LayerResultPve L;
    // The builder is a temporary passed along by reference, so build() has to stay in this same
    // expression.
    static const kite::LayoutDeclaration d = chapterButtons(kite::LayoutDeclaration::Builder<L>()
                                                                .member("m_pExpLabel", &L::m_pExpLabel)
                                                                .member("m_pCoinLabel", &L::m_pCoinLabel)
                                                                .member("m_pStar1", &L::m_pStar1)
                                                                .member("m_pStar2", &L::m_pStar2)
                                                                .member("m_pStar3", &L::m_pStar3)
                                                                .member("m_pNodeReward", &L::m_pNodeReward))
                                                 .build();
    return d;
}

bool QX_LayerResultPve::init(recvfight* record, p_reward* block) {
    if (record == nullptr) return false;
    record_ = record;
    block_ = block;
    if (!initLayout(layoutFor(record->result == 1), true)) return false;
    fill();
    return true;
}

kite::Node* QX_LayerResultPve::star(int i) const {
    return i == 1 ? m_pStar1 : i == 2 ? m_pStar2 : i == 3 ? m_pStar3 : nullptr;
}

void QX_LayerResultPve::fill() {
    const p_reward* b = block_.get();
    if (record_->result == 1 && b) {
        QX_RoleData* role = QX_RoleData::getInstance();
        // A previousLevel of 9 against a current level of 10 opens the popup, 10 against 10 does
        // not. A previousExperience of -1 suppresses it whatever the levels.
        if (b->previousLevel < role->getLevel() && b->previousExperience != -1) {
            kite::Director* d = kite::Director::existing();
            kite::Scene* s = d ? d->runningScene() : nullptr;
            // The popup becomes a child of the running scene, not of this window, so removing the
            // window does not remove it.
            if (s)
                if (QX_LayerRoleLevelUp* up = QX_LayerRoleLevelUp::create(b->previousLevel, b->previousDiscoveryTimes,
                                                                          b->previousEnergy))
                    s->addChild(up, kLevelUpZ);
        }
        // With stars at 2 the first two show and the third hides; 0 leaves all three as the layout
        // has them.
        if (b->stars > 0)
            for (int i = 1; i <= 3; ++i) NSGameHelper::setShown(star(i), i <= b->stars);
    }
    if (b) {
        NSGameHelper::setFormattedText(m_pExpLabel, "+%lld", static_cast<long long>(b->experience));
        NSGameHelper::setFormattedText(m_pCoinLabel, "+%lld", static_cast<long long>(b->coins));
    }
    showDrops(QX_ResultSupport::dropsOf(b), true);
}

void QX_LayerResultPve::showDrops(kite::ObjectArray* rewards, bool report) {
    hasDrops_ = QX_ResultSupport::showDrops(m_pNodeReward, rewards);
    if (hasDrops_ && report) vqGetItem(rewards, kDropReason);
}

void QX_LayerResultPve::onBackClick(kite::Object*) {
    // leave is tested first, so only the press that really leaves can choose the home page.
    if (leave(0) && QX_TutorialMgr::getInstance()->getCompletePveGoHome()) QX_ResultSupport::setHomeLayer(kHomeLayer);
}

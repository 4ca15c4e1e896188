/*
 * Reads the win or lose layout itself instead of through initLayout, because it needs the reader's
 * timeline manager. init keeps that manager and hooks onTimelineEnd to it, which decides whether a
 * lost fight closes unattended. Automatic and pressed exits both go through leave, so whichever
 * comes first is the one that counts.
 */
#include "QX_LayerResultBoss.h"

#include <cstring>

#include "NSGameHelperNodes.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_LayerResultBoss::declaration() {
    typedef QX_LayerResultBoss L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pCoinLabel", &L::m_pCoinLabel)
                                                 .member("m_pExpLabel", &L::m_pExpLabel)
                                                 .member("m_pAttack", &L::m_pAttack)
                                                 .menuHandler("onBackClick", &L::onBackClick)
                                                 .timeline("Default Timeline", 1.0f, "", true)
                                                 .build();
    return d;
}

bool QX_LayerResultBoss::init(int first, int second, char result, unsigned long long damage, int fightType) {
    if (!QX_ResWindow::init()) return false;
    fightType_ = fightType;
    // Only a result of exactly 1 counts as won; other values, 0 or 2 say, get the lose layout.
    won_ = result == 1;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(won_ ? kWinLayout : kLoseLayout, this) : nullptr;
    if (root == nullptr) return false;
    addChild(root);
    // The manager is retained here because the timeline has to outlive the reader, a local
    // released when init returns.
    timelines_ = reader->timelineManager();
    if (timelines_) {
        timelines_->setRootNode(root);
        timelines_->setCompletionCallback(this, KITE_CALL(QX_LayerResultBoss::onTimelineEnd));
    }
    NSGameHelper::setFormattedText(m_pCoinLabel, "+%lld", static_cast<long long>(first));
    NSGameHelper::setNumber(m_pExpLabel, second);
    // Turned into text while still unsigned, since a damage above 9223372036854775807 would come
    // out negative as a signed 64-bit number.
    NSGameHelper::setText(m_pAttack, std::to_string(damage));
    return true;
}

kite::TtfLabel* QX_LayerResultBoss::label(const char* member) const {
    if (member == nullptr) return nullptr;
    if (std::strcmp(member, "m_pCoinLabel") == 0) return m_pCoinLabel;
    if (std::strcmp(member, "m_pExpLabel") == 0) return m_pExpLabel;
    if (std::strcmp(member, "m_pAttack") == 0) return m_pAttack;
    return nullptr;
}

void QX_LayerResultBoss::onTimelineEnd() {
    if (won_ || left_) return;
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    // Type 14 matches neither branch and waits for the back button.
    if (fightType_ == 4 && store->boolForKey(kAutoHulao)) leave(0);
    else if (fightType_ == 5 && store->boolForKey(kAutoWorldBoss))
        scheduleOnce(KITE_TICK(QX_LayerResultBoss::autoLeave), kAutoLeaveSeconds);
}

// If back was pressed during the wait, leave finds the window already left and does nothing more.
void QX_LayerResultBoss::autoLeave(float) { leave(0); }

/*
 * Shows the achievement count reported by the task interface as this entry's badge.
 */
#include "QX_AchievementEntry.h"

#include "NSGameHelperNodes.h"
#include "QX_TaskSystemInterface.h"

void QX_AchievementEntry::onResetWnd() {
    QX_NodeHoverEntry::onResetWnd();
    QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current();
    // Without a task interface the count is 0, which hides both flag nodes.
    const unsigned int count = tasks ? tasks->getAchievementCompleteCount() : 0u;
    if (count != 0) {
        showBadge(static_cast<int>(count));
    } else {
        NSGameHelper::setShown(m_pNodeFlag1.get(), false);
        NSGameHelper::setShown(m_pNodeFlag2.get(), false);
    }
    // The event nodes are hidden whatever the count is.
    NSGameHelper::setShown(m_pNodeEvent.get(), false);
    NSGameHelper::setShown(m_pNodeEvent2.get(), false);
}

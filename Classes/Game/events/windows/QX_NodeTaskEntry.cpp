/*
 * Draws the count of completed tasks over the plain hover icon and marks itself for redraw when a
 * task reply arrives.
 */
#include "QX_NodeTaskEntry.h"

#include "NSGameHelperNodes.h"
#include "QX_TaskSystemInterface.h"

QX_NodeTaskEntry::QX_NodeTaskEntry() { replies_.start(); }

void QX_NodeTaskEntry::onResetWnd() {
    // Runs first, since the lines below override the marks it sets.
    QX_NodeHoverEntry::onResetWnd();
    auto* tasks = dynamic_cast<QX_TaskSystemInterface*>(getDataSource());
    const unsigned int count = tasks ? tasks->getComplateTaskCount() : 0u;
    if (count != 0) {
        NSGameHelper::setShown(m_pNodeEvent.get(), false);
        NSGameHelper::setShown(m_pNodeEvent2.get(), false);
        NSGameHelper::setShown(m_pNodeFlag1.get(), false);
        showBadge(static_cast<int>(count));
    } else {
        // The event marks are not touched here and stay as the base redraw left them.
        NSGameHelper::setShown(m_pNodeFlag1.get(), false);
        NSGameHelper::setShown(m_pNodeFlag2.get(), false);
    }
}

void QX_NodeTaskEntry::onMsgDeliver(int, QX_MsgBuffer*) { dirty(); }

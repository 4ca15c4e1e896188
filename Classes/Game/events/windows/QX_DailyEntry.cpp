/*
 * Draws the sign-in icon from the item manager's daily list. A reply only marks the icon dirty;
 * the redraw then reads the list afresh, so nothing from the message is kept here.
 */
#include "QX_DailyEntry.h"

#include "DailyRewardValue.h"
#include "NSGameHelperNodes.h"
#include "QX_DailyInterface.h"
#include "QX_ItemMgr.h"

QX_DailyEntry::QX_DailyEntry() {
    QX_ItemMgr::getInstance();  // the item manager reads the reply first
    replies_.start();
}

QX_DailyEntry::~QX_DailyEntry() = default;

bool QX_DailyEntry::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    // Another kind of data source is refused before the base class sees it, so a refusal leaves
    // the present binding untouched.
    if (dynamic_cast<QX_DailyInterface*>(dataSource) == nullptr) return false;
    return QX_NodeHoverEntry::setDataSource(dataSource);
}

void QX_DailyEntry::onMsgDeliver(int, QX_MsgBuffer*) { dirty(); }

void QX_DailyEntry::onResetWnd() {
    // The base redraw comes first because the flags set below override what it shows.
    QX_NodeHoverEntry::onResetWnd();
    kite::ObjectArray* daily = QX_ItemMgr::getInstance()->getDailyRewardArray();
    if (daily == nullptr || daily->count() == 0) {
        NSGameHelper::setShown(m_pNodeEvent.get(), false);
        return;
    }
    for (unsigned int i = 0; i < daily->count(); ++i) {
        auto* entry = dynamic_cast<DailyRewardValue*>(daily->objectAtIndex(i));
        // Entries of other types or classes are passed over; the first match ends the loop.
        if (entry == nullptr || entry->getType() != 2) continue;
        if (entry->getIsGet()) {
            NSGameHelper::setShown(m_pNodeFlag1.get(), false);
            NSGameHelper::setShown(m_pNodeFlag2.get(), false);
        } else {
            NSGameHelper::setShown(m_pNodeEvent.get(), false);
            NSGameHelper::setShown(m_pNodeEvent2.get(), false);
            NSGameHelper::setShown(m_pNodeFlag2.get(), false);
            NSGameHelper::setShown(m_pNodeFlag1.get(), true);
            if (m_pTxtFlag2) m_pTxtFlag2->setString("1");
        }
        return;
    }
}

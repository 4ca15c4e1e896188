/*
 * Ties the icon's attention mark to the raid's open state, which each redraw reads afresh from the
 * data source; the notification itself only asks for that redraw.
 */
#include "QX_NodeKingEntry.h"

#include "kite/services/NotificationCenter.h"

QX_NodeKingEntry::QX_NodeKingEntry() {
    kite::NotificationCenter::getInstance()->addObserver(this, KITE_OBJECT_CALL(QX_NodeKingEntry::onStatusChanged),
                                                         kNotification);
}

// Without this the notification centre would go on calling a destroyed icon.
QX_NodeKingEntry::~QX_NodeKingEntry() { kite::NotificationCenter::getInstance()->removeAllObservers(this); }

void QX_NodeKingEntry::onResetWnd() {
    QX_NodeHoverEntry::onResetWnd();
    QX_FunctionKingInterface* king = dynamic_cast<QX_FunctionKingInterface*>(getDataSource());
    setAttention(king != nullptr && king->getIsOpen());
}

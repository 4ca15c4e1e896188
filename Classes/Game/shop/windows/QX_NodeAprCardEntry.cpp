/*
 * Keeps the month-card icon's attention mark in step with the card data: a status notification
 * marks the node dirty, and the reset works the mark out again.
 */
#include "QX_NodeAprCardEntry.h"

#include "QX_AprCardData.h"
#include "kite/services/NotificationCenter.h"

QX_NodeAprCardEntry::QX_NodeAprCardEntry() {
    kite::NotificationCenter::getInstance()->addObserver(this, KITE_OBJECT_CALL(QX_NodeAprCardEntry::onStatusChanged),
                                                         kNotification);
}

QX_NodeAprCardEntry::~QX_NodeAprCardEntry() { kite::NotificationCenter::getInstance()->removeAllObservers(this); }

void QX_NodeAprCardEntry::onResetWnd() {
    QX_NodeHoverEntry::onResetWnd();
    QX_FunctionAprCardInterface* card = dynamic_cast<QX_FunctionAprCardInterface*>(getDataSource());
    QX_AprCardData* data = card ? card->getAprCardData() : nullptr;
    // Without card data, with zero days left or once today's draw is taken, the mark is cleared.
    setAttention(data != nullptr && data->getLeftDay() != 0 && !data->getIsDraw());
}

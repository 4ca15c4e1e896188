#include "QX_DailyRewrdInfo.h"

#include "QX_DailyRewrd.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"

QX_DailyRewrdInfo::QX_DailyRewrdInfo(int enableCount) : info_(kite::ObjectArray::create()), extraCount_(enableCount) {}

bool QX_DailyRewrdInfo::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return false;
    if (!buffer->readU8(&type_) || !buffer->readU32(&nowValue_)) return false;
    unsigned short k = 0;
    if (!buffer->readU16(&k)) return false;
    for (unsigned int i = 0; i < k; ++i) {
        kite::RefPtr<QX_DailyRewrd> gift(QX_DailyRewrd::create());
        if (!gift->read(buffer)) {
            QX_LOG("QX_DailyRewrdInfo: the gifts of kind %d end after %u of %u", static_cast<int>(type_), i,
                   static_cast<unsigned int>(k));
            return false;
        }
        gift->setType(type_);
        gift->setNowValue(nowValue_);
        info_->addObject(gift.get());
    }
    return true;
}

void QX_DailyRewrdInfo::setInfo(kite::ObjectArray* list) {
    if (list != nullptr) info_ = list;
}

QX_DailyRewrd* QX_DailyRewrdInfo::getRewardByNeedValue(int v) const {
    for (unsigned int i = 0; i < info_->count(); ++i) {
        QX_DailyRewrd* gift = static_cast<QX_DailyRewrd*>(info_->objectAtIndex(i));
        if (gift->getNeedValue() == static_cast<unsigned int>(v)) return gift;
    }
    return nullptr;
}

int QX_DailyRewrdInfo::getUnGetCount() const {
    int n = 0;
    for (unsigned int i = 0; i < info_->count(); ++i)
        if (!static_cast<QX_DailyRewrd*>(info_->objectAtIndex(i))->getIsGet()) ++n;
    return n;
}

int QX_DailyRewrdInfo::getEnableCount() const {
    int n = extraCount_;
    for (unsigned int i = 0; i < info_->count(); ++i)
        if (static_cast<QX_DailyRewrd*>(info_->objectAtIndex(i))->getEnable()) ++n;
    return n;
}

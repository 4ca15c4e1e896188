/*
 * Reads one kind of daily gift into a list and answers lookups and counts over it. The kind's type
 * and value come first on the wire and are copied into each gift, because the gift's own
 * getEnable() depends on them. The counts are worked out on each call, so they follow gifts being
 * taken and the clock moving on.
 */
#include "QX_DailyRewrdInfo.h"

#include <algorithm>

#include "QX_DailyRewrd.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"

QX_DailyRewrdInfo::QX_DailyRewrdInfo(int enableCount)
    : info_(kite::RefPtr<kite::ObjectArray>::adopt(new kite::ObjectArray())), extraCount_(enableCount) {}

namespace {
constexpr unsigned int kGiftLeast = 9;  // u32 need, u8 taken, two empty counts
}

bool QX_DailyRewrdInfo::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return false;
    if (!buffer->readU8(&type_) || !buffer->readU32(&nowValue_)) return false;
    unsigned short k = 0;
    if (!buffer->readU16(&k)) return false;
    // The count from the wire is capped by what the remaining bytes could hold: a k of 1000 with
    // 45 bytes left reserves room for 5 gifts, not 1000.
    info_->reserve(info_->count() + std::min<unsigned int>(k, buffer->remaining() / kGiftLeast));
    for (unsigned int i = 0; i < k; ++i) {
        // The RefPtr adopts the new gift's first reference, so a gift that fails to read is freed
        // when the loop is left.
        kite::RefPtr<QX_DailyRewrd> gift = kite::RefPtr<QX_DailyRewrd>::adopt(new QX_DailyRewrd());
        if (!gift->read(buffer)) {
            QX_LOG("QX_DailyRewrdInfo: the gifts of kind %d end after %u of %u", static_cast<int>(type_), i,
                   static_cast<unsigned int>(k));
            return false;
        }
        gift->setType(type_);
        gift->setNowValue(nowValue_);
        // Appended only after a whole read, so the list never gains a half-read gift from here.
        info_->addObject(gift.get());
    }
    return true;
}

void QX_DailyRewrdInfo::setInfo(kite::ObjectArray* list) {
    // The methods below cast each element to QX_DailyRewrd unchecked, so the list given must hold
    // nothing else.
    if (list != nullptr) info_ = list;
}

QX_DailyRewrd* QX_DailyRewrdInfo::getRewardByNeedValue(int v) const {
    for (unsigned int i = 0; i < info_->count(); ++i) {
        QX_DailyRewrd* gift = static_cast<QX_DailyRewrd*>(info_->objectAtIndex(i));
        // The cast makes a negative v a large unsigned need: -1 looks for 4294967295.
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
    // Starts from the extra count, so the result can be above zero with an empty list.
    int n = extraCount_;
    for (unsigned int i = 0; i < info_->count(); ++i)
        if (static_cast<QX_DailyRewrd*>(info_->objectAtIndex(i))->getEnable()) ++n;
    return n;
}

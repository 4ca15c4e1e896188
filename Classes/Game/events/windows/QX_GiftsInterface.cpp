/*
 * Holds the gift kinds that the server sends and the table sources that show them. Loading sends
 * the list request, whose reply is merged into the kept kinds; the first reply also creates the
 * sources. A level push then updates the level gifts in place, so the sources and the lists they
 * hold stay the same objects throughout.
 */
#include "QX_GiftsInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_DailyRewrd.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_GiftLevelDataSource.h"
#include "QX_GiftMLoginDataSource.h"
#include "QX_GiftTimeDataSource.h"
#include "QX_LayerMainGift.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeGiftEntry.h"
#include "QX_RoleData.h"

QX_GiftsInterface::QX_GiftsInterface() : kinds_(kite::ObjectArray::create()) {
    QX_DailyRewrd::resetLoginTime();
    // Started last, when the list of kinds that the handlers use already exists.
    replies_.start();
}

// Members are destroyed in reverse order of declaration, so the reply registration goes before the
// sources and kinds its handler works on.
QX_GiftsInterface::~QX_GiftsInterface() = default;

void QX_GiftsInterface::onLoadingScene() { QX_Request::send(kGiftsInfo); }

unsigned int QX_GiftsInterface::getLoginTime() { return QX_DailyRewrd::getLoginTime(); }

void QX_GiftsInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    if (messageId == kGiftsInfo.replyId) {
        sc_daily_reward_list(buffer);
    } else if (messageId == kLevelPush) {
        onLevelPush();
    }
}

void QX_GiftsInterface::sc_daily_reward_list(QX_MsgBuffer* buffer) {
    unsigned short n = 0;
    if (buffer == nullptr || !buffer->readU16(&n)) {
        QX_LOG("QX_GiftsInterface: the gift list (11008) has no count");
        // A reply without a count is treated as an empty list: kept kinds stay as they are.
        n = 0;
    }
    for (unsigned int i = 0; i < n; ++i) {
        // Each kind is read into a separate object first, so a reply cut short never leaves a kept
        // kind half overwritten. Kinds merged before the cut remain.
        kite::RefPtr<QX_DailyRewrdInfo> fresh = kite::RefPtr<QX_DailyRewrdInfo>::adopt(new QX_DailyRewrdInfo());
        const bool whole = fresh->read(buffer);
        if (!whole) {
            QX_LOG("QX_GiftsInterface: the gift list (11008) ends after %u of %u kinds", i, static_cast<unsigned int>(n));
            break;
        }
        // A type repeated within one reply merges too: types 2, 1, 2 leave two kinds, with type 2
        // holding the gifts of its last occurrence.
        QX_DailyRewrdInfo* kept = findKind(fresh->getType());
        if (kept == nullptr) {
            kinds_->addObject(fresh.get());
            continue;
        }
        kept->setType(fresh->getType());
        kept->setNowValue(fresh->getNowValue());
        kite::ObjectArray* gifts = kept->getInfo();
        // The array is emptied and refilled, not replaced, because the table sources hold this
        // very object and would go on showing the old list.
        gifts->removeAllObjects();
        gifts->reserve(fresh->getInfo()->count());
        for (unsigned int g = 0; g < fresh->getInfo()->count(); ++g) gifts->addObject(fresh->getInfo()->objectAtIndex(g));
    }
    // The three sources are made together, so the level source stands for all of them, and later
    // replies stop here.
    if (levelSource_) return;
    auto listOf = [this](EGiftType type) -> kite::ObjectArray* {
        QX_DailyRewrdInfo* kind = getInfoByType(type);
        return kind != nullptr ? kind->getInfo() : nullptr;
    };
    levelSource_ = kite::RefPtr<QX_GiftLevelDataSource>::adopt(new QX_GiftLevelDataSource(listOf(kGiftTypeSecond)));
    timeSource_ = kite::RefPtr<QX_GiftLevelDataSource>::adopt(new QX_GiftTimeDataSource(listOf(kGiftTypeFirst)));
    loginSource_ = kite::RefPtr<QX_GiftLevelDataSource>::adopt(new QX_GiftMLoginDataSource(listOf(kGiftTypeThird)));
    QX_DailyRewrd::markLoginTime();
}

void QX_GiftsInterface::onLevelPush() {
    QX_DailyRewrdInfo* level = getInfoByType(kGiftTypeSecond);
    if (level == nullptr) return;
    // The level is taken from the player record, not from the message, so the record must have
    // read the push before this runs.
    const unsigned int now = QX_RoleData::getInstance()->getLevel();
    kite::ObjectArray* gifts = level->getInfo();
    for (unsigned int i = 0; i < gifts->count(); ++i) static_cast<QX_DailyRewrd*>(gifts->objectAtIndex(i))->setNowValue(now);
}

QX_DailyRewrdInfo* QX_GiftsInterface::findKind(unsigned int type) const {
    // A linear search is enough, since the merge keeps one kind per type.
    for (unsigned int i = 0; i < kinds_->count(); ++i) {
        QX_DailyRewrdInfo* info = static_cast<QX_DailyRewrdInfo*>(kinds_->objectAtIndex(i));
        if (info->getType() == type) return info;
    }
    return nullptr;
}

QX_DailyRewrdInfo* QX_GiftsInterface::getInfoByType(EGiftType kind) const { return findKind(static_cast<unsigned int>(kind)); }

QX_GiftLevelDataSource* QX_GiftsInterface::getDataSourceByType(EGiftType kind) const {
    switch (kind) {
        // The numbering is not that of the list reply's order: each kind is matched to its source
        // by type.
        case kGiftTypeFirst: return timeSource_.get();
        case kGiftTypeSecond: return levelSource_.get();
        case kGiftTypeThird: return loginSource_.get();
    }
    return nullptr;
}

// Only sends the request; the kept gifts are not changed here.
bool QX_GiftsInterface::cs_daily_reward_get(unsigned char type, unsigned int need) const {
    return QX_Request::send(kGiftGet, [&](QX_MsgBuffer& b) {
        b.writeU8(type);
        b.writeU32(need);
    });
}

NSGameFunction::CCFunctionWnd* QX_GiftsInterface::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_NodeGiftEntry>(this, kFunctionType);
}

QX_ResWindow* QX_GiftsInterface::createFunctionDialog() { return NSGameFunction::buildEntry<QX_LayerMainGift>(this); }

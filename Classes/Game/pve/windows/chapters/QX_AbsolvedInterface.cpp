/*
 * Holds the chapter battle state that the unlock and star queries read. Loading sends the progress
 * request; its reply arrives through onMsgDeliver, replaces the progress records and then picks
 * the current page from them. The queries compare ids with the record of the asked type, so before
 * that reply they answer locked or not passed. The rank list has its own throttled request and a
 * reply id shared with another feature.
 */
#include "QX_AbsolvedInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_AbsolvedEntranceWnd.h"
#include "QX_ClientSocket.h"
#include "QX_LayerAbsolvedPage.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_Request.h"

QX_AbsolvedInterface::QX_AbsolvedInterface() { replies_.start(); }

void QX_AbsolvedInterface::onLoadingScene() { sendbattle_progress(); }

NSGameFunction::CCFunctionWnd* QX_AbsolvedInterface::createEntryDialog() {
    return NSGameFunction::buildEntry<QX_AbsolvedEntranceWnd>(this);
}

void QX_AbsolvedInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    switch (messageId) {
        case kAbsolvedInfo.replyId: recvbattle_progress(buffer); break;
        case kBattleRank.replyId: recvbattle_rank(buffer); break;
        default: break;  // 10204 is the asking chapter's
    }
}

bool QX_AbsolvedInterface::sendbattle_progress() { return QX_Request::send(kAbsolvedInfo); }

bool QX_AbsolvedInterface::sendbattle_info(unsigned char type, unsigned short chapterId) {
    return QX_Request::send(kBattleInfo, [&](QX_MsgBuffer& b) {
        b.writeU8(type);
        b.writeU16(chapterId);
    });
}

bool QX_AbsolvedInterface::sendbattle_challenge(unsigned char type, unsigned short dungeonId) {
    return QX_Request::send(kBattleChallenge, [&](QX_MsgBuffer& b) {
        b.writeU8(type);
        b.writeU16(dungeonId);
    });
}

bool QX_AbsolvedInterface::sendbattle_rank() {
    const unsigned int now = QX_ClientSocket::getInstance()->getServerTime();
    // The signed difference is compared, so a clock that steps back also counts as too early. Sent
    // at 100, a call at 109 is refused and one at 110 goes out.
    if (rankSent_ && static_cast<int>(now - rankSentAt_) < static_cast<int>(kRankInterval)) return false;
    // The time is noted before sending, so a failed send uses up the interval too.
    rankSent_ = true;
    rankSentAt_ = now;
    const bool sent = QX_Request::send(kBattleRank, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU8(1);
        b.writeU8(50);
    });
    QX_Message::getInstance()->showMessage("", kWaitSeconds);
    return sent;
}

void QX_AbsolvedInterface::recvbattle_progress(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    // The list drops its references here, so a raw pointer from getChapterProgressByType must not
    // be kept across a progress reply. The perfect set is not cleared; it only grows.
    progress_.clear();
    unsigned short n = 0;
    if (buffer->readU16(&n)) {
        unsigned int i = 0;
        for (; i < n; ++i) {
            auto record = kite::RefPtr<QX_ChapterProgress>::adopt(new QX_ChapterProgress());
            if (!record->read(buffer)) break;
            progress_.push_back(record);
        }
        // The perfect list follows the records in the buffer, so it can be read only when every
        // record was read whole. Records read before a cut stay in use.
        if (i < n) {
            QX_LOG("QX_AbsolvedInterface: the progress ends after %u of %u records", i, static_cast<unsigned int>(n));
        } else if (buffer->readU16(&n)) {
            unsigned short id = 0;
            for (i = 0; i < n && buffer->readU16(&id); ++i) perfect_.insert(id);
            if (i < n) QX_LOG("QX_AbsolvedInterface: the perfect chapters end after %u of %u", i, static_cast<unsigned int>(n));
        }
    }
    resetCurrentPageId();
}

void QX_AbsolvedInterface::recvbattle_rank(QX_MsgBuffer* buffer) {
    // This test must come before the waiting layer is removed and the list is cleared, so a trove
    // reply changes neither.
    if (buffer == nullptr || buffer->remaining() == kTroveReplySize) return;  // the trove's record
    QX_Message::getInstance()->removeALLMessage();
    buffer->skipU8();
    ranks_.clear();
    unsigned short n = 0;
    if (!buffer->readU16(&n)) return;
    for (unsigned int i = 0; i < n; ++i) {
        auto row = kite::RefPtr<QX_ChapterRankData>::adopt(new QX_ChapterRankData());
        if (!row->read(buffer)) {
            QX_LOG("QX_AbsolvedInterface: the rank list ends after %u of %u rows", i, static_cast<unsigned int>(n));
            break;
        }
        ranks_.push_back(row);
    }
}

QX_ChapterProgress* QX_AbsolvedInterface::getChapterProgressByType(int type) const {
    for (const auto& record : progress_)
        if (record->getType() == type) return record.get();
    return nullptr;
}

// Without a progress record or a configured page for its chapter, the page last set stays.
void QX_AbsolvedInterface::resetCurrentPageId() {
    QX_ChapterProgress* record = getChapterProgressByType(currentType_);
    if (record == nullptr) return;
    QX_ChapterPage* page = nullptr;
    if (QX_AbsolvedConfigure::getInstance()->queryPageByTypeAndChapterId(currentType_, record->getChapterId(), &page))
        currentPage_ = page->getPageId();
}

// The comparison is strict: with normal progress at stage 5, stage 4 is passed and stage 5 is not.
bool QX_AbsolvedInterface::hasPassed(unsigned short dungeonId) const {
    QX_ChapterProgress* normal = getChapterProgressByType(1);
    return normal != nullptr && dungeonId < normal->getDungeonId();
}

bool QX_AbsolvedInterface::isChapterOpen(int type, int chapterId) const {
    QX_ChapterProgress* record = getChapterProgressByType(type);
    return record != nullptr && chapterId <= record->getChapterId();
}

bool QX_AbsolvedInterface::isChapterComplete(int type, int chapterId) const {
    QX_ChapterProgress* record = getChapterProgressByType(type);
    return record != nullptr && chapterId < record->getChapterId();
}

bool QX_AbsolvedInterface::isDungeonFightable(int type, unsigned short dungeonId) const {
    QX_ChapterProgress* record = getChapterProgressByType(type);
    return record != nullptr && dungeonId <= record->getDungeonId();
}

int QX_AbsolvedInterface::getPageEntryStar(int type, int chapterId) const {
    if (!isChapterOpen(type, chapterId)) return 0;
    // The range check comes before the cast, which would otherwise turn 65537 into chapter 1. With
    // progress at chapter 3 and no perfect chapters, chapter 2 gives 2, chapter 3 gives 1 and
    // chapter 4 gives 0.
    if (chapterId >= 0 && chapterId <= 0xFFFF && isDungeonPerfect(static_cast<unsigned short>(chapterId))) return 3;
    return isChapterComplete(type, chapterId) ? 2 : 1;
}

QX_ResWindow* QX_AbsolvedInterface::createFunctionDialog() {
    return NSGameFunction::buildEntry<QX_LayerAbsolvedPage>(this);
}

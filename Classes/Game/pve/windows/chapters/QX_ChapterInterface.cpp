/*
 * Runs one chapter from the click on its entry to the results of its fights. The first click on an
 * open chapter requests the stage states and the reply opens the window; once battle info exists,
 * clicks open it directly. Fight, sweep and claim results are then written into that battle info
 * and into the window's own stage list, which hold separate copies of tries and scores. Unlock
 * progress is not kept here: it belongs to the shared chapter battles interface, so a change to it
 * is seen by every chapter of the type.
 */
#include "QX_ChapterInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_AbsolvedInterface.h"
#include "QX_ClientSocket.h"
#include "QX_DEMgr.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_LayerChapterWnd.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeChapterEntry.h"
#include "QX_ResWindow.h"
#include "p_reward.h"

namespace {

QX_DungeonData* stageOf(const std::vector<kite::RefPtr<QX_DungeonData>>& stages, unsigned int id) {
    for (const auto& stage : stages)
        if (stage->getID() == id) return stage.get();
    return nullptr;
}

// Subtracts without wrapping below zero: 3 less 1 gives 2, 3 less 5 gives 0.
unsigned short lessBy(unsigned short value, unsigned int by) {
    return value > by ? static_cast<unsigned short>(value - by) : 0;
}

}  // namespace

QX_ChapterInterface::QX_ChapterInterface(int type, int chapterId, int pageId)
    : type_(type), chapterId_(chapterId), pageId_(pageId) {}

// Looked up on each call and not cached, because a progress reply replaces the records. Null when
// there is no current interface or no record of this type, so callers check it.
QX_ChapterProgress* QX_ChapterInterface::getChapterProgress() const {
    QX_AbsolvedInterface* chapters = QX_AbsolvedInterface::current();
    return chapters ? chapters->getChapterProgressByType(type_) : nullptr;
}

QX_ChapterData* QX_ChapterInterface::getChapterData() const {
    return QX_AbsolvedConfigure::getInstance()->getChapterDataById(chapterId_, type_);
}

QX_ChapterPage* QX_ChapterInterface::getChapterPage() const {
    QX_ChapterPage* page = nullptr;
    return QX_AbsolvedConfigure::getInstance()->queryChapterPage(type_, pageId_, &page) ? page : nullptr;
}

void QX_ChapterInterface::onEntryClicked(kite::Object*) {
    QX_ChapterProgress* progress = getChapterProgress();
    if (progress == nullptr || chapterId_ > progress->getChapterId()) return;  // locked
    if (battleInfo_) {
        enterChapter();
        return;
    }
    requestBattleInfo();
}

void QX_ChapterInterface::requestBattleInfo() {
    QX_Message::getInstance()->showMessage("", kWaitSeconds);
    // Registered before the request goes out, so the handler is in place when the reply comes.
    replies_.start();
    QX_AbsolvedInterface::sendbattle_info(static_cast<unsigned char>(type_), static_cast<unsigned short>(chapterId_));
}

void QX_ChapterInterface::onMsgRecv(kite::Object*, SocketResponse* response) {
    deliverReply(this, response, "QX_ChapterInterface");
}

void QX_ChapterInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (messageId == QX_AbsolvedInterface::kBattleInfo.replyId) recvbattle_info(buffer);
}

void QX_ChapterInterface::recvbattle_info(QX_MsgBuffer* buffer) {
    QX_Message::getInstance()->removeALLMessage();
    if (QX_ClientSocket::isAlive()) replies_.stop();
    unsigned char type = 0;
    const bool typeRead = buffer != nullptr && buffer->readU8(&type);
    QX_BattleInfo* info = ensureBattleInfo();
    // The type byte is consumed above, so read starts at the field after it. On a mismatch the
    // rest of the buffer is left unread.
    if (typeRead && type == type_) {
        info->setType(type);
        info->read(buffer);
    }
    enterChapter();
}

QX_BattleInfo* QX_ChapterInterface::ensureBattleInfo() {
    if (!battleInfo_) battleInfo_ = kite::RefPtr<QX_BattleInfo>::adopt(new QX_BattleInfo());
    return battleInfo_.get();
}

int QX_ChapterInterface::getChapterStar() const { return battleInfo_ ? battleInfo_->getBattleStar() : 0; }

bool QX_ChapterInterface::complated() const {
    QX_ChapterProgress* progress = getChapterProgress();
    return progress != nullptr && chapterId_ < progress->getChapterId();
}

void QX_ChapterInterface::enterChapter() {
    QX_GlobelModalDlgMsgQueue::getInstance()->clearMsg();
    // The reference keeps the window alive until it has been handed to the main scene.
    kite::RefPtr<QX_ResWindow> window(createFunctionDialog());
    if (!window) {
        QX_Message::getInstance()->showMessage(kNotOpenText);
        return;
    }
    replaceMainSceneSubLayer(window.get());
    removeUnusedResource();
    QX_LayerChapterWnd::goMessageShow();
}

NSGameFunction::CCFunctionWnd* QX_ChapterInterface::createEntryDialog() {
    return NSGameFunction::buildEntry<QX_NodeChapterEntry>(this);
}

QX_ResWindow* QX_ChapterInterface::createFunctionDialog() {
    return NSGameFunction::buildEntry<QX_LayerChapterWnd>(this);
}

// Works in a fixed order: tries and scores first, then stage progress, then the next stage, then
// the chapter. Each later step reads what the earlier ones wrote, and each early return keeps the
// results gathered so far.
QX_ChapterInterface::FightOutcome QX_ChapterInterface::applyFightOutcome(
    unsigned short dungeonId, const std::vector<kite::RefPtr<QX_DungeonData>>& stages, p_reward* block,
    unsigned char code, bool rewardClaimed, bool& complete) {
    FightOutcome out;
    if (code == 1)
        QX_DEMgr::getInstance()->completeLevel(dungeonId);
    else
        QX_DEMgr::getInstance()->failLevel(dungeonId, code);
    // A refused fight or one with zero stars ends here, with tries, scores and progress unchanged.
    if (block == nullptr || block->stars == 0) return out;
    const unsigned char stars = static_cast<unsigned char>(block->stars);
    QX_DungeonData* stage = stageOf(stages, dungeonId);
    QX_BattleInfo* info = ensureBattleInfo();
    if (stage) stage->setLeftTime(lessBy(stage->getLeftTime(), 1));

    // No stored state means the stage's first counted fight: a state is made with one try already
    // used, so a maximum of 5 leaves 4. The raw pointer is used after made goes out of scope, so
    // the battle info must hold its own reference.
    QX_DungeonInfo* state = info->queryDungeonInfoByDungeonId(dungeonId);
    if (state == nullptr) {
        auto made = kite::RefPtr<QX_DungeonInfo>::adopt(new QX_DungeonInfo());
        made->setDungeonID(dungeonId);
        made->setRestTimes(stage ? lessBy(stage->getMaxTimes(), 1) : 0);
        info->addDungeonInfo(made.get());
        state = made.get();
        out.firstClear = true;
    } else if (state->getRestTimes() != 0) {
        state->setRestTimes(static_cast<unsigned short>(state->getRestTimes() - 1));
    }
    if (stage && stars > stage->getBestScore()) stage->setBestScore(stars);
    if (stars > state->getBestScore()) state->setBestScore(stars);

    const bool won = block->previousLevel >= 0;
    QX_ChapterProgress* progress = getChapterProgress();
    if (progress == nullptr) return out;
    // Progress only moves forward: with progress at 7, winning stage 7 sets 8, while winning stage
    // 4 again changes nothing.
    if (won && dungeonId >= progress->getDungeonId()) progress->setDungeonId(static_cast<unsigned short>(dungeonId + 1));

    // Refreshed after progress has moved, so a stage just unlocked becomes touchable at once. A
    // stage without stored state gets score 0 and its full tries.
    if (QX_DungeonData* next = stageOf(stages, dungeonId + 1u)) {
        QX_DungeonInfo* nextState = info->queryDungeonInfoByDungeonId(next->getID());
        next->setBestScore(nextState ? nextState->getBestScore() : 0);
        next->setLeftTime(nextState ? nextState->getRestTimes() : next->getMaxTimes());
        next->setIsCanTouch(next->getID() <= progress->getDungeonId());
    }

    // The last listed stage must lie below progress: with last stage 10, progress 11 counts as
    // cleared and 10 does not. A later win in such a chapter passes this test too.
    if (!won || stages.empty() || stages.back()->getID() >= progress->getDungeonId()) return out;
    out.chapterCleared = true;
    // The star is read after the new score was stored, so this fight counts towards it.
    if (getChapterStar() == 3) {
        if (QX_AbsolvedInterface* chapters = QX_AbsolvedInterface::current())
            chapters->addPerfectDungeonID(static_cast<unsigned short>(chapterId_));
        out.perfectPanel = !rewardClaimed;
    }
    // The caller's flag lets the chapter advance only once, however often a cleared chapter is won
    // again. Chapter 3 moves to 4 if the configuration has it for this type; otherwise progress
    // stays at 3.
    if (!complete) {
        complete = true;
        const int next = progress->getChapterId() + 1;
        if (QX_AbsolvedConfigure::getInstance()->chapterExist(type_, next)) {
            progress->setChapterId(static_cast<unsigned short>(next));
            out.nextChapter = true;
        } else {
            out.allCleared = true;
        }
    }
    return out;
}

void QX_ChapterInterface::applySweepOutcome(unsigned short dungeonId, QX_DungeonData* stage, unsigned char times) {
    // Both copies of the tries are lowered, each stopping at 0; a missing stage or state is
    // skipped.
    if (stage) stage->setLeftTime(lessBy(stage->getLeftTime(), times));
    if (!battleInfo_) return;
    if (QX_DungeonInfo* state = battleInfo_->queryDungeonInfoByDungeonId(dungeonId))
        state->setRestTimes(lessBy(state->getRestTimes(), times));
}

void QX_ChapterInterface::applyPerfectClaim() { ensureBattleInfo()->setPerfect(1); }

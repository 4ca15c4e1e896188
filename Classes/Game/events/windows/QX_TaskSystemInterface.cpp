/*
 * Requests the task lists during loading, turns the replies into reference-counted records and
 * answers the queries from them. Messages enter through onMsgDeliver: a full load refills the
 * lists in recvtask_get_info, while a push goes through recvtask_notify_change to updateTask and
 * deleteTaskByTaskId. An achievement completed by a push also queues a popup and arms a timer,
 * whose tick restarts the popup chain if it is idle; a full load shows no popup. The pointers that
 * the queries return are borrowed from the lists, which drop their references on a reload or a
 * delete.
 */
#include "QX_TaskSystemInterface.h"

#include <algorithm>
#include <utility>

#include "FunctionEntryBuild.h"
#include "QX_AchievementComplate.h"
#include "QX_DEMgr.h"
#include "QX_LayerTaskMain.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeTaskEntry.h"
#include "QX_Request.h"
#include "QX_TutorialMgr.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scheduler.h"

// Registration starts in the body, when all members, the lists and the popup queue included, are
// already constructed.
QX_TaskSystemInterface::QX_TaskSystemInterface() { replies_.start(); }

QX_TaskSystemInterface::~QX_TaskSystemInterface() {
    // Removes every tick scheduled for this object, such as an armed popup delay, so that none
    // stays aimed at a destroyed object.
    if (kite::Director* director = kite::Director::existing()) director->scheduler()->unscheduleAll(this);
}

NSGameFunction::CCFunctionWnd* QX_TaskSystemInterface::createEntryDialog() {
    return NSGameFunction::buildTypedEntry<QX_NodeTaskEntry>(this, kFunctionType);
}

QX_ResWindow* QX_TaskSystemInterface::createFunctionDialog() { return NSGameFunction::buildEntry<QX_LayerTaskMain>(this); }

void QX_TaskSystemInterface::onEntryClicked(kite::Object* sender) {
    // Called directly: showing the window may free the sender's window.
    kite::RefPtr<kite::Object> holdSender(sender);
    // Holds a reference to this object until the function returns, so that nothing called below
    // can free it midway.
    kite::RefPtr<QX_TaskSystemInterface> self(this);
    QX_TutorialMgr::getInstance()->completeOpenStep();
    if (QX_ResWindow* window = createFunctionDialog()) replaceMainSceneSubLayer(window);
}

void QX_TaskSystemInterface::onLoadingScene() { sendtask_get_info(); }

bool QX_TaskSystemInterface::sendtask_get_info() { return QX_Request::send(kTaskInfo); }

bool QX_TaskSystemInterface::sendtask_operate(unsigned char operation, unsigned int id) {
    // The writer captures its arguments by reference, so it is valid only while this call runs.
    return QX_Request::send(kTaskOperate, [&](QX_MsgBuffer& b) {
        b.writeU8(operation);
        b.writeU32(id);
    });
}

// ---- Replies

void QX_TaskSystemInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    switch (messageId) {
        case kTaskInfo.replyId: recvtask_get_info(buffer); break;
        case kTaskOperate.replyId: {
            // The list kind, the task id and one byte; the windows show the rest.
            unsigned char kind = 0, unread = 0;
            unsigned int id = 0;
            // The chain stops at the first field that cannot be read. The values are dropped
            // afterwards: this reply changes no list.
            if (!buffer->readU8(&kind) || !buffer->readU32(&id) || !buffer->readU8(&unread))
                QX_LOG("QX_TaskSystemInterface: the operation reply is cut");
            break;
        }
        case kTaskError: {
            unsigned char code = 0;
            if (!buffer->readU8(&code)) QX_LOG("QX_TaskSystemInterface: the task error has no code");
            break;
        }
        case kTaskChange: recvtask_notify_change(buffer); break;
        default: break;
    }
}

// Appends to the list, so the caller clears it first; records read before a cut stay in it
// although the result is false. With 9-byte records, a count of 60000 and 90 bytes left, room for
// 10 is reserved and the loop stops at the eleventh.
bool QX_TaskSystemInterface::readList(QX_MsgBuffer* buffer, Records& out, const char* name) {
    unsigned short n = 0;
    if (!buffer->readU16(&n)) {
        QX_LOG("QX_TaskSystemInterface: the %s list has no count", name);
        return false;
    }
    // A count larger than the body reserves no more than the body can hold.
    out.reserve(out.size() + std::min<size_t>(n, buffer->remaining() / QX_TaskServerData::kWireSize));
    for (unsigned int i = 0; i < n; ++i) {
        kite::RefPtr<QX_TaskServerData> record = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData());
        if (!record->read(buffer)) {
            QX_LOG("QX_TaskSystemInterface: the %s list ends after %u of %u records", name, i, static_cast<unsigned int>(n));
            return false;
        }
        out.push_back(std::move(record));
    }
    return true;
}

void QX_TaskSystemInterface::recvtask_get_info(QX_MsgBuffer* buffer) {
    // The lists of one load replace any earlier ones.
    main_.clear();
    daily_.clear();
    achievements_.clear();
    // The lists follow each other without markers, so after a cut the start of the next one is
    // unknown and the && stops the reading. A cut in the daily list leaves the main list full, the
    // daily one partly filled and the achievements empty.
    if (readList(buffer, main_, "main") && readList(buffer, daily_, "daily"))
        readList(buffer, achievements_, "achievement");
    QX_DEMgr* analytics = QX_DEMgr::getInstance();
    // Completed tasks are reported as completed, claimed ones not at all, and those of any other
    // status as begun. Main tasks are not reported.
    for (const auto& record : daily_) {
        const unsigned char status = record->getStatus();
        if (status == QX_TaskServerData::kCompleted) analytics->completeTask(static_cast<int>(record->getTaskId()));
        else if (status != QX_TaskServerData::kClaimed) analytics->beginTask(static_cast<int>(record->getTaskId()), kDailyAnalytics);
    }
    for (const auto& record : achievements_) {
        const unsigned char status = record->getStatus();
        if (status == QX_TaskServerData::kCompleted) analytics->completeTask(static_cast<int>(record->getTaskId()));
        else if (status != QX_TaskServerData::kClaimed)
            analytics->beginTask(static_cast<int>(record->getTaskId()), kAchievementAnalytics);
    }
    // Runs after a cut load too, so whatever was read is in order.
    sortTask();
}

// Applies each entry as soon as it is read, so entries before a cut stay applied; a cut among the
// records also skips all deletions. An unknown kind is still read through to the end, but finds no
// list to change.
void QX_TaskSystemInterface::recvtask_notify_change(QX_MsgBuffer* buffer) {
    unsigned char kind = 0;
    unsigned short n = 0;
    if (!buffer->readU8(&kind) || !buffer->readU16(&n)) {
        QX_LOG("QX_TaskSystemInterface: the change push is cut before its records");
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        kite::RefPtr<QX_TaskServerData> record = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData());
        if (!record->read(buffer)) {
            QX_LOG("QX_TaskSystemInterface: the change push ends after %u of %u records", i, static_cast<unsigned int>(n));
            return;
        }
        // The list gets a copy, so this record may be released at the end of the turn.
        updateTask(record.get(), kind);
    }
    unsigned short m = 0;
    if (!buffer->readU16(&m)) {
        QX_LOG("QX_TaskSystemInterface: the change push has no deletions count");
        return;
    }
    for (unsigned int i = 0; i < m; ++i) {
        unsigned int id = 0;
        if (!buffer->readU32(&id)) {
            QX_LOG("QX_TaskSystemInterface: the change push ends after %u of %u deletions", i, static_cast<unsigned int>(m));
            return;
        }
        // Deletions come after the updates, so an id present in both parts ends up deleted. An id
        // that is not in the list is passed over.
        deleteTaskByTaskId(id, kind);
    }
}

// ---- Queries

QX_TaskSystemInterface::Records* QX_TaskSystemInterface::list(int kind) {
    switch (kind) {
        case kMainList: return &main_;
        case kDailyList: return &daily_;
        case kAchievementList: return &achievements_;
        default: return nullptr;
    }
}

const QX_TaskSystemInterface::Records* QX_TaskSystemInterface::getList(int kind) const {
    // The cast lets both versions share one switch; list() only takes a member's address, and the
    // result is const again on return.
    return const_cast<QX_TaskSystemInterface*>(this)->list(kind);
}

// Gives the first match as a borrowed pointer; a caller that keeps it past a delete or a reload
// must hold its own reference.
QX_TaskServerData* QX_TaskSystemInterface::findIn(const Records& records, unsigned int id) {
    for (const auto& record : records)
        if (record->getTaskId() == id) return record.get();
    return nullptr;
}

unsigned int QX_TaskSystemInterface::completedIn(const Records& records) {
    unsigned int n = 0;
    // Only kCompleted counts, so a claimed task is left out.
    for (const auto& record : records)
        if (record->getStatus() == QX_TaskServerData::kCompleted) ++n;
    return n;
}

QX_TaskServerData* QX_TaskSystemInterface::getDailyTaskDataById(unsigned int id) const { return findIn(daily_, id); }
QX_TaskServerData* QX_TaskSystemInterface::getMainTaskDataById(unsigned int id) const { return findIn(main_, id); }
QX_TaskServerData* QX_TaskSystemInterface::getAchievementTaskDataById(unsigned int id) const {
    return findIn(achievements_, id);
}

QX_TaskServerData* QX_TaskSystemInterface::getTaskServerDataById(unsigned int id) const {
    // The order matters only when two lists hold the same id; getTaskServerData picks the list by
    // its kind instead.
    if (QX_TaskServerData* found = findIn(daily_, id)) return found;
    if (QX_TaskServerData* found = findIn(main_, id)) return found;
    return findIn(achievements_, id);
}

QX_TaskServerData* QX_TaskSystemInterface::getTaskServerData(unsigned int id, int kind) const {
    const Records* records = getList(kind);
    return records ? findIn(*records, id) : nullptr;
}

QX_TaskServerData* QX_TaskSystemInterface::getTaskServerDataByIndex(int kind, unsigned int index) const {
    const Records* records = getList(kind);
    // The null test guards both the size and the element access. With 3 records the last valid
    // index is 2.
    return records && index < records->size() ? (*records)[index].get() : nullptr;
}

unsigned int QX_TaskSystemInterface::getTaskCountByType(int kind) const {
    const Records* records = getList(kind);
    return records ? static_cast<unsigned int>(records->size()) : 0u;
}

// Here kind picks a status group and is not a list kind: 2 means done, not kDailyList. The array
// is appended to, and its entries are the list's own records, so a later updateTask shows in them.
bool QX_TaskSystemInterface::getAchievementArray(Records* out, int kind) const {
    if (out == nullptr || (kind != 1 && kind != 2)) return false;
    for (const auto& record : achievements_) {
        const unsigned char status = record->getStatus();
        const bool done = status == QX_TaskServerData::kCompleted || status == QX_TaskServerData::kClaimed;
        const bool open = status == 1 || status == 2;
        if ((kind == 1 && open) || (kind == 2 && done)) out->push_back(record);
    }
    // True means that the arguments were valid, even if no achievement matched.
    return true;
}

// ---- Edits

void QX_TaskSystemInterface::sortTask() {
    QX_TaskServerData::sortTask(main_);
    QX_TaskServerData::sortTask(daily_);
    QX_TaskServerData::sortTask(achievements_);
}

// Stores the given object itself, where updateTask stores a copy, and neither looks for an equal
// id nor sorts. The same holds for the two methods below.
void QX_TaskSystemInterface::addMainTaskData(QX_TaskServerData* record) {
    if (record) main_.emplace_back(record);
}
void QX_TaskSystemInterface::addDailyTaskData(QX_TaskServerData* record) {
    if (record) daily_.emplace_back(record);
}
void QX_TaskSystemInterface::addAchievementTaskData(QX_TaskServerData* record) {
    if (record) achievements_.emplace_back(record);
}

void QX_TaskSystemInterface::updateTask(QX_TaskServerData* record, int kind) {
    Records* records = list(kind);
    if (record == nullptr || records == nullptr) return;
    const unsigned int id = record->getTaskId();
    QX_DEMgr* analytics = QX_DEMgr::getInstance();
    if (kind == kDailyList && record->getStatus() == QX_TaskServerData::kCompleted) analytics->completeTask(static_cast<int>(id));
    QX_TaskServerData* stored = findIn(*records, id);
    // An existing record is overwritten in place, so pointers to it that were handed out earlier
    // stay valid and show the new values.
    if (stored != nullptr) {
        *stored = *record;
    } else {
        kite::RefPtr<QX_TaskServerData> copy = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData(*record));
        records->push_back(copy);
        // The list now holds a reference, so this pointer outlives the local copy.
        stored = copy.get();
    }
    if (kind != kAchievementList) return;
    // Begin is reported on every achievement update, so one that first arrives already completed
    // is still begun before it is completed.
    analytics->beginTask(static_cast<int>(id), kAchievementAnalytics);
    if (stored->getStatus() != QX_TaskServerData::kCompleted) return;
    analytics->completeTask(static_cast<int>(id));
    // The delay is armed even when no popup could be created; an idle chain that then finds the
    // queue empty just goes idle again.
    if (QX_AchievementComplate* popup = QX_AchievementComplate::create(stored)) achievementQueue_->addMsgWnd(popup);
    delayPlay();
}

bool QX_TaskSystemInterface::deleteTaskByTaskId(unsigned int id, int kind) {
    Records* records = list(kind);
    if (records == nullptr) return false;
    auto it = std::find_if(records->begin(), records->end(),
                           [id](const kite::RefPtr<QX_TaskServerData>& r) { return r->getTaskId() == id; });
    if (it == records->end()) return false;
    // The order of the remaining records is kept, but the indexes after the erased one drop by
    // one.
    records->erase(it);
    return true;
}

// ---- The popup chain

void QX_TaskSystemInterface::playAchievementMsg() {
    // While the mark is set, a queued popup waits for onDelayPlay or setAchievementIdle(false) to
    // clear it; calling this method alone does not start it.
    if (achievementIdle_) return;
    if (achievementQueue_->msgCount() == 0) {
        achievementIdle_ = true;
        return;
    }
    // Called directly (the home layer's entering, a popup's end), not by a dispatcher.
    kite::RefPtr<QX_TaskSystemInterface> self(this);
    achievementQueue_->popFront();
}

void QX_TaskSystemInterface::delayPlay() {
    // One armed delay serves all popups queued meanwhile: three achievements in one push share a
    // single wait.
    if (delayArmed_) return;
    kite::Director* director = kite::Director::existing();
    if (director == nullptr) return;
    director->scheduler()->schedule(this, KITE_TICK(QX_TaskSystemInterface::onDelayPlay), kPopupDelay, false);
    // Set only once the tick is scheduled; without a director it stays clear, so a later call can
    // try again.
    delayArmed_ = true;
}

void QX_TaskSystemInterface::onDelayPlay(float) {
    // The tick is removed at its first call, so each arming fires once.
    if (kite::Director* director = kite::Director::existing())
        director->scheduler()->unschedule(this, KITE_TICK(QX_TaskSystemInterface::onDelayPlay));
    delayArmed_ = false;
    // A chain that is not idle is left to its other callers, the end of a popup or the home layer.
    // The mark has to be cleared before the call, because playAchievementMsg() returns at once
    // while it is set.
    if (achievementIdle_) {
        achievementIdle_ = false;
        playAchievementMsg();
    }
}

/*
 * Reads a task record from the wire, copies it, and sorts lists of records, which must hold no
 * null handle.
 */
#include "QX_TaskServerData.h"

#include <algorithm>
#include <utility>

#include "QX_MsgBuffer.h"

// The base class is not assigned, so the target keeps its own base state.
QX_TaskServerData& QX_TaskServerData::operator=(const QX_TaskServerData& other) {
    taskId_ = other.taskId_;
    status_ = other.status_;
    value_ = other.value_;
    return *this;
}

bool QX_TaskServerData::read(QX_MsgBuffer* buffer) {
    // Nine bytes are 4 + 1 + 4; checking them before the first read prevents a half-filled record.
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    buffer->readU32(&taskId_);
    buffer->readU8(&status_);
    buffer->readU32(&value_);
    return true;
}

void QX_TaskServerData::sortTask(std::vector<kite::RefPtr<QX_TaskServerData>>& records) {
    // The keys are sorted, then the records put in their order: one pass of handles, not one per move.
    struct Key {
        bool done;
        unsigned int id;
        size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        keys.push_back(Key{records[i]->getStatus() == kCompleted, records[i]->getTaskId(), i});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // Open 5, completed 9 and claimed 7 end up as 7, 5, 9, since only status 3 counts as done.
        if (a.done != b.done) return b.done;
        return a.id > b.id;
    });
    std::vector<kite::RefPtr<QX_TaskServerData>> sorted;
    sorted.reserve(keys.size());
    // Moving empties the old handle, which is fine because each index occurs once.
    for (const Key& k : keys) sorted.push_back(std::move(records[k.index]));
    records.swap(sorted);
}

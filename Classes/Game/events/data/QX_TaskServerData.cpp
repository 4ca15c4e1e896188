#include "QX_TaskServerData.h"

#include <algorithm>

#include "QX_MsgBuffer.h"

QX_TaskServerData& QX_TaskServerData::operator=(const QX_TaskServerData& other) {
    taskId_ = other.taskId_;
    status_ = other.status_;
    value_ = other.value_;
    return *this;
}

bool QX_TaskServerData::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr || buffer->remaining() < kWireSize) return false;
    buffer->readU32(&taskId_);
    buffer->readU8(&status_);
    buffer->readU32(&value_);
    return true;
}

void QX_TaskServerData::sortTask(std::vector<kite::RefPtr<QX_TaskServerData>>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const kite::RefPtr<QX_TaskServerData>& a, const kite::RefPtr<QX_TaskServerData>& b) {
                         const bool aDone = a->getStatus() == kCompleted;
                         const bool bDone = b->getStatus() == kCompleted;
                         if (aDone != bDone) return bDone;
                         return a->getTaskId() > b->getTaskId();
                     });
}

// One task as the server keeps it: the task id, its status (1 open, 2 in
// progress, 3 completed and not claimed, 4 claimed) and its progress.
//
// Wire form (big-endian): u32 task id, u8 status, u32 progress.
#pragma once

#include <vector>

#include "QX_ServerData.h"

class QX_TaskServerData : public QX_ServerData {
public:
    static constexpr unsigned int kWireSize = 9;
    static constexpr unsigned char kCompleted = 3;
    static constexpr unsigned char kClaimed = 4;

    QX_TaskServerData() = default;
    QX_TaskServerData(const QX_TaskServerData& other) : QX_ServerData() { *this = other; }
    // Copies the three fields.
    QX_TaskServerData& operator=(const QX_TaskServerData& other);

    // The three fields in order; false, the cursor and the record unchanged, when the record is cut.
    bool read(QX_MsgBuffer* buffer) override;
    virtual unsigned int getTaskId() const { return taskId_; }
    virtual void setTaskId(unsigned int id) { taskId_ = id; }
    virtual unsigned char getStatus() const { return status_; }
    virtual void setStatus(unsigned char status) { status_ = status; }
    virtual unsigned int getValue() const { return value_; }
    virtual void setValue(unsigned int value) { value_ = value; }

    // Stable: a completed record (status 3) after every other; otherwise the higher id first.
    static void sortTask(std::vector<kite::RefPtr<QX_TaskServerData>>& records);

private:
    unsigned int taskId_ = 0;
    unsigned char status_ = 0;
    unsigned int value_ = 0;
};

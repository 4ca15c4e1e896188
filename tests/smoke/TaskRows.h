// What the smoke rows of tasks and achievements share: the task table and the
// task interface holding the given lists (in place of any earlier ones).
#pragma once

#include <vector>

#include "QX_FunctionMgr.h"
#include "QX_TaskConfigure.h"
#include "QX_TaskSystemInterface.h"
#include "SmokeTable.h"

namespace smoke {

struct TaskSeed {
    unsigned int id;
    unsigned char status;
};

inline kite::RefPtr<QX_TaskServerData> taskRecord(unsigned int id, unsigned char status) {
    kite::RefPtr<QX_TaskServerData> r = kite::RefPtr<QX_TaskServerData>::adopt(new QX_TaskServerData());
    r->setTaskId(id);
    r->setStatus(status);
    r->setValue(1);
    return r;
}

inline QX_TaskSystemInterface* seededTasks(Context& c, const std::vector<TaskSeed>& main,
                                           const std::vector<TaskSeed>& daily, const std::vector<TaskSeed>& achievements) {
    c.useFixture("config/daily_task.xml");
    c.useFixture("config/functions.xml");
    QX_TaskConfigure::destoryInstance();  // read from the row's resources
    QX_FunctionMgr::getInstance();
    QX_TaskSystemInterface* tasks = QX_TaskSystemInterface::current();
    if (tasks == nullptr) return nullptr;
    for (int kind = 1; kind <= 3; ++kind)
        while (QX_TaskServerData* r = tasks->getTaskServerDataByIndex(kind, 0)) tasks->deleteTaskByTaskId(r->getTaskId(), kind);
    for (const TaskSeed& s : main) tasks->addMainTaskData(taskRecord(s.id, s.status).get());
    for (const TaskSeed& s : daily) tasks->addDailyTaskData(taskRecord(s.id, s.status).get());
    for (const TaskSeed& s : achievements) tasks->addAchievementTaskData(taskRecord(s.id, s.status).get());
    return tasks;
}

}  // namespace smoke

// The task table (config/daily_task.xml, query "task|task"), in file order.
//
// getInstance() reads the table on first use (and on the first use after the
// loading scene destroyed it before a fetch of the player's data). A table that
// cannot be opened logs "[Error]:load config/daily_task.xml failed" and stays
// empty, so every lookup answers null.
#pragma once

#include <unordered_map>
#include <vector>

#include "QX_TaskData.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_TaskConfigure : public kite::Object, public kite::Singleton<QX_TaskConfigure> {
public:
    static constexpr const char* kFile = "config/daily_task.xml";

    static void destoryInstance() { destroyInstance(); }
    static bool isAlive() { return existing() != nullptr; }

    // The first task with that id, or null.
    QX_TaskData* getTaskDataById(unsigned int id) const;
    const std::vector<kite::RefPtr<QX_TaskData>>& getTasks() const { return tasks_; }

private:
    friend class kite::Singleton<QX_TaskConfigure>;
    QX_TaskConfigure();
    bool load(const char* file);

    std::vector<kite::RefPtr<QX_TaskData>> tasks_;
    std::unordered_map<unsigned int, QX_TaskData*> byId_;  // the first task of each id (held by tasks_)
};

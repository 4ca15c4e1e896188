// The queue of local reminders: at most one per message name, in queue order.
// Times are server times (getServerNow).
#pragma once

#include <string>
#include <vector>

#include "QX_NotificationData.h"
#include "kite/base/Singleton.h"

class QX_NotificationMgr : public kite::Singleton<QX_NotificationMgr> {
public:
    static QX_NotificationMgr* getInstence() { return getInstance(); }
    static void purgeData() { destroyInstance(); }

    // Queues a reminder recorded now; false, and nothing queued, when one of
    // that name is queued already.
    bool setLocalTips(const std::string& text, int seconds, const std::string& name, int type);
    // Drops the first queued reminder of that name.
    void removeTipsByName(const std::string& name);
    // Drops the reminders with no time left; hands those of type 0 that are
    // left to the device when the setting "adventure" is on.
    void loadTips();
    // Withdraws every queued reminder from the device by name and empties the queue.
    void removeTips();

    const std::vector<kite::RefPtr<QX_NotificationData>>& tips() const { return tips_; }

private:
    friend class kite::Singleton<QX_NotificationMgr>;
    QX_NotificationMgr() = default;
    std::vector<kite::RefPtr<QX_NotificationData>> tips_;
};
